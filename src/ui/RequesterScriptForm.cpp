/*
 * Builds a fixed-size dialog from the model's requester script. Each script element becomes a
 * button, label, line edit or check box at the script's coordinates, and the script's lines and
 * rectangles are painted over the background. The form keeps no values of its own: each click,
 * edit or text-field key is passed to the model, and the widgets are then reloaded from what the
 * model reports. The dialog closes through accept() once the model reports itself closed or Cancel
 * is clicked, and through reject() for Escape or the close box.
 */
#include "RequesterScriptForm.h"
#include "TextPositions.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "Colors.h"
#include "TarvexWindow.h"

using namespace tarvex;

namespace {

// Without "SIZE" the window takes this client size (pixels).
constexpr int kDefaultWidth = 320;
constexpr int kDefaultHeight = 200;
// The Cancel button sits in the bottom-left corner, kMargin pixels from the left and bottom edges;
// with the default 200-pixel height its top is at 200 - 23 - 6 = 171.
constexpr int kCancelWidth = 75;
constexpr int kCancelHeight = 23;
constexpr int kMargin = 6;

QRect rectOf(const RequesterElement& element) {
    return QRect(pixels(element.Left), pixels(element.Top), pixels(element.Width),
                 pixels(element.Height));
}

} // namespace

RequesterScriptForm::RequesterScriptForm(RequesterScriptWindow& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setObjectName("FormRequester");
    const RequesterScript& script = model.Script();
    if (script.Title.empty())
        setWindowFlag(Qt::FramelessWindowHint);
    else
        setWindowTitle(toQString(script.Title));
    setFixedSize(clientSize());
    cancel_ = new QPushButton(toQString(RequesterScriptWindow::kCancelCaption), this);
    cancel_->setObjectName("CommandCancel");
    cancel_->setGeometry(kMargin, clientSize().height() - kCancelHeight - kMargin, kCancelWidth,
                         kCancelHeight);
    // The click goes through accept(), not reject(), so the reject() override does not report
    // Cancel to the model a second time.
    connect(cancel_, &QPushButton::clicked, this, [this] {
        model_.PressCancel();
        accept();
    });
    buildButtons();
    buildLabels();
    buildTexts();
    buildChecks();
}

QSize RequesterScriptForm::clientSize() const {
    const RequesterScript& script = model_.Script();
    // Example: a titled script whose size comes to 400 by 300 pixels gets a 393 by 275 client
    // area; untitled it gets 397 by 297. Each side is kept at least 1, so a titled width of 5
    // pixels gives 1, not -2.
    if (!script.HasSize)
        return QSize(kDefaultWidth, kDefaultHeight);
    bool titled = !script.Title.empty();
    return QSize(std::max(pixels(script.Width) - (titled ? 7 : 3), 1),
                 std::max(pixels(script.Height) - (titled ? 25 : 3), 1));
}

void RequesterScriptForm::buildButtons() {
    const auto& table = model_.Script().Elements(ElementKind::Button);
    for (size_t i = 0; i < table.size(); ++i) {
        auto* button = new QPushButton(toQString(model_.ButtonCaption(static_cast<int>(i))), this);
        button->setObjectName(QString("button%1").arg(i));
        button->setGeometry(rectOf(table[i]));
        // Turning off auto-default keeps a script button from becoming the dialog's default
        // button, the one QDialog presses on Return, when it takes focus.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this,
                [this, i] { pressButton(static_cast<int>(i)); });
        buttons_.push_back(button);
    }
}

void RequesterScriptForm::buildLabels() {
    const auto& table = model_.Script().Elements(ElementKind::Label);
    for (size_t i = 0; i < table.size(); ++i) {
        auto* label = new QLabel(toQString(table[i].Caption), this);
        label->setObjectName(QString("label%1").arg(i));
        label->setGeometry(rectOf(table[i]));
    }
}

void RequesterScriptForm::buildTexts() {
    const auto& table = model_.Script().Elements(ElementKind::Text);
    for (size_t i = 0; i < table.size(); ++i) {
        auto* field = new QLineEdit(toQString(model_.Text(static_cast<int>(i))), this);
        field->setObjectName(QString("text%1").arg(i));
        field->setGeometry(rectOf(table[i]));
        field->installEventFilter(this);
        // textEdited fires only for the person's edits, not for setText, so the text that textKey
        // writes back from the model does not echo into SetText.
        connect(field, &QLineEdit::textEdited, this, [this, i](const QString& text) {
            model_.SetText(static_cast<int>(i), text.toStdString());
        });
        texts_.push_back(field);
    }
}

void RequesterScriptForm::buildChecks() {
    const auto& table = model_.Script().Elements(ElementKind::Check);
    for (size_t i = 0; i < table.size(); ++i) {
        auto* check = new QCheckBox(toQString(table[i].Caption), this);
        check->setObjectName(QString("check%1").arg(i));
        check->setGeometry(rectOf(table[i]));
        check->setChecked(model_.Checked(static_cast<int>(i)));
        connect(check, &QCheckBox::clicked, this, [this, i](bool checked) {
            model_.SetChecked(static_cast<int>(i), checked);
            // Every box is reread after a click, so whatever the model now reports for the other
            // boxes is shown too.
            refreshChecks();
        });
        checks_.push_back(check);
    }
}

void RequesterScriptForm::refreshChecks() {
    for (size_t i = 0; i < checks_.size(); ++i)
        checks_[i]->setChecked(model_.Checked(static_cast<int>(i)));
}

void RequesterScriptForm::pressButton(int index) {
    model_.PressButton(index);
    // The caption is reread because the press may change it in the model; the dialog closes only
    // if the model then reports itself closed.
    buttons_[static_cast<size_t>(index)]->setText(toQString(model_.ButtonCaption(index)));
    if (model_.Closed())
        accept();
}

bool RequesterScriptForm::textKey(int field, QEvent* event) {
    QLineEdit* edit = texts_[static_cast<size_t>(field)];
    // put shows the model's text and caret. The text is replaced only when it differs, because
    // setText clears the edit's selection and undo history.
    auto put = [&](int caret) {
        QString text = toQString(model_.Text(field));
        if (text != edit->text())
            edit->setText(text);
        edit->setCursorPosition(utf16Position(text, caret));
    };
    // The caret goes to the model through characterPosition and comes back through utf16Position,
    // so each side gets it in its own units.
    int caret = characterPosition(edit->text(), edit->cursorPosition());
    if (event->type() == QEvent::MouseButtonDblClick) {
        put(model_.ChooseFile(field, caret));
        return true;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    // F1 takes names from the active lister and F2 from the other one; with Shift the scope is
    // All, otherwise Selected. The edit's text is pushed to the model first, so InsertName works
    // on what is shown. The key is consumed.
    if (event->type() == QEvent::KeyPress &&
        (key->key() == Qt::Key_F1 || key->key() == Qt::Key_F2)) {
        NameSource source =
            key->key() == Qt::Key_F1 ? NameSource::ActiveLister : NameSource::OtherLister;
        NameScope scope =
            key->modifiers() & Qt::ShiftModifier ? NameScope::All : NameScope::Selected;
        model_.SetText(field, edit->text().toStdString());
        put(model_.InsertName(field, source, scope, caret));
        return true;
    }
    // Any other key press that types a character, or Backspace, ends the model's name sequence and
    // still reaches the edit.
    if (event->type() == QEvent::KeyPress &&
        (!key->text().isEmpty() || key->key() == Qt::Key_Backspace))
        model_.EndNameSequence();
    // By the release the edit has applied the key, so its text goes to the model, and KeyReleased
    // may rewrite it and move the caret; the release still passes on.
    if (event->type() == QEvent::KeyRelease) {
        model_.SetText(field, edit->text().toStdString());
        put(model_.KeyReleased(field, caret));
    }
    return false;
}

bool RequesterScriptForm::eventFilter(QObject* watched, QEvent* event) {
    for (size_t i = 0; i < texts_.size(); ++i) {
        if (watched != texts_[i])
            continue;
        QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease ||
            type == QEvent::MouseButtonDblClick)
            return textKey(static_cast<int>(i), event) || QDialog::eventFilter(watched, event);
    }
    return QDialog::eventFilter(watched, event);
}

void RequesterScriptForm::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    for (const RequesterDrawing& drawing : model_.Script().Drawings) {
        QPoint from(pixels(drawing.X1), pixels(drawing.Y1));
        QPoint to(pixels(drawing.X2), pixels(drawing.Y2));
        // Every shape other than Line is drawn as a rectangle; normalized() lets its two corners
        // come in either order.
        if (drawing.shape == RequesterDrawing::Shape::Line)
            painter.drawLine(from, to);
        else
            painter.drawRect(QRect(from, to).normalized());
    }
}

void RequesterScriptForm::reject() {
    model_.PressCancel();
    QDialog::reject();
}
