/*
 * Edits file types through a FileTypeEditor model. The types are listed on the left; for the
 * chosen one the form shows its text, one action per gesture with a shell box each, the defined
 * actions and a colour sample. Handlers write straight into the model's fields or call its
 * methods, then redraw whatever depends on them. The refresh methods set loading_ while filling
 * widgets, so handlers that test it ignore the signals this causes. showFileTypeEditor builds the
 * model and runs the form modally.
 */
#include "FileTypeForm.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "Colors.h"
#include "TarvexWindow.h"
#include "filetypes/FileTypeEditor.h"

using tarvex::FileTypeControl;
using tarvex::FileTypeEditor;

FileTypeForm::FileTypeForm(FileTypeEditor& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setObjectName("FormFileTypes");
    setWindowTitle(toQString(model_.Title()));
    buildFields();
    buildButtons();
    refreshList();
    // refreshList leaves no row current here, so this selection fires currentRowChanged with
    // loading_ clear and Choose(0) loads the first type.
    if (types_->count() > 0)
        types_->setCurrentRow(0);
    refreshFields();
}

void FileTypeForm::buildFields() {
    auto* grid = new QGridLayout(this);
    types_ = new QListWidget(this);
    types_->setObjectName("ListFileTypes");
    types_->setToolTip(toQString(model_.ToolTip(FileTypeControl::TypeList)));
    connect(types_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 comes when the list is cleared or empty.
        if (loading_ || row < 0)
            return;
        model_.Choose(row);
        refreshFields();
    });
    // The list spans rows 0 to 5 of column 0; buildButtons puts its row of buttons in row 6.
    grid->addWidget(types_, 0, 0, 6, 1);

    text_ = new QLineEdit(this);
    text_->setObjectName("TextFileType");
    text_->setToolTip(toQString(model_.ToolTip(FileTypeControl::TypeText)));
    // textEdited fires only on typing, not on refreshFields' setText, so no loading_ test is
    // needed.
    connect(text_, &QLineEdit::textEdited, this, [this](const QString& text) {
        model_.Text = text.toStdString();
        refreshSample();
    });
    grid->addWidget(text_, 0, 1, 1, 2);

    // One column per gesture: its option and its box for starting the program directly.
    auto* options = new QGridLayout;
    for (int g = 0; g < tarvex::kGestureCount; ++g) {
        gestures_[g] = new QRadioButton(toQString(FileTypeEditor::GestureCaption(g)), this);
        gestures_[g]->setObjectName(QString("FTOption%1").arg(g));
        connect(gestures_[g], &QRadioButton::toggled, this, [this, g](bool on) {
            // Ignoring the "off" signal of the previously chosen option makes a switch of gesture
            // run once.
            if (loading_ || !on)
                return;
            model_.Gesture = g;
            refreshAction();
        });
        options->addWidget(gestures_[g], 0, g);
        shells_[g] = new QCheckBox("Shell", this);
        shells_[g]->setObjectName(QString("CheckShell%1").arg(g));
        connect(shells_[g], &QCheckBox::toggled, this, [this, g](bool on) {
            if (!loading_)
                model_.UseShell[static_cast<size_t>(g)] = on;
        });
        options->addWidget(shells_[g], 1, g);
    }
    grid->addLayout(options, 1, 1, 1, 2);

    action_ = new QComboBox(this);
    action_->setObjectName("ComboAction");
    // Being editable, the combo accepts a typed command as well as a listed choice.
    action_->setEditable(true);
    for (const std::string& choice : model_.ActionChoices())
        action_->addItem(toQString(choice));
    // editTextChanged also fires on refreshAction's setEditText, which is why that method sets
    // loading_.
    connect(action_, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (loading_)
            return;
        model_.SetAction(text.toStdString());
        refreshAction();
    });
    grid->addWidget(action_, 2, 1, 1, 2);

    defined_ = new QListWidget(this);
    defined_->setObjectName("ListDefined");
    defined_->setToolTip(toQString(model_.ToolTip(FileTypeControl::DefinedActions)));
    defined_->setSelectionMode(QAbstractItemView::NoSelection);
    grid->addWidget(defined_, 3, 1, 1, 2);

    sample_ = new QLabel(this);
    sample_->setObjectName("LabelSample");
    // Without auto-fill the palette's Window colour would not be painted behind the sample.
    sample_->setAutoFillBackground(true);
    grid->addWidget(sample_, 4, 1);
    standardBack_ = new QCheckBox(toQString(model_.Caption(FileTypeControl::StandardBack)), this);
    standardBack_->setObjectName("CheckStdBack");
    standardBack_->setToolTip(toQString(model_.ToolTip(FileTypeControl::StandardBack)));
    connect(standardBack_, &QCheckBox::toggled, this, [this](bool on) {
        if (loading_)
            return;
        model_.StandardBack = on;
        refreshSample();
    });
    grid->addWidget(standardBack_, 4, 2);
}

void FileTypeForm::buildButtons() {
    auto* row = new QHBoxLayout;
    auto add = [&](FileTypeControl control, const char* name, auto handler) {
        auto* button = new QPushButton(toQString(model_.Caption(control)), this);
        button->setObjectName(name);
        button->setToolTip(toQString(model_.ToolTip(control)));
        // With autoDefault off, Enter in a field does not press the first button in the row.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, handler);
        row->addWidget(button);
    };
    add(FileTypeControl::ForeColor, "CommandForeColor", [this] { pickColor(true); });
    add(FileTypeControl::BackColor, "CommandBackColor", [this] { pickColor(false); });
    add(FileTypeControl::FindFile, "CommandFindFile", [this] {
        model_.FindFile();
        refreshAction();
    });
    add(FileTypeControl::Update, "CommandUpdate", [this] {
        // The list is redrawn only when Update reports success.
        if (model_.Update())
            refreshList();
    });
    add(FileTypeControl::Clear, "CommandClear", [this] {
        model_.Clear();
        refreshFields();
    });
    add(FileTypeControl::Delete, "CommandDelete", [this] {
        model_.Delete();
        refreshList();
    });
    add(FileTypeControl::Exit, "CommandExit", [this] { accept(); });
    // layout() is the grid created in buildFields, so buildFields must run first, as the
    // constructor does.
    static_cast<QGridLayout*>(layout())->addLayout(row, 6, 0, 1, 3);
}

void FileTypeForm::refreshList() {
    loading_ = true;
    // The old row is kept, clamped to the new list: row 5 with 3 types left becomes row 2, and an
    // empty list gives -1. loading_ keeps Choose from running during the rebuild.
    int row = types_->currentRow();
    types_->clear();
    for (const std::string& text : model_.TypeTexts())
        types_->addItem(toQString(text));
    types_->setCurrentRow(std::min(row, types_->count() - 1));
    loading_ = false;
}

void FileTypeForm::refreshFields() {
    loading_ = true;
    text_->setText(toQString(model_.Text));
    // Gesture indexes gestures_ directly, so it must lie between 0 and kGestureCount - 1.
    gestures_[model_.Gesture]->setChecked(true);
    standardBack_->setChecked(model_.StandardBack);
    // loading_ is cleared before refreshAction, which sets it again for itself.
    loading_ = false;
    refreshAction();
    refreshSample();
}

void FileTypeForm::refreshAction() {
    loading_ = true;
    size_t g = static_cast<size_t>(model_.Gesture);
    // Comparing first avoids resetting the edit text, and its cursor, while the user types into
    // the combo.
    if (action_->currentText().toStdString() != model_.Actions[g])
        action_->setEditText(toQString(model_.Actions[g]));
    action_->setToolTip(toQString(model_.ToolTip(FileTypeControl::Action)));
    for (size_t k = 0; k < model_.UseShell.size(); ++k)
        shells_[k]->setChecked(model_.UseShell[k]);
    defined_->clear();
    for (const std::string& line : model_.DefinedActions())
        defined_->addItem(toQString(line));
    loading_ = false;
}

void FileTypeForm::refreshSample() {
    sample_->setText(toQString(model_.Text));
    QPalette palette = sample_->palette();
    palette.setColor(QPalette::WindowText, toQColor(model_.ForeColor));
    palette.setColor(QPalette::Window,
                     model_.StandardBack ? QColor(Qt::white) : toQColor(model_.BackColor));
    sample_->setPalette(palette);
}

void FileTypeForm::pickColor(bool foreground) {
    tarvex::Rgb initial = foreground ? model_.ForeColor : model_.BackColor;
    FileTypeControl control = foreground ? FileTypeControl::ForeColor : FileTypeControl::BackColor;
    QColor color =
        QColorDialog::getColor(toQColor(initial), this, toQString(model_.Caption(control)));
    if (!color.isValid())
        return;
    if (foreground) {
        model_.ForeColor = fromQColor(color);
    } else {
        model_.BackColor = fromQColor(color);
        // Picking a background turns off the standard background, so the picked colour shows in
        // the sample.
        model_.StandardBack = false;
    }
    refreshFields();
}

void showFileTypeEditor(tarvex::App& app, TarvexWindow* main) {
    // The model lives on the stack for the whole of exec, outliving every use the form makes of
    // it.
    FileTypeEditor model(app);
    FileTypeForm form(model, main);
    form.adjustSize();
    // When main is null, Qt places the dialog itself.
    if (main)
        main->centreDialog(&form);
    form.exec();
}
