/*
 * Builds the main window: a menu line with two window-order boxes, the lister area with its two
 * side panels, a status line, the button area bar and the button bank. The core drives the view
 * through refresh, which maps each ViewPart to the widgets that show it. In the other direction,
 * the window sends keys, clicks, focus changes, geometry and close requests to tarvex functions.
 * An application-wide event filter routes keys through handleKey. A timer reaps finished programs
 * and ticks the core's status timer.
 */
#include "TarvexWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "Colors.h"
#include "KeyMapping.h"
#include "commands/KeyDispatch.h"
#include "core/App.h"
#include "lister/Activation.h"
#include "lister/Keyboard.h"
#include "lister/ListerButtons.h"
#include "lister/Scrolling.h"
#include "platform/Programs.h"
#include "session/MenuLine.h"
#include "session/Shutdown.h"
#include "session/StatusTimer.h"

using tarvex::App;
using tarvex::ViewPart;

namespace {

// Tool tips of the menu line buttons, by index.
constexpr int kMenuLineTips[tarvex::kMenuLineCount] = {416, 425, 426, 280, 424, 427, 428, 278, 429};

constexpr int kMinimumWidth = 600;
constexpr int kMinimumHeight = 240; // the small height of "*!WindowMin" still fits

} // namespace

TarvexWindow::TarvexWindow(App& app, QWidget* parent) : QWidget(parent), app_(app) {
    setObjectName("Tarvex");
    auto* menuRow = new QHBoxLayout;
    menuRow->setSpacing(1);
    for (int i = 0; i < tarvex::kMenuLineCount; ++i) {
        menuLine_[i] = new QPushButton(toQString(std::string(tarvex::MenuLineCaption(i))), this);
        menuLine_[i]->setObjectName(QString("CommandMenuLine%1").arg(i));
        menuLine_[i]->setFocusPolicy(Qt::NoFocus);
        menuRow->addWidget(menuLine_[i]);
        // When PressMenuLine returns true, the window closes through closeFromProgram, so
        // closeEvent reports the close as made by the program.
        connect(menuLine_[i], &QPushButton::clicked, this, [this, i] {
            if (tarvex::PressMenuLine(app_, i))
                closeFromProgram();
        });
    }
    menuRow->addStretch(1);
    alwaysOnTop_ = new QCheckBox(QString::fromUtf8("\u2191"), this);
    alwaysOnTop_->setObjectName("CheckAlwaysOnTop");
    alwaysInBack_ = new QCheckBox(QString::fromUtf8("\u2193"), this);
    alwaysInBack_->setObjectName("CheckAlwaysInBack");
    // Filtered so that a right-button release on this box lowers the window at once.
    alwaysInBack_->installEventFilter(this);
    for (QCheckBox* box : {alwaysOnTop_, alwaysInBack_}) {
        box->setFocusPolicy(Qt::NoFocus);
        menuRow->addWidget(box);
    }
    connect(alwaysOnTop_, &QCheckBox::toggled, this, [this](bool on) {
        app_.window.CheckAlwaysOnTop = on;
        applyWindowOrder();
    });
    connect(alwaysInBack_, &QCheckBox::toggled, this, [this](bool on) {
        app_.window.CheckAlwaysInBack = on;
        applyWindowOrder();
    });
    area_ = new ListerArea(app, this);
    status_ = new QLineEdit(this);
    status_->setObjectName("TextStatusbar");
    status_->setReadOnly(true);
    status_->setFocusPolicy(Qt::NoFocus);
    bar_ = new ButtonAreaBar(app, this);
    bank_ = new ButtonBankView(app, this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addLayout(menuRow);
    layout->addWidget(area_, 1);
    layout->addWidget(status_);
    layout->addWidget(bar_);
    layout->addWidget(bank_);

    // Both path fields are filtered for focus changes. A change in either view's area resends the
    // visible areas of both sides.
    for (int side = 0; side < 2; ++side) {
        SidePanel* panel = area_->side(side);
        panel->pathField()->installEventFilter(this);
        connect(panel->view(), &ListerView::areaChanged, this, [this] { updateVisibleAreas(); });
    }
    connect(area_->sideCopyButton(), &QPushButton::clicked, this, [this] {
        tarvex::PressListerButton(app_, app_.ActiveSide, tarvex::ListerButton::SideCopy);
    });
    connect(&statusTimer_, &QTimer::timeout, this, [this] {
        platform::ReapFinishedPrograms();
        tarvex::StatusTimerTick(app_);
    });
    statusTimer_.start(tarvex::kStatusTimerMilliseconds);
    // The filter is installed on the whole application so key events are seen wherever they go;
    // the destructor removes it, because qApp outlives this window.
    qApp->installEventFilter(this);
    // Below this the listers and the button bank have no room to be read.
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    resize(1000, 700);
    // refreshAll loads rows, path fields, texts, status, caption, buttons and colours. Font,
    // layout and geometry are applied only through refresh.
    refreshAll();
}

TarvexWindow::~TarvexWindow() {
    qApp->removeEventFilter(this);
}

void TarvexWindow::updateVisibleAreas() {
    for (int side = 0; side < 2; ++side) {
        ListerView* view = area_->side(side)->view();
        // Passes each view's fitting row and character counts to SetVisibleArea; both sides are
        // sent even when only one view changed.
        tarvex::SetVisibleArea(app_, side, view->fittingRows(), view->fittingChars());
    }
}

void TarvexWindow::refresh(ViewPart part, int side) {
    // Parts tied to one side ignore a negative side, so callers pass -1 for parts of the whole
    // window.
    switch (part) {
    case ViewPart::Rows:
        if (side >= 0)
            area_->side(side)->refreshRows();
        break;
    case ViewPart::PathField:
        if (side >= 0)
            area_->side(side)->refreshPathField();
        break;
    case ViewPart::StatusLine:
        status_->setText(toQString(app_.window.StatusLine));
        break;
    case ViewPart::Caption:
        setWindowTitle(toQString(app_.window.Caption));
        break;
    case ViewPart::OutputList:
        area_->refreshOutputList();
        break;
    case ViewPart::OperationWindow: // the port's operation window draws itself
        break;
    case ViewPart::SideButtons:
        area_->sideCopyButton()->setText(toQString(app_.window.SideCopyCaption));
        break;
    case ViewPart::Colors:
        applyColors();
        break;
    case ViewPart::Font:
        applyFont();
        break;
    case ViewPart::Layout:
        // The bank is refreshed and the area relaid out before the visible areas are measured, so
        // the counts are taken after both changes.
        bank_->refresh();
        area_->relayout();
        updateVisibleAreas();
        break;
    case ViewPart::Focus:
        area_->side(app_.ActiveSide)->pathField()->setFocus();
        break;
    case ViewPart::Geometry:
        applyConfiguredGeometry();
        // Only the always-on-top box follows the core here. If its state changes, toggled fires,
        // which stores the value back and reapplies the window order.
        alwaysOnTop_->setChecked(app_.window.CheckAlwaysOnTop);
        break;
    case ViewPart::SavedPosition:
        moveToSavedPosition();
        break;
    case ViewPart::Texts:
        refreshTexts();
        break;
    case ViewPart::Buttons:
        bank_->refresh();
        break;
    }
}

void TarvexWindow::refreshAll() {
    for (int side = 0; side < 2; ++side) {
        area_->side(side)->refreshRows();
        area_->side(side)->refreshPathField();
    }
    refreshTexts();
    refresh(ViewPart::StatusLine, -1);
    refresh(ViewPart::Caption, -1);
    refresh(ViewPart::SideButtons, -1);
    area_->refreshOutputList();
    bank_->refresh();
    applyColors();
}

void TarvexWindow::refreshTexts() {
    for (int side = 0; side < 2; ++side)
        area_->side(side)->refreshTexts();
    for (int i = 0; i < tarvex::kMenuLineCount; ++i)
        menuLine_[i]->setToolTip(toQString(app_.Text(kMenuLineTips[i])));
    status_->setToolTip(toQString(app_.Text(415)));
    alwaysOnTop_->setToolTip(toQString(app_.Text(430)));
    alwaysInBack_->setToolTip(toQString(app_.Text(442)));
    bar_->setToolTip(toQString(app_.Text(488)));
}

void TarvexWindow::applyColors() {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(app_.settings.WindowBackColor));
    setPalette(palette);
    setAutoFillBackground(true);
    QPalette statusPalette = status_->palette();
    statusPalette.setColor(QPalette::Base, toQColor(app_.settings.WindowBackColor));
    // The status line uses the window background and one of the EntryColors. The path fields and
    // views are refreshed because their colours also come from the settings.
    statusPalette.setColor(QPalette::Text, toQColor(app_.settings.EntryColors[10]));
    status_->setPalette(statusPalette);
    for (int side = 0; side < 2; ++side) {
        area_->side(side)->refreshPathField();
        area_->side(side)->view()->update();
    }
}

void TarvexWindow::applyFont() {
    for (int side = 0; side < 2; ++side)
        area_->side(side)->view()->applyFont();
    area_->outputList()->setFont(area_->side(0)->view()->listerFont());
    updateVisibleAreas();
}

void TarvexWindow::applyConfiguredGeometry() {
    // A minimised or maximised window keeps its size. Otherwise the configured size is clamped to
    // the screen's available area, with a floor of 200 pixels, and centred; without a screen a
    // 1280 by 1024 area is assumed. Example: 1500 by 900 on a 1280 by 1024 area at the origin
    // becomes 1280 by 900, moved to (0, 62).
    if (isMinimized() || isMaximized())
        return;
    QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect(0, 0, 1280, 1024);
    int height = std::min(pixels(app_.window.Height), screen.height());
    int width = std::min(pixels(app_.window.Width), screen.width());
    resize(std::max(width, 200), std::max(height, 200));
    move(screen.left() + (screen.width() - this->width()) / 2,
         screen.top() + (screen.height() - this->height()) / 2);
}

void TarvexWindow::moveToSavedPosition() {
    move(pixels(app_.window.SavedLeft), pixels(app_.window.SavedTop));
}

// The two placement boxes: top-most unless minimised; at the back unless the program
// waits for one it started.
void TarvexWindow::applyWindowOrder() {
    // In Qt, changing a window flag hides a visible widget. The flag is therefore touched only
    // when it really changes, and the window is shown again afterwards.
    bool onTop = app_.window.CheckAlwaysOnTop && !isMinimized();
    if (onTop != bool(windowFlags() & Qt::WindowStaysOnTopHint)) {
        setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        if (isHidden() == false)
            show();
    }
    if (app_.window.CheckAlwaysInBack)
        lower();
}

void TarvexWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Each time the window becomes active while the back box is checked, it is lowered again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() &&
        app_.window.CheckAlwaysInBack)
        lower();
}

void TarvexWindow::recordGeometry() {
    // Each move and resize stores the geometry in the core, multiplied by kTwipsPerPixel, so the
    // core's stored size and position follow the window.
    app_.window.Height = height() * kTwipsPerPixel;
    app_.window.Width = width() * kTwipsPerPixel;
    app_.window.Top = y() * kTwipsPerPixel;
    app_.window.Left = x() * kTwipsPerPixel;
}

void TarvexWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    recordGeometry();
}

void TarvexWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    recordGeometry();
}

void TarvexWindow::placeOverActiveSide(QWidget* dialog) const {
    QWidget* panel = area_->side(app_.ActiveSide);
    // The dialog is sized first, so its current width and height are used to centre it on the
    // active side's panel in screen coordinates.
    QPoint center = panel->mapToGlobal(panel->rect().center());
    dialog->adjustSize();
    dialog->move(center - QPoint(dialog->width() / 2, dialog->height() / 2));
}

void TarvexWindow::centreDialog(QWidget* dialog) const {
    dialog->adjustSize();
    // frameGeometry includes the window frame, so the dialog is centred on the whole window as it
    // appears on screen.
    QPoint centre = frameGeometry().center();
    dialog->move(centre - QPoint(dialog->width() / 2, dialog->height() / 2));
}

void TarvexWindow::closeFromProgram() {
    closingFromProgram_ = true;
    close();
}

void TarvexWindow::closeEvent(QCloseEvent* event) {
    tarvex::CloseRequest request =
        closingFromProgram_ ? tarvex::CloseRequest::ByProgram : tarvex::CloseRequest::ByUser;
    if (tarvex::QueryUnload(app_, request) == tarvex::CloseAnswer::Close)
        event->accept();
    else
        event->ignore();
}

// Keys reach the core before the window's controls, as long as no other window is in
// front.
bool TarvexWindow::handleKey(QEvent* event) {
    // Keys are left alone while a modal dialog is open or another window is active. A release
    // always passes on to the controls after KeyUp. A press is consumed only when it maps to a
    // non-zero code and KeyDown reports it handled.
    if (QApplication::activeModalWidget() != nullptr || QApplication::activeWindow() != this)
        return false;
    if (event->type() == QEvent::KeyRelease) {
        tarvex::KeyUp(app_);
        return false;
    }
    tarvex::KeyPress key = toKeyPress(*static_cast<QKeyEvent*>(event));
    return key.code != 0 && tarvex::KeyDown(app_, key);
}

bool TarvexWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        // A key travels up from the focus widget through its parents: handle it once.
        auto* widget = qobject_cast<QWidget*>(watched);
        QWidget* focus = QApplication::focusWidget();
        // Qt offers an unhandled key to each parent in turn, and this filter sees every step. Only
        // the focus widget, or the window when nothing has focus, counts as the receiver. The
        // window() test keeps keys meant for dialogs out.
        bool receiver = widget == focus || (focus == nullptr && widget == this);
        return widget != nullptr && receiver && widget->window() == this && handleKey(event);
    }
    if (watched == alwaysInBack_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        lower();
        return true;
    }
    if (event->type() == QEvent::FocusIn) {
        // A click into a path field makes its side active. Focus that comes back by
        // itself (a closed dialog, the window activated again) goes to the active side
        // instead of changing it.
        bool byMouse = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
        // Only the path field of the inactive side matters; focus entering the active side's field
        // changes nothing.
        for (int side = 0; side < 2; ++side) {
            if (watched != area_->side(side)->pathField() || app_.ActiveSide == side)
                continue;
            if (byMouse)
                tarvex::ActivateSide(app_, side);
            else
                area_->side(app_.ActiveSide)->pathField()->setFocus(Qt::OtherFocusReason);
        }
    }
    return QWidget::eventFilter(watched, event);
}
