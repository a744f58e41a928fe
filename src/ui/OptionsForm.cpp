/*
 * Builds the options dialog's seven tabs from an OptionsDialog model, with check boxes, text
 * fields bound through member pointers, colour swatches, a size-unit radio group and program
 * paths. The constructor copies every value from the model into a widget. Most edits stay in the
 * widgets until done() calls store(), which writes them all back. Colours and the language file
 * are the exceptions: double clicks caught by eventFilter change the model at once, and
 * refreshColors repaints from it. store pairs the check boxes with boxes_ by index, so they must
 * be created in the order of the reordered boxes_.
 */
#include "OptionsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "Colors.h"
#include "core/FixedTexts.h"
#include "platform/Paths.h"

using tarvex::OptionsDialog;

// One row of the static field tables below; addFields turns it into a label and a line edit.
struct OptionsForm::FieldInfo {
    int labelText;   // interface text of the label
    int toolTipText; // interface text of the tool tip; -1 when none
    const char* objectName;
    // Member pointer into the model: the edit starts from model_.*value, and store writes the
    // edited text back through the same pointer.
    std::string OptionsDialog::*value;
};

namespace {

// The entry colours 0..3 are drawn on the backgrounds 4..7; the rest stand alone.
constexpr int kPairedColors = 4;
// The index just past the last entry colour; swatches_ and colorAt use it for the window
// background colour.
constexpr int kWindowColor = tarvex::kEntryColorCount;
constexpr QSize kSwatchSize(40, 20);

// Looks up an interface text by its number in the application and converts it for Qt.
QString text(const tarvex::App& app, int number) {
    return toQString(app.Text(number));
}

// The new widget takes over the layout, and addTab later makes the tab widget own the page.
QWidget* page(QLayout* layout) {
    auto* widget = new QWidget;
    widget->setLayout(layout);
    return widget;
}

// The grid and a stretch below it, so the rows keep their height on a tall tab.
QVBoxLayout* topAligned(QGridLayout* grid) {
    auto* column = new QVBoxLayout;
    column->addLayout(grid);
    column->addStretch();
    return column;
}

} // namespace

// boxes_ is the form's own vector, so the partition below reorders only this copy and not the
// model's list.
OptionsForm::OptionsForm(OptionsDialog& model, QWidget* parent)
    : QDialog(parent), model_(model), app_(model.AppOf()), boxes_(model.CheckBoxes()) {
    setObjectName("FormOptions");
    // The text number is passed to the application's table as it stands.
    setWindowTitle(text(app_, 126));
    // Indexed 0 to 6 below, so the model must supply at least seven names.
    std::vector<std::string> names = model.TabNames();
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("TabOptions");
    tabs->setUsesScrollButtons(false); // all seven tabs in view
    // The options about archives get a tab of their own; the others share the two
    // "Misc" tabs.
    auto archive =
        std::stable_partition(boxes_.begin(), boxes_.end(), [](const tarvex::OptionCheckBox& box) {
            return !tarvex::IsArchiveOption(box.option);
        });
    // general counts the non-archive boxes, and half rounds up. For example, 9 general boxes give
    // half 5, so the first Misc tab shows boxes 0 to 4 and the second shows 5 to 8.
    size_t general = static_cast<size_t>(archive - boxes_.begin());
    size_t half = (general + 1) / 2;
    // The Misc tabs and then the archive tab are built in box order, so checks_[i] ends up
    // matching boxes_[i], which store depends on.
    tabs->addTab(languageTab(), toQString(names[0]));
    tabs->addTab(colorsTab(), toQString(names[1]));
    tabs->addTab(miscTab(0, half), toQString(names[2]));
    tabs->addTab(miscTab(half, general), toQString(names[3]));
    tabs->addTab(bankTab(), toQString(names[4]));
    tabs->addTab(pathsTab(), toQString(names[5]));
    tabs->addTab(archiveTab(general), toQString(names[6]));

    // The button only accepts the dialog. The values are still stored through done(), as they are
    // for every other way of closing.
    auto* exit = new QPushButton(text(app_, 180), this);
    exit->setObjectName("CommandExit");
    // With autoDefault off, the button does not become the dialog's default, so Enter in a field
    // does not close the dialog.
    exit->setAutoDefault(false);
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(exit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(buttons);
    // This needs every swatch and preview to exist already, so it runs after all the tabs are
    // built.
    refreshColors();
}

QWidget* OptionsForm::languageTab() {
    language_ = new QLineEdit(toQString(model_.LanguageFile));
    language_->setObjectName("TextLanguageFile");
    language_->setToolTip(text(app_, 434));
    // A double click on the field opens the language file chooser through eventFilter.
    language_->installEventFilter(this);
    auto* grid = new QGridLayout;
    grid->addWidget(language_, 0, 0);
    return page(topAligned(grid));
}

// Entry colours 0 to 3 go in column 1 under their captions, 4 to 7 go beside them in column 2 with
// no caption, and the rest follow in column 1 from row 4. For example, colour 5 lands at row 1,
// column 2, and colour 9 at row 5, column 1.
QWidget* OptionsForm::colorsTab() {
    auto* grid = new QGridLayout;
    std::vector<std::string> captions = model_.ColorCaptions();
    for (int i = 0; i < tarvex::kEntryColorCount; ++i) {
        bool background = i >= kPairedColors && i < 2 * kPairedColors;
        int row = i < kPairedColors ? i : i - kPairedColors;
        if (!background) {
            auto* caption = new QLabel(toQString(captions[static_cast<size_t>(i)]));
            // Only the first four captions fill their background, because refreshColors paints
            // them as previews of a text and background pair.
            caption->setAutoFillBackground(i < kPairedColors);
            if (i < kPairedColors)
                previews_[static_cast<size_t>(i)] = caption;
            grid->addWidget(caption, row, 0);
        }
        swatches_[static_cast<size_t>(i)] = addSwatch(grid, i, row, background ? 2 : 1);
    }
    // One row below the last standalone entry colour, whose row is kEntryColorCount minus 5.
    int windowRow = tarvex::kEntryColorCount - kPairedColors;
    grid->addWidget(new QLabel(text(app_, 358)), windowRow, 0);
    swatches_[kWindowColor] = addSwatch(grid, kWindowColor, windowRow, 1);
    // The stretch in the empty column 3 keeps the swatches at their fixed width on the left.
    grid->setColumnStretch(3, 1);
    return page(topAligned(grid));
}

// Builds a framed, fixed-size label whose palette's Window colour shows the colour. The event
// filter turns a double click on it into chooseColor(index).
QLabel* OptionsForm::addSwatch(QGridLayout* grid, int index, int row, int column) {
    auto* swatch = new QLabel;
    swatch->setObjectName(index == kWindowColor ? QString("LabelWindowColor")
                                                : QString("LabelColor%1").arg(index));
    swatch->setFixedSize(kSwatchSize);
    swatch->setFrameShape(QFrame::Box);
    swatch->setAutoFillBackground(true);
    swatch->setToolTip(text(app_, 351));
    swatch->installEventFilter(this);
    grid->addWidget(swatch, row, column);
    return swatch;
}

// The tab whose boxes start at 0 gets the first field table and the size-unit row. The other tab
// gets the second table and the multitasking check box.
QWidget* OptionsForm::miscTab(size_t firstBox, size_t endBox) {
    static const FieldInfo kFirst[] = {
        {127, -1, "TextBuffers", &OptionsDialog::BufferCountText},
        {182, -1, "TextNameWidth", &OptionsDialog::NameWidthText},
    };
    static const FieldInfo kSecond[] = {
        {282, -1, "TextTempDir", &OptionsDialog::TempDir},
        {469, 470, "TextEncodeKey", &OptionsDialog::EncodeKey},
        {468, -1, "TextCopyChunkSize", &OptionsDialog::CopyChunkSizeText},
    };
    auto* boxes = new QGridLayout;
    addCheckBoxes(boxes, firstBox, endBox);
    auto* fields = new QGridLayout;
    auto* column = new QVBoxLayout;
    column->addLayout(boxes);
    column->addSpacing(8);
    column->addLayout(fields);
    if (firstBox == 0) {
        addFields(fields, kFirst, std::size(kFirst));
        column->addWidget(sizeUnitRow());
    } else {
        addFields(fields, kSecond, std::size(kSecond));
        // The caption comes from the fixed text table, not from the numbered interface texts.
        multitasking_ = new QCheckBox(toQString(std::string(tarvex::fixed::kCopyInMultitasking)));
        multitasking_->setObjectName("CheckCopyInMultitasking");
        multitasking_->setChecked(model_.CopyInMultitasking);
        column->addWidget(multitasking_);
    }
    column->addStretch();
    return page(column);
}

// Lays boxes firstBox up to, but not including, endBox in rows counted from 0 in this grid. Each
// check box starts from the model's flag for its option. Appending to checks_ in index order keeps
// the pairing that store uses.
void OptionsForm::addCheckBoxes(QGridLayout* grid, size_t firstBox, size_t endBox) {
    for (size_t i = firstBox; i < endBox; ++i) {
        const tarvex::OptionCheckBox& box = boxes_[i];
        auto* check = new QCheckBox(toQString(box.caption));
        check->setObjectName(QString("CheckOption%1").arg(box.number));
        check->setChecked(model_.Checked[static_cast<size_t>(box.option)]);
        check->setToolTip(toQString(box.toolTip));
        checks_.push_back(check);
        grid->addWidget(check, static_cast<int>(i - firstBox), 0);
    }
}

// Each field goes in the next row after the grid's current rows, so calling this again appends
// below. The tool tip, when there is one, is shared by the label and the edit.
void OptionsForm::addFields(QGridLayout* grid, const FieldInfo* infos, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const FieldInfo& info = infos[i];
        auto* label = new QLabel(text(app_, info.labelText));
        auto* edit = new QLineEdit(toQString(model_.*info.value));
        edit->setObjectName(info.objectName);
        if (info.toolTipText >= 0) {
            label->setToolTip(text(app_, info.toolTipText));
            edit->setToolTip(label->toolTip());
        }
        int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        // Recorded so store can copy the edit's text back into the model.
        fields_.push_back({edit, info.value});
    }
}

// Three radio buttons with ids 0 to 2, and captions at interface texts 477 to 479. If the model's
// SizeUnit is outside 0 to 2, none is checked and store leaves SizeUnit as it was.
QWidget* OptionsForm::sizeUnitRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // The group is parented to the row widget, so it is freed with the row.
    sizeUnit_ = new QButtonGroup(row);
    for (int unit = 0; unit <= 2; ++unit) {
        auto* radio = new QRadioButton(text(app_, 477 + unit));
        radio->setObjectName(QString("OptionSizeUnit%1").arg(unit));
        radio->setChecked(model_.SizeUnit == unit);
        sizeUnit_->addButton(radio, unit);
        layout->addWidget(radio);
    }
    layout->addStretch();
    return row;
}

// Takes every box from firstBox to the end, which after the partition are all archive options.
QWidget* OptionsForm::archiveTab(size_t firstBox) {
    auto* boxes = new QGridLayout;
    addCheckBoxes(boxes, firstBox, boxes_.size());
    return page(topAligned(boxes));
}

// The stretch in the empty column 2 keeps the labels and edits from widening.
QWidget* OptionsForm::bankTab() {
    static const FieldInfo kBank[] = {
        {78, -1, "TextButtonColumns", &OptionsDialog::ButtonColumnsText},
        {80, -1, "TextButtonRows", &OptionsDialog::ButtonRowsText},
        {79, -1, "TextButtonGapH", &OptionsDialog::ButtonGapHText},
        {81, -1, "TextButtonGapV", &OptionsDialog::ButtonGapVText},
    };
    auto* grid = new QGridLayout;
    addFields(grid, kBank, std::size(kBank));
    grid->setColumnStretch(2, 1);
    return page(topAligned(grid));
}

// Each program slot gets a row with its caption, its path edit and a browse button. The browse
// button's lambda captures the slot by value.
QWidget* OptionsForm::pathsTab() {
    auto* grid = new QGridLayout;
    const auto& captions = OptionsDialog::ProgramCaptions();
    for (size_t slot = 0; slot < captions.size(); ++slot) {
        int row = static_cast<int>(slot);
        QString toolTip = toQString(model_.ProgramToolTip(row));
        auto* label = new QLabel(captions[slot]);
        label->setToolTip(toolTip);
        auto* edit = new QLineEdit(toQString(model_.ProgramPaths[slot]));
        edit->setObjectName(QString("TextProgramPath%1").arg(row));
        edit->setToolTip(toolTip);
        auto* browse = new QToolButton;
        browse->setObjectName(QString("CommandProgramPath%1").arg(row));
        browse->setText("...");
        connect(browse, &QToolButton::clicked, this, [this, slot] { chooseProgram(slot); });
        programs_[slot] = edit;
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(browse, row, 2);
    }
    grid->setColumnStretch(1, 1);
    return page(topAligned(grid));
}

// Only double clicks are handled. A double click on the language field or on any swatch is
// consumed, and every other event goes on to the base filter.
bool OptionsForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonDblClick)
        return QDialog::eventFilter(watched, event);
    if (watched == language_) {
        chooseLanguageFile();
        return true;
    }
    for (size_t i = 0; i < swatches_.size(); ++i) {
        if (watched == swatches_[i]) {
            chooseColor(static_cast<int>(i));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The typed text is handed to the model first, so the chooser starts from it. The field then shows
// whatever the model holds afterwards, changed or not.
void OptionsForm::chooseLanguageFile() {
    model_.LanguageFile = language_->text().toStdString();
    model_.ChooseLanguageFile();
    language_->setText(toQString(model_.LanguageFile));
}

// Returns a reference so chooseColor can assign in place. kWindowColor maps to the window
// background, and any other index maps to that entry colour.
tarvex::Rgb& OptionsForm::colorAt(int index) {
    return index == kWindowColor ? model_.WindowBackColor
                                 : model_.EntryColors[static_cast<size_t>(index)];
}

// A cancelled colour dialog returns an invalid colour and leaves the model alone. A chosen colour
// is written to the model at once, not by store.
void OptionsForm::chooseColor(int index) {
    QString title = index == kWindowColor
                        ? text(app_, 358)
                        : toQString(model_.ColorCaptions()[static_cast<size_t>(index)]);
    QColor chosen = QColorDialog::getColor(toQColor(colorAt(index)), this, title);
    if (!chosen.isValid())
        return;
    colorAt(index) = tarvex::RGB(chosen.red(), chosen.green(), chosen.blue());
    refreshColors();
}

// Each swatch shows its own colour as background. Preview i shows entry colour i as text on entry
// colour i+4; for example, preview 2 shows colour 2 on colour 6.
void OptionsForm::refreshColors() {
    for (size_t i = 0; i < swatches_.size(); ++i) {
        QPalette palette = swatches_[i]->palette();
        palette.setColor(QPalette::Window, toQColor(colorAt(static_cast<int>(i))));
        swatches_[i]->setPalette(palette);
    }
    for (size_t i = 0; i < previews_.size(); ++i) {
        QPalette palette = previews_[i]->palette();
        palette.setColor(QPalette::WindowText, toQColor(model_.EntryColors[i]));
        palette.setColor(QPalette::Window, toQColor(model_.EntryColors[i + kPairedColors]));
        previews_[i]->setPalette(palette);
    }
}

// The field's drive path is turned into a host path to start the dialog, or into an empty start if
// it has none. A chosen file with no drive path leaves the field unchanged.
void OptionsForm::chooseProgram(size_t slot) {
    QLineEdit* edit = programs_[slot];
    std::string current = edit->text().toStdString();
    QString start = toQString(platform::ToHostPath(current).value_or(std::string()));
    QString chosen =
        QFileDialog::getOpenFileName(this, OptionsDialog::ProgramCaptions()[slot], start);
    if (chosen.isEmpty())
        return;
    std::string drivePath = platform::ToDrivePath(chosen.toStdString());
    if (!drivePath.empty())
        edit->setText(toQString(drivePath));
}

// Writes every widget's state back to the model. The check boxes rely on checks_[i] matching
// boxes_[i].
void OptionsForm::store() {
    for (size_t i = 0; i < checks_.size(); ++i)
        model_.Checked[static_cast<size_t>(boxes_[i].option)] = checks_[i]->isChecked();
    for (const BoundField& field : fields_)
        model_.*field.value = field.edit->text().toStdString();
    // checkedId is -1 when no radio button is checked; in that case the model's unit is kept.
    if (sizeUnit_->checkedId() >= 0)
        model_.SizeUnit = sizeUnit_->checkedId();
    model_.CopyInMultitasking = multitasking_->isChecked();
    model_.LanguageFile = language_->text().toStdString();
    for (size_t slot = 0; slot < programs_.size(); ++slot)
        model_.ProgramPaths[slot] = programs_[slot]->text().toStdString();
}

// Accept, reject, Escape and the close box all end in done(), so the edits are stored however the
// dialog closes.
void OptionsForm::done(int result) {
    store();
    QDialog::done(result);
}
