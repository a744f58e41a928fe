/*
 * Carries out the core's Ui calls with Qt. Message boxes and file requesters translate the core's
 * enums, filter strings and drive paths into Qt terms and back. A nesting counter controls the
 * wait cursor. The operation window is a CopyForm held here between OpenOperationWindow and
 * CloseOperationWindow, and Changed sends each refresh either to it or to the main window.
 */
#include "QtUi.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include "Colors.h"
#include "CopyForm.h"
#include "TarvexWindow.h"
#include "core/TextUtil.h"
#include "operations/OperationWindow.h"
#include "platform/Paths.h"

using namespace tarvex;

namespace {

QString messageText(const std::string& text) {
    QString result = toQString(text);
    // CRLF is replaced before a lone CR, so "a\r\nb" becomes one line break and not two.
    result.replace("\r\n", "\n");
    result.replace('\r', '\n');
    return result;
}

// Any button set not listed falls back to a lone Ok.
QMessageBox::StandardButtons standardButtons(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    default:
        return QMessageBox::Ok;
    }
}

QMessageBox::Icon standardIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Any button value other than Ok, Yes and No is reported as Cancel.
MessageAnswer answerOf(int button) {
    switch (button) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        return MessageAnswer::Cancel;
    }
}

// "Config Files (*.cfg)|*.cfg|All Files (*.*)|*.*" -> "Config Files (*.cfg);;All Files (*)"
QString qtFilter(const std::string& filter) {
    // Only the labels at even positions are kept, because Qt reads the patterns from a label's
    // parentheses. An odd piece left at the end is dropped. Replacing "(*.*)" with "(*)" lets
    // names without a dot match too.
    std::vector<std::string> pieces = SplitText(filter, '|');
    QStringList entries;
    for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
        QString label = toQString(pieces[i]);
        label.replace("(*.*)", "(*)");
        entries << label;
    }
    return entries.join(";;");
}

} // namespace

MessageAnswer QtUi::MessageBox(const std::string& text, const std::string& title,
                               MessageButtons buttons, MessageIcon icon) {
    QMessageBox box(standardIcon(icon), toQString(title), messageText(text),
                    standardButtons(buttons), window_);
    return answerOf(box.exec());
}

std::optional<std::string> QtUi::FileRequester(const FileRequest& request) {
    // A proposed file that has no host path starts the dialog empty.
    QString proposed = toQString(platform::ToHostPath(request.ProposedFile).value_or(""));
    QString filter = qtFilter(request.Filter);
    // MustExist selects the open dialog. Otherwise the save dialog is used, without its overwrite
    // prompt.
    QString chosen =
        request.MustExist
            ? QFileDialog::getOpenFileName(window_, toQString(request.Title), proposed, filter)
            : QFileDialog::getSaveFileName(window_, toQString(request.Title), proposed, filter,
                                           nullptr, QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty())
        return std::nullopt;
    std::string drivePath = platform::ToDrivePath(chosen.toStdString());
    // A file chosen outside any drive has no drive path, so it is treated like a cancel.
    if (drivePath.empty())
        return std::nullopt;
    return drivePath;
}

// Counts the nesting so the cursor is set once and restored once. For example, true, true, false
// keeps the wait cursor, and the next false restores it. A false at depth 0 is ignored.
void QtUi::SetBusy(bool busy) {
    if (busy) {
        if (busyDepth_++ == 0)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (busyDepth_ > 0 && --busyDepth_ == 0) {
        QApplication::restoreOverrideCursor();
    }
}

void QtUi::Pump() {
    QCoreApplication::processEvents();
}

// Defined here, where CopyForm is complete, so the unique_ptr member can destroy it.
QtUi::QtUi() = default;
QtUi::~QtUi() = default;

// The window shows over the main window; a modal run blocks the main window, a modeless
// one leaves it usable (the engine still runs between the event loop's turns).
void QtUi::OpenOperationWindow(tarvex::OperationWindow& window) {
    // Any earlier form is destroyed when the pointer is replaced.
    copyForm_ = std::make_unique<CopyForm>(window, window_);
    copyForm_->setWindowModality(window.Modal ? Qt::ApplicationModal : Qt::NonModal);
    if (!window.Modal)
        copyForm_->setWindowFlag(Qt::WindowStaysOnTopHint);
    if (window_)
        window_->centreDialog(copyForm_.get());
    copyForm_->show();
    // Lets the form paint before control goes back to the engine.
    QCoreApplication::processEvents();
}

void QtUi::CloseOperationWindow() {
    if (copyForm_)
        copyForm_->hide();
    copyForm_.reset();
}

// Changes to the operation window go only to the copy form and are dropped when none is open. All
// other parts go to the main window.
void QtUi::Changed(ViewPart part, int side) {
    if (part == ViewPart::OperationWindow) {
        if (copyForm_)
            copyForm_->refresh();
        return;
    }
    if (window_)
        window_->refresh(part, side);
}

void QtUi::CloseMainWindow() {
    if (window_)
        window_->closeFromProgram();
}
