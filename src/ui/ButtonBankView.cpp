/*
 * Draws the user button bank and routes mouse input to the core button bank logic. ButtonBankView
 * places two vertical sliders on either side of BankButtons, keeps them on the same value and
 * passes moves to SliderMoved. BankButtons paints each button from its definition and reports
 * press and release by index to BankButtonDown and BankButtonUp. ButtonAreaBar turns a vertical
 * drag into a change of the bank's room. All three read the bank from the shared App each time.
 */
#include "ButtonBankView.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "Colors.h"
#include "commands/ButtonBankLogic.h"
#include "core/App.h"

namespace {

constexpr int kBaseBankHeight = 120;
constexpr int kOriginalTopOffset = 60; // the layout formula counts from the window's top

QFont buttonFont(const tarvex::ButtonDef& def) {
    // An empty font name falls back to Arial, and a size below 4 falls back to 8 points, so size 3
    // draws at 8.
    QFont font(def.FontName.empty() ? QString("Arial") : toQString(def.FontName),
               def.FontSize < 4 ? 8 : def.FontSize);
    font.setItalic(def.FontItalic);
    font.setBold(def.FontBold);
    return font;
}

bool toCoreButton(Qt::MouseButton button, tarvex::MouseButton& result) {
    // Only left and right count, so a middle press is ignored by the bank buttons.
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return false;
    result = button == Qt::LeftButton ? tarvex::MouseButton::Left : tarvex::MouseButton::Right;
    return true;
}

} // namespace

ButtonBankView::ButtonBankView(tarvex::App& app, QWidget* parent) : QWidget(parent), app_(app) {
    setObjectName("ButtonBank");
    left_ = new QScrollBar(Qt::Vertical, this);
    left_->setObjectName("VSlider");
    right_ = new QScrollBar(Qt::Vertical, this);
    right_->setObjectName("VSliderB");
    buttons_ = new BankButtons(app, this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(left_);
    layout->addWidget(buttons_, 1);
    layout->addWidget(right_);
    connect(left_, &QScrollBar::valueChanged, this, &ButtonBankView::sliderMoved);
    connect(right_, &QScrollBar::valueChanged, this, &ButtonBankView::sliderMoved);
    refresh();
}

int ButtonBankView::wantedHeight() const {
    // The height is the base plus ButtonAreaOffset, never below 10: an offset of -150 gives -30,
    // which is shown as 10.
    return std::max(10, kBaseBankHeight + static_cast<int>(app_.buttons.ButtonAreaOffset));
}

void ButtonBankView::sliderMoved(int value) {
    // Setting the other slider emits valueChanged again. This flag turns that nested call away, so
    // SliderMoved runs once per move.
    if (updating_)
        return;
    updating_ = true;
    left_->setValue(value);
    right_->setValue(value);
    updating_ = false;
    tarvex::SliderMoved(app_, value);
}

void ButtonBankView::refresh() {
    const tarvex::ButtonBank& bank = app_.buttons;
    // The flag keeps these programmatic setValue calls from reaching SliderMoved.
    updating_ = true;
    int maximum = tarvex::SliderMaximum(bank);
    // The slider value is the top row: an offset of 12 with 4 columns gives row 3. The max(…, 1)
    // guards against division by zero.
    int value = bank.ButtonOffset / std::max(bank.ButtonColumns, 1);
    for (QScrollBar* slider : {left_, right_}) {
        slider->setRange(0, maximum);
        slider->setPageStep(std::max(bank.ButtonRows, 1));
        slider->setValue(value);
    }
    updating_ = false;
    setFixedHeight(wantedHeight());
    buttons_->update();
}

void ButtonBankView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    buttons_->update();
}

BankButtons::BankButtons(tarvex::App& app, QWidget* parent) : QWidget(parent), app_(app) {
    setObjectName("LabelCommand");
}

QRect BankButtons::buttonRect(int index) const {
    tarvex::ButtonRect r =
        tarvex::BankButtonRect(app_.buttons, index, 0, -kOriginalTopOffset, height(), width() + 21);
    return QRect(r.left, r.top, r.width, r.height);
}

int BankButtons::indexAt(QPoint point) const {
    int count = tarvex::BankButtonCount(app_.buttons);
    // This is a linear search: the first rectangle containing the point wins, and -1 means no
    // button is there.
    for (int i = 0; i < count; ++i) {
        if (buttonRect(i).contains(point))
            return i;
    }
    return -1;
}

void BankButtons::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    int count = tarvex::BankButtonCount(app_.buttons);
    for (int i = 0; i < count; ++i) {
        QRect area = buttonRect(i);
        // The button held with the right button draws definition set 1; every other button draws
        // set 0.
        const tarvex::ButtonDef& def = tarvex::BankButtonDef(app_, i == heldRight_ ? 1 : 0, i);
        QColor back = i == flashed_ ? QColor(Qt::white) : toQColor(def.BackColor);
        QColor fore = i == flashed_ ? QColor(Qt::black) : toQColor(def.ForeColor);
        painter.fillRect(area, back);
        painter.setPen(QPen(back.darker(160)));
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        painter.setPen(fore);
        painter.setFont(buttonFont(def));
        painter.drawText(area.adjusted(2, 0, -2, 0), Qt::AlignCenter | Qt::TextWordWrap,
                         toQString(def.Name));
    }
}

void BankButtons::mousePressEvent(QMouseEvent* event) {
    tarvex::MouseButton button;
    // pressed_ is recorded before the button check, so a middle press still sets it until the
    // release clears it.
    pressed_ = indexAt(event->position().toPoint());
    if (pressed_ < 0 || !toCoreButton(event->button(), button))
        return;
    if (tarvex::BankButtonDown(app_, pressed_, button)) {
        heldRight_ = pressed_;
        update();
    }
}

void BankButtons::mouseReleaseEvent(QMouseEvent* event) {
    tarvex::MouseButton button;
    int index = pressed_;
    pressed_ = -1;
    heldRight_ = -1;
    if (index < 0 || !toCoreButton(event->button(), button)) {
        update();
        return;
    }
    // A release away from the pressed button is still passed to BankButtonUp, with inside set to
    // false.
    bool inside = buttonRect(index).contains(event->position().toPoint());
    flashed_ = index;
    // repaint paints at once, so the button is white while BankButtonUp runs its command. The
    // update afterwards removes the flash.
    repaint();
    tarvex::BankButtonUp(app_, index, button, inside);
    flashed_ = -1;
    update();
}

bool BankButtons::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        int index = indexAt(help->pos());
        if (index >= 0)
            QToolTip::showText(help->globalPos(),
                               toQString(tarvex::BankButtonDef(app_, 0, index).Name), this);
        // Every tool tip event is consumed here, even off a button, so none reaches
        // QWidget::event. The tip shows the name from definition set 0.
        return true;
    }
    return QWidget::event(event);
}

ButtonAreaBar::ButtonAreaBar(tarvex::App& app, QWidget* parent) : QWidget(parent), app_(app) {
    setObjectName("CommandDragAdd");
    setFixedHeight(6);
    setCursor(Qt::SplitVCursor);
    setToolTip(toQString(app.Text(488)));
}

void ButtonAreaBar::mousePressEvent(QMouseEvent* event) {
    pressY_ = static_cast<int>(event->globalPosition().y());
}

void ButtonAreaBar::mouseReleaseEvent(QMouseEvent* event) {
    tarvex::MouseButton button =
        event->button() == Qt::RightButton ? tarvex::MouseButton::Right : tarvex::MouseButton::Left;
    // The value is positive when dragged up: pressed at y 500 and released at 440 gives 60. Any
    // button other than right counts as left.
    int raisedBy = pressY_ - static_cast<int>(event->globalPosition().y());
    tarvex::ButtonAreaBarReleased(app_, button, raisedBy, window()->height());
}
