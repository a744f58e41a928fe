/*
 * Shows the core's requester: a message, two text fields, two check boxes and a row of buttons,
 * all taken from the model. Every answer path (a button, Enter in the main field, F1/F2 name
 * insertion) first copies the widgets back through syncToModel and then calls the model. The
 * dialog closes only when the model reports itself closed. buildButtons sizes the buttons once,
 * and placeButtons places them each time the button strip is resized.
 */
#include "MultiRequesterForm.h"
#include "TextPositions.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <utility>

#include "Colors.h"

using namespace tarvex;

namespace {

constexpr int kMinimumWidth = 440;
constexpr int kMinimumButtonWidth = 80;
constexpr int kButtonGap = 8;

// A strip whose buttons are placed by hand whenever its width changes.
class ButtonRow : public QWidget {
public:
    ButtonRow(QWidget* parent, std::function<void(int)> place)
        : QWidget(parent), place_(std::move(place)) {}

protected:
    // Passes the new width, so the buttons are placed again each time the strip changes size.
    void resizeEvent(QResizeEvent*) override { place_(width()); }

private:
    std::function<void(int)> place_;
};

QString messageText(const std::string& text) {
    QString result = toQString(text);
    // CRLF pairs are replaced first; replacing lone CR first would turn "a\r\nb" into "a\n\nb".
    result.replace("\r\n", "\n");
    result.replace('\r', '\n');
    return result;
}

QLineEdit* makeField(const char* name, const std::string& contents, bool shown, QWidget* parent) {
    auto* field = new QLineEdit(toQString(contents), parent);
    field->setObjectName(name);
    field->setVisible(shown);
    return field;
}

QCheckBox* makeCheck(const char* name, const std::string& caption, bool checked, bool shown,
                     QWidget* parent) {
    auto* check = new QCheckBox(toQString(caption), parent);
    check->setObjectName(name);
    check->setChecked(checked);
    check->setVisible(shown);
    return check;
}

} // namespace

MultiRequesterForm::MultiRequesterForm(MultiRequester& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setObjectName("FormMulti");
    setWindowTitle(toQString(model.Caption()));

    message_ = new QLabel(messageText(model.Message()), this);
    message_->setObjectName("LabelMultiDescr");
    message_->setWordWrap(true);
    QFont font = message_->font();
    font.setPointSize(model.MessageFontSize());
    message_->setFont(font);

    text2_ = makeField("TextMulti2", model.SecondText, model.ShowsSecondText(), this);
    text_ = makeField("TextMulti", model.MainText, model.ShowsMainText(), this);
    // The shown texts are kept so that syncToModel can tell whether the user changed them.
    shownText_ = text_->text();
    shownText2_ = text2_->text();
    text_->installEventFilter(this);
    connect(text_, &QLineEdit::returnPressed, this, [this] { enterInMainText(); });
    connect(text2_, &QLineEdit::returnPressed, this, [this] {
        // The model decides whether Enter in the second field moves focus on to the main text.
        if (model_.EnterInSecondText())
            text_->setFocus();
    });
    wait_ =
        makeCheck("CheckMultiWait", model.WaitCaption(), model.Wait, model.ShowsCheckBoxes(), this);
    pause_ = makeCheck("CheckMultiPause", model.PauseCaption(), model.Pause,
                       model.ShowsCheckBoxes(), this);

    auto* row = new ButtonRow(this, [this](int width) { placeButtons(width); });
    buildButtons(row);

    auto* checks = new QHBoxLayout;
    checks->addWidget(wait_);
    checks->addWidget(pause_);
    checks->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(message_);
    layout->addWidget(text2_);
    layout->addWidget(text_);
    layout->addLayout(checks);
    layout->addWidget(row);
}

void MultiRequesterForm::buildButtons(QWidget* row) {
    int height = 0;
    int shown = 0;
    for (int i = 0; i < kRequesterButtonCount; ++i) {
        auto* button =
            new QPushButton(toQString(model_.ButtonCaptions()[static_cast<size_t>(i)]), row);
        button->setObjectName(QString("CommandMulti%1").arg(i));
        // Enter belongs to the text fields, never to a default button.
        button->setAutoDefault(false);
        button->setDefault(false);
        button->setVisible(model_.ButtonShown(i));
        connect(button, &QPushButton::clicked, this, [this, i] { press(i); });
        buttons_[static_cast<size_t>(i)] = button;
        if (!model_.ButtonShown(i))
            continue;
        ++shown;
        // All shown buttons share one width: the widest size hint, and at least 80.
        buttonWidth_ = std::max({buttonWidth_, kMinimumButtonWidth, button->sizeHint().width()});
        height = std::max(height, button->sizeHint().height());
    }
    row->setFixedHeight(height);
    // Hidden buttons add nothing. Three shown buttons 90 wide need 3 * 98 + 8 = 302, so the
    // strip's minimum width stays at 440.
    row->setMinimumWidth(std::max(kMinimumWidth, shown * (buttonWidth_ + kButtonGap) + kButtonGap));
}

void MultiRequesterForm::placeButtons(int width) {
    // The model returns left edges for the shown buttons only, in index order. next walks them
    // alongside the shown indexes and stops early if there are fewer edges.
    std::vector<int> lefts = model_.ButtonPositions(width, buttonWidth_);
    size_t next = 0;
    for (int i = 0; i < kRequesterButtonCount && next < lefts.size(); ++i) {
        if (!model_.ButtonShown(i))
            continue;
        QPushButton* button = buttons_[static_cast<size_t>(i)];
        button->setGeometry(lefts[next++], 0, buttonWidth_, button->parentWidget()->height());
    }
}

void MultiRequesterForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (model_.ShowsMainText()) {
        // The whole text is selected, so typing replaces it at once.
        text_->selectAll();
        text_->setFocus();
    }
}

bool MultiRequesterForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F1 || key->key() == Qt::Key_F2) {
            NameSource source =
                key->key() == Qt::Key_F1 ? NameSource::ActiveLister : NameSource::OtherLister;
            NameScope scope =
                key->modifiers() & Qt::ShiftModifier ? NameScope::All : NameScope::Selected;
            insertName(source, scope);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void MultiRequesterForm::insertName(NameSource source, NameScope scope) {
    syncToModel();
    QString before = text_->text();
    int caret =
        model_.InsertName(source, scope, characterPosition(before, text_->cursorPosition()));
    QString after = toQString(model_.MainText);
    text_->setText(after);
    // The inserted text becomes the shown text, so if the field stays unchanged, the model's bytes
    // are left as they are.
    shownText_ = after;
    text_->setCursorPosition(utf16Position(after, caret));
}

void MultiRequesterForm::press(int index) {
    // Edits are copied first, so the model judges the button against the current fields and check
    // boxes.
    syncToModel();
    model_.Press(index);
    finishIfAnswered();
}

void MultiRequesterForm::enterInMainText() {
    syncToModel();
    model_.EnterInMainText();
    finishIfAnswered();
}

void MultiRequesterForm::syncToModel() {
    // A text is taken back only when it was edited, so that a name that is not valid
    // UTF-8 comes back byte for byte.
    if (text_->text() != shownText_)
        model_.MainText = text_->text().toStdString();
    if (text2_->text() != shownText2_)
        model_.SecondText = text2_->text().toStdString();
    model_.Wait = wait_->isChecked();
    model_.Pause = pause_->isChecked();
}

void MultiRequesterForm::finishIfAnswered() {
    if (model_.Closed())
        accept();
}

void MultiRequesterForm::reject() {
    model_.Close();
    QDialog::reject();
}
