// The button editor's form: showing the model and reporting edits of its fields.
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "ButtonEditorFormParts.h"
#include "ButtonGrid.h"
#include "Colors.h"
#include "KeyMapping.h"

using namespace tarvex;

namespace {

// Lets the model see each key press before the line edit does, so one field serves both for
// capturing a shortcut from a key and for typing one as text.
class ShortcutField : public QLineEdit {
public:
    ShortcutField(ButtonEditor& model, QWidget* parent, std::function<void()> captured)
        : QLineEdit(parent), model_(model), captured_(std::move(captured)) {}

protected:
    // A key without a code of its own changes nothing while shortcuts are captured.
    void keyPressEvent(QKeyEvent* event) override {
        KeyPress press = toKeyPress(*event);
        // A key with a code goes to the model, and ShortcutKey's answer says whether it was taken;
        // for a key with code 0 the answer is just whether capture is on. Keys not taken are
        // edited as normal text.
        bool consumed = press.code != 0 ? model_.ShortcutKey(press) : model_.ShortcutsEnabled();
        if (!consumed) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        // Accepting keeps the press from propagating to the parent widgets, and the form's
        // callback then gets the chance to show the newly captured shortcut.
        event->accept();
        captured_();
    }

private:
    ButtonEditor& model_;
    std::function<void()> captured_;
};

// Setting an unchanged text would move the cursor of a field being typed into.
void showText(QLineEdit* field, const QString& text) {
    if (field->text() != text)
        field->setText(text);
}

// Builds a style sheet from the two colours as #rrggbb names: white on black gives "color:
// #ffffff; background-color: #000000;".
QString colorStyle(Rgb fore, Rgb back) {
    return QString("color: %1; background-color: %2;")
        .arg(toQColor(fore).name(), toQColor(back).name());
}

} // namespace

// The object name and tooltip are set here, with the tip text taken from the model.
QLineEdit* makeShortcutField(ButtonEditor& model, QWidget* parent, std::function<void()> captured) {
    auto* field = new ShortcutField(model, parent, std::move(captured));
    field->setObjectName("TextShortcut");
    field->setToolTip(toQString(model.ControlTip(EditorControl::ShortcutField)));
    return field;
}

// Text that survives a UTF-8 round trip unchanged is shown decoded. Any other text, such as the
// single byte 0xE9, would lose that byte to a replacement character, so every byte is read as
// Latin-1 instead and 0xE9 shows as é.
QString shortcutDisplay(const std::string& text) {
    QString decoded = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (decoded.toUtf8() == QByteArray::fromStdString(text))
        return decoded;
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The name and shortcut handlers test refreshing_ themselves instead of going through edit(), so
// typing does not trigger a full refreshFields. A new name only redraws the colours and preview; a
// typed shortcut redraws nothing.
void ButtonEditorForm::connectDefinition() {
    connect(name_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (refreshing_)
            return;
        model_.SetName(text.toStdString());
        refreshColors();
    });
    // Row is -1 when the combo has no current item. The model gets the item's stored data rather
    // than the row, so the combo's order need not follow the model's numbering.
    connect(commands_, &QComboBox::currentIndexChanged, this, [this](int row) {
        if (row >= 0)
            edit([&] { model_.SetCommandIndex(commands_->itemData(row).toInt()); });
    });
    connect(shortcut_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!refreshing_)
            model_.SetShortcut(text.toStdString());
    });
    connect(shortcutToggle_, &QPushButton::clicked, this,
            [this] { edit([&] { model_.ToggleShortcuts(); }); });
}

// Each font control goes through edit(), so the values refreshFields puts into these widgets are
// not written back, and the preview follows every real change.
void ButtonEditorForm::connectLook() {
    connect(fontName_, &QFontComboBox::currentFontChanged, this, [this](const QFont& font) {
        edit([&] { model_.SetFontName(font.family().toStdString()); });
    });
    connect(fontSize_, &QComboBox::currentIndexChanged, this,
            [this](int row) { edit([&] { model_.SetFontSizeRow(row); }); });
    connect(italic_, &QCheckBox::toggled, this,
            [this](bool on) { edit([&] { model_.SetFontItalic(on); }); });
    connect(bold_, &QCheckBox::toggled, this,
            [this](bool on) { edit([&] { model_.SetFontBold(on); }); });
}

void ButtonEditorForm::connectLines() {
    // Row -1 comes when the list has no current item.
    connect(lines_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            edit([&] { model_.SelectLine(row); });
    });
    connect(line_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (refreshing_)
            return;
        // Only the selected line's list item is renamed, mirroring the field without a full
        // refresh.
        model_.SetLineText(text.toStdString());
        lines_->item(model_.SelectedLine())->setText(text);
    });
    // activated fires only on a user's choice, not on the setCurrentIndex(0) that
    // insertPlaceholder uses to reset the combo.
    connect(placeholders_, &QComboBox::activated, this, [this](int n) { insertPlaceholder(n); });
}

void ButtonEditorForm::refreshAll() {
    // The grid is rebuilt with refreshing_ set, so handlers that test it ignore what the rebuild
    // emits; refreshFields then moves the current cell and fills the fields.
    refreshing_ = true;
    grid_->showButtons(model_.GridButtons(), model_.GridColumns());
    refreshing_ = false;
    refreshFields();
}

void ButtonEditorForm::refreshFields() {
    // refreshing_ stays set across every setter below, including refreshLines and refreshColors,
    // so the signals those setters emit are ignored by edit() and by the handlers that test the
    // flag.
    refreshing_ = true;
    const ButtonDef& fields = model_.Fields();
    grid_->showCurrent(model_.EditedIndex());
    set_->setText(toQString(model_.SetCaption()));
    dragMode_->setText(toQString(model_.DragModeCaption()));
    showText(name_, toQString(fields.Name));
    commands_->setCurrentIndex(model_.CommandRow());
    showText(shortcut_, shortcutDisplay(fields.Shortcut));
    shortcutToggle_->setChecked(model_.ShortcutsEnabled());
    // An empty font name falls back to Arial, the same fallback refreshColors uses for the
    // preview.
    fontName_->setCurrentFont(
        QFont(toQString(fields.FontName.empty() ? "Arial" : fields.FontName)));
    fontSize_->setCurrentIndex(model_.FontSizeRow());
    italic_->setChecked(fields.FontItalic);
    bold_->setChecked(fields.FontBold);
    // Bit n of Flags drives checkbox n: Flags 5 (binary 101) checks boxes 0 and 2.
    for (int bit = 0; bit < kButtonFlagCount; ++bit)
        flags_[static_cast<size_t>(bit)]->setChecked((fields.Flags & (1u << bit)) != 0);
    refreshLines();
    refreshColors();
    refreshing_ = false;
}

void ButtonEditorForm::refreshLines() {
    const ButtonDef& fields = model_.Fields();
    // The list holds kButtonLineCount items from the start; only their texts change here.
    for (int i = 0; i < kButtonLineCount; ++i)
        lines_->item(i)->setText(toQString(fields.Lines[static_cast<size_t>(i)]));
    lines_->setCurrentRow(model_.SelectedLine());
    refreshLineField();
}

void ButtonEditorForm::refreshLineField() {
    // SelectedLine indexes Lines directly, so it must lie between 0 and kButtonLineCount - 1.
    showText(line_, toQString(model_.Fields().Lines[static_cast<size_t>(model_.SelectedLine())]));
}

// The swatches show the picked colours, the preview the edited definition's look.
void ButtonEditorForm::refreshColors() {
    const ButtonDef& fields = model_.Fields();
    foreSwatch_->setStyleSheet(
        QString("background-color: %1;").arg(toQColor(model_.PickedForeColor()).name()));
    backSwatch_->setStyleSheet(
        QString("background-color: %1;").arg(toQColor(model_.PickedBackColor()).name()));
    preview_->setText(toQString(fields.Name));
    preview_->setStyleSheet(colorStyle(fields.ForeColor, fields.BackColor));
    // Sizes below 4 preview at 8 points, so a stored 0 still gives readable text.
    QFont font(toQString(fields.FontName.empty() ? "Arial" : fields.FontName),
               fields.FontSize < 4 ? 8 : fields.FontSize);
    font.setItalic(fields.FontItalic);
    font.setBold(fields.FontBold);
    preview_->setFont(font);
}

void ButtonEditorForm::pickColor(bool foreground) {
    Rgb initial = foreground ? model_.PickedForeColor() : model_.PickedBackColor();
    EditorControl control =
        foreground ? EditorControl::ApplyForeColor : EditorControl::ApplyBackColor;
    QColor color =
        QColorDialog::getColor(toQColor(initial), this, toQString(model_.ControlCaption(control)));
    // getColor returns an invalid colour when the dialog is cancelled, so the model stays
    // unchanged.
    if (!color.isValid())
        return;
    if (foreground)
        edit([&] { model_.PickForeColor(fromQColor(color)); });
    else
        edit([&] { model_.PickBackColor(fromQColor(color)); });
}

// The placeholder goes where the line field's cursor is; the cursor then follows it.
void ButtonEditorForm::insertPlaceholder(int n) {
    // The model counts positions in UTF-8 bytes while QLineEdit counts UTF-16 units, so the text
    // left of the cursor is encoded to get the byte offset: with the cursor after "ä" Qt reports
    // 1, but 2 bytes are passed.
    QByteArray before = line_->text().left(line_->cursorPosition()).toUtf8();
    size_t after = model_.InsertPlaceholder(n, static_cast<size_t>(before.size()));
    refreshFields();
    const std::string& line = model_.Fields().Lines[static_cast<size_t>(model_.SelectedLine())];
    // The returned byte offset is clamped to the line's length, then turned back into a cursor
    // position by decoding that many bytes and counting the UTF-16 units.
    after = std::min(after, line.size());
    line_->setCursorPosition(
        static_cast<int>(QString::fromUtf8(line.data(), static_cast<qsizetype>(after)).size()));
    // The combo goes back to its first entry with refreshing_ set, so handlers that test the flag
    // ignore the change.
    refreshing_ = true;
    placeholders_->setCurrentIndex(0);
    refreshing_ = false;
    line_->setFocus();
}
