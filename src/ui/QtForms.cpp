// The windows the front end owns, and resizing the main window.
#include <QScreen>

#include "AboutForm.h"
#include "ButtonEditorForm.h"
#include "FileTypeForm.h"
#include "QtUi.h"
#include "TarvexWindow.h"

using namespace tarvex;

namespace {

constexpr int kSmallHeightTwips = 4000;
constexpr int kSmallHeightPixels = (kSmallHeightTwips + kTwipsPerPixel / 2) / kTwipsPerPixel;

void centreOn(QWidget* dialog, const TarvexWindow* main) {
    if (main)
        main->centreDialog(dialog);
}

} // namespace

// The windows the front end owns need the main window's application.
bool QtUi::HasWindow(UiWindow window) const {
    switch (window) {
    case UiWindow::About:
    case UiWindow::ButtonEditor:
    case UiWindow::FileTypeEditor:
        return window_ != nullptr;
    }
    return false;
}

void QtUi::ShowWindow(UiWindow window) {
    if (!HasWindow(window))
        return;
    if (window == UiWindow::ButtonEditor) {
        showButtonEditor(window_->app(), window_);
        return;
    }
    if (window == UiWindow::FileTypeEditor) {
        showFileTypeEditor(window_->app(), window_);
        return;
    }
    AboutForm form(window_->app(), window_);
    centreOn(&form, window_);
    form.exec();
}

void QtUi::ResizeWindow(WindowResize resize) {
    if (!window_ || window_->isMinimized() || window_->isMaximized())
        return;
    // Heights are the frame's; the title bar and borders come off the client area.
    int border = window_->frameGeometry().height() - window_->height();
    switch (resize) {
    case WindowResize::FullHeight: {
        QRect available = window_->screen()->availableGeometry();
        window_->move(window_->frameGeometry().left(), available.top());
        window_->resize(window_->width(), available.height() - border);
        break;
    }
    case WindowResize::SmallHeight:
        window_->resize(window_->width(), kSmallHeightPixels - border);
        break;
    }
}
