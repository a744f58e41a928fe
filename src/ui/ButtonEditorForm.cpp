/*
 * Puts a ButtonEditor model in a dialog. A button grid sits on the left, definition, font, colour
 * and flag fields in the middle, and command lines on the right, with update, delete and exit
 * along the bottom. Each control forwards to one model call wrapped in edit or act, and refresh
 * functions read the model back into the widgets. The build functions create the widgets, the
 * connect functions wire the rest once every part exists, and refreshAll fills everything before
 * the dialog is shown. The form holds the model by reference, and showButtonEditor keeps it alive
 * for the modal run.
 */
#include "ButtonEditorForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ButtonEditorFormParts.h"
#include "ButtonGrid.h"
#include "Colors.h"

using namespace tarvex;

ButtonEditorForm::ButtonEditorForm(ButtonEditor& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setObjectName("FormButtons");
    setWindowTitle(toQString(model_.Caption()));

    auto* fields = new QVBoxLayout;
    fields->addLayout(buildDefinitionPart());
    fields->addLayout(buildLookPart());
    fields->addLayout(buildColorPart());
    fields->addLayout(buildFlagPart());
    fields->addStretch();

    auto* columns = new QHBoxLayout;
    // Stretch factors 3:2:2 give the grid three sevenths of the width, e.g. 420 of 980 pixels.
    columns->addLayout(buildGridPart(), 3);
    columns->addLayout(fields, 2);
    columns->addLayout(buildLinePart(), 2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buildEndButtons());

    // These connections come after every widget exists, and refreshAll runs last so the widgets
    // show the model's state from the start.
    connectDefinition();
    connectLines();
    connectLook();
    refreshAll();
    resize(1180, 660);
}

QPushButton* ButtonEditorForm::makeButton(EditorControl control, const char* name) {
    auto* button = new QPushButton(toQString(model_.ControlCaption(control)), this);
    button->setObjectName(name);
    button->setToolTip(toQString(model_.ControlTip(control)));
    // With autoDefault off, these buttons never become the dialog's default, so Enter in a field
    // does not press them.
    button->setAutoDefault(false);
    return button;
}

QLayout* ButtonEditorForm::buildGridPart() {
    grid_ = new ButtonGrid(this);
    auto* addLine = makeButton(EditorControl::AddLine, "CommandAddLine");
    auto* removeLine = makeButton(EditorControl::RemoveLine, "CommandRemLine");
    set_ = makeButton(EditorControl::SetToggle, "CommandSet");
    dragMode_ = makeButton(EditorControl::DragMode, "CommandDragMode");

    // Choosing a grid button goes through edit. Changes to the bank's contents (drag, add or
    // remove a line, toggle set) go through act.
    connect(grid_, &ButtonGrid::buttonChosen, this,
            [this](int index) { edit([&] { model_.Select(index); }); });
    connect(grid_, &ButtonGrid::buttonDragged, this,
            [this](int from, int to) { act([&] { model_.Drag(from, to); }); });
    connect(addLine, &QPushButton::clicked, this, [this] { act([&] { model_.AddLine(); }); });
    connect(removeLine, &QPushButton::clicked, this, [this] { act([&] { model_.RemoveLine(); }); });
    connect(set_, &QPushButton::clicked, this, [this] { act([&] { model_.ToggleSet(); }); });
    connect(dragMode_, &QPushButton::clicked, this,
            [this] { edit([&] { model_.StepDragMode(); }); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(addLine);
    buttons->addWidget(removeLine);
    buttons->addWidget(set_);
    buttons->addWidget(dragMode_);
    auto* part = new QVBoxLayout;
    part->addWidget(grid_, 1);
    part->addLayout(buttons);
    return part;
}

QLayout* ButtonEditorForm::buildDefinitionPart() {
    name_ = new QLineEdit(this);
    name_->setObjectName("TextName");
    name_->setToolTip(toQString(model_.ControlTip(EditorControl::Name)));
    commands_ = new QComboBox(this);
    commands_->setObjectName("ListCommand");
    commands_->setToolTip(toQString(model_.ControlTip(EditorControl::CommandList)));
    for (const CommandChoice& choice : model_.CommandChoices())
        commands_->addItem(toQString(choice.Text), choice.Index);

    auto* shortcutLabel =
        new QLabel(toQString(model_.ControlCaption(EditorControl::ShortcutLabel)), this);
    shortcut_ = makeShortcutField(model_, this, [this] { refreshFields(); });
    // Making the field the label's buddy lets the label's mnemonic move focus to the shortcut
    // field.
    shortcutLabel->setBuddy(shortcut_);
    shortcutToggle_ = makeButton(EditorControl::ShortcutToggle, "CommandShortcuts");
    // Being checkable, the shortcut toggle keeps a pressed state between clicks.
    shortcutToggle_->setCheckable(true);

    auto* shortcutRow = new QHBoxLayout;
    shortcutRow->addWidget(shortcutLabel);
    shortcutRow->addWidget(shortcut_, 1);
    shortcutRow->addWidget(shortcutToggle_);
    auto* part = new QVBoxLayout;
    part->addWidget(name_);
    part->addWidget(commands_);
    part->addLayout(shortcutRow);
    return part;
}

QLayout* ButtonEditorForm::buildLookPart() {
    fontName_ = new QFontComboBox(this);
    fontName_->setObjectName("ComboFont");
    fontSize_ = new QComboBox(this);
    fontSize_->setObjectName("ListFontSize");
    fontSize_->setToolTip(toQString(model_.ControlTip(EditorControl::FontSize)));
    // The size list comes from a static function of ButtonEditor, so it is the same for every
    // button.
    for (const std::string& size : ButtonEditor::FontSizes())
        fontSize_->addItem(toQString(size));
    italic_ = new QCheckBox(toQString(model_.ControlCaption(EditorControl::Italic)), this);
    italic_->setObjectName("CheckItalic");
    italic_->setToolTip(toQString(model_.ControlTip(EditorControl::Italic)));
    bold_ = new QCheckBox(toQString(model_.ControlCaption(EditorControl::Bold)), this);
    bold_->setObjectName("CheckBold");
    bold_->setToolTip(toQString(model_.ControlTip(EditorControl::Bold)));

    auto* row = new QHBoxLayout;
    row->addWidget(fontName_, 1);
    row->addWidget(fontSize_);
    row->addWidget(italic_);
    row->addWidget(bold_);
    return row;
}

QLayout* ButtonEditorForm::buildColorPart() {
    auto* getFore = makeButton(EditorControl::GetForeColor, "CommandGetFore");
    auto* getBack = makeButton(EditorControl::GetBackColor, "CommandGetBack");
    auto* applyFore = makeButton(EditorControl::ApplyForeColor, "CommandApplyFore");
    auto* applyBack = makeButton(EditorControl::ApplyBackColor, "CommandApplyBack");
    // Both swatches share the ColorSwatch caption and tip, and only their object names differ. A
    // click opens pickColor for the foreground (true) or the background (false).
    foreSwatch_ = makeButton(EditorControl::ColorSwatch, "SwatchFore");
    backSwatch_ = makeButton(EditorControl::ColorSwatch, "SwatchBack");
    preview_ = new QLabel(this);
    preview_->setObjectName("LabelPreview");
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setMinimumHeight(32);

    connect(getFore, &QPushButton::clicked, this, [this] { edit([&] { model_.GetForeColor(); }); });
    connect(getBack, &QPushButton::clicked, this, [this] { edit([&] { model_.GetBackColor(); }); });
    connect(applyFore, &QPushButton::clicked, this,
            [this] { edit([&] { model_.ApplyForeColor(); }); });
    connect(applyBack, &QPushButton::clicked, this,
            [this] { edit([&] { model_.ApplyBackColor(); }); });
    connect(foreSwatch_, &QPushButton::clicked, this, [this] { pickColor(true); });
    connect(backSwatch_, &QPushButton::clicked, this, [this] { pickColor(false); });

    auto* grid = new QGridLayout;
    grid->addWidget(getFore, 0, 0);
    grid->addWidget(foreSwatch_, 0, 1);
    grid->addWidget(applyFore, 0, 2);
    grid->addWidget(getBack, 1, 0);
    grid->addWidget(backSwatch_, 1, 1);
    grid->addWidget(applyBack, 1, 2);
    // The preview spans all three columns of the third row.
    grid->addWidget(preview_, 2, 0, 1, 3);
    return grid;
}

QLayout* ButtonEditorForm::buildFlagPart() {
    auto* grid = new QGridLayout;
    // Two check boxes go in each row, so bit 5 lands in row 2, column 1. Each toggle passes its
    // bit number and new state to SetFlag.
    for (int bit = 0; bit < kButtonFlagCount; ++bit) {
        auto* box = new QCheckBox(toQString(model_.FlagCaption(bit)), this);
        box->setObjectName(QString("Check%1").arg(bit));
        flags_[static_cast<size_t>(bit)] = box;
        grid->addWidget(box, bit / 2, bit % 2);
        connect(box, &QCheckBox::toggled, this,
                [this, bit](bool on) { edit([&] { model_.SetFlag(bit, on); }); });
    }
    return grid;
}

QLayout* ButtonEditorForm::buildLinePart() {
    lines_ = new QListWidget(this);
    lines_->setObjectName("ListLines");
    lines_->setToolTip(toQString(model_.ControlTip(EditorControl::Lines)));
    // The list gets kButtonLineCount empty rows up front, so every line index has a row before any
    // text is set.
    for (int i = 0; i < kButtonLineCount; ++i)
        lines_->addItem(QString());
    line_ = new QLineEdit(this);
    line_->setObjectName("TextLine");
    line_->setToolTip(toQString(model_.ControlTip(EditorControl::Lines)));
    placeholders_ = new QComboBox(this);
    placeholders_->setObjectName("ListPlaceholders");
    placeholders_->setToolTip(toQString(model_.ControlTip(EditorControl::PlaceholderButton)));
    // The combo box and its drop-down list carry different tool tips.
    placeholders_->view()->setToolTip(toQString(model_.ControlTip(EditorControl::PlaceholderList)));
    for (const std::string& help : model_.PlaceholderChoices())
        placeholders_->addItem(toQString(help));

    auto* up = makeButton(EditorControl::LineUp, "CommandLineUp");
    auto* down = makeButton(EditorControl::LineDown, "CommandLineDown");
    auto* remove = makeButton(EditorControl::LineDelete, "CommandLineDelete");
    connect(up, &QPushButton::clicked, this, [this] { edit([&] { model_.MoveLineUp(); }); });
    connect(down, &QPushButton::clicked, this, [this] { edit([&] { model_.MoveLineDown(); }); });
    connect(remove, &QPushButton::clicked, this, [this] { edit([&] { model_.DeleteLine(); }); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(up);
    buttons->addWidget(down);
    buttons->addWidget(remove);
    auto* part = new QVBoxLayout;
    part->addWidget(lines_, 1);
    part->addWidget(line_);
    part->addWidget(placeholders_);
    part->addLayout(buttons);
    return part;
}

QLayout* ButtonEditorForm::buildEndButtons() {
    auto* update = makeButton(EditorControl::Update, "CommandUpdate");
    auto* remove = makeButton(EditorControl::Delete, "CommandDelete");
    auto* exit = makeButton(EditorControl::Exit, "CommandExit");
    connect(update, &QPushButton::clicked, this, [this] { act([&] { model_.Update(); }); });
    connect(remove, &QPushButton::clicked, this, [this] { act([&] { model_.Delete(); }); });
    // Exit closes the dialog with no model call of its own.
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addWidget(update);
    row->addWidget(remove);
    row->addStretch();
    row->addWidget(exit);
    return row;
}

void showButtonEditor(App& app, QWidget* parent) {
    // The model is declared before the form, so it is destroyed after the form that refers to it.
    // exec blocks until the dialog closes.
    ButtonEditor model(app);
    ButtonEditorForm form(model, parent);
    form.exec();
}
