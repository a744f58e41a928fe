/*
 * Declares the Qt implementation of tarvex::Ui. Until setWindow provides the main window, dialogs
 * open without a parent and the calls that act on the main window do nothing.
 */
#pragma once
// The user interface port on Qt widgets.
#include <memory>

#include "core/Ui.h"

// Forward declared only, which is why the destructor is defined in the source file.
class CopyForm;

class TarvexWindow;

class QtUi : public tarvex::Ui {
public:
    QtUi();
    ~QtUi() override;
    void setWindow(TarvexWindow* window) { window_ = window; }

    tarvex::MessageAnswer MessageBox(const std::string& text, const std::string& title,
                                     tarvex::MessageButtons buttons,
                                     tarvex::MessageIcon icon) override;
    std::optional<std::string> FileRequester(const tarvex::FileRequest& request) override;
    void ShowDialog(tarvex::Dialog& dialog) override;
    bool HasWindow(tarvex::UiWindow window) const override;
    void ShowWindow(tarvex::UiWindow window) override;
    void ResizeWindow(tarvex::WindowResize resize) override;
    void SetBusy(bool busy) override;
    void Pump() override;
    void Changed(tarvex::ViewPart part, int side) override;
    void CloseMainWindow() override;
    void OpenOperationWindow(tarvex::OperationWindow& window) override;
    void CloseOperationWindow() override;
    // Null whenever no operation window is open.
    CopyForm* operationForm() const { return copyForm_.get(); }

private:
    TarvexWindow* window_ = nullptr;
    // How many SetBusy(true) calls are still unmatched by SetBusy(false).
    int busyDepth_ = 0;
    // Owned from OpenOperationWindow until CloseOperationWindow, or until the next open replaces
    // it.
    std::unique_ptr<CopyForm> copyForm_;
};
