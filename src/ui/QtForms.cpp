// The port's dialogs that show a model of the core and the windows the front end owns.
#include "AboutForm.h"
#include "MainMenuForm.h"
#include "OptionsForm.h"
#include "QtUi.h"
#include "TarvexWindow.h"
#include "core/MainMenu.h"

using namespace tarvex;

namespace {

// The about window is reached only through the main menu; while the menu is shown its
// application supplies the about window's texts.
App* menuApp = nullptr;

class MenuAppScope {
public:
    explicit MenuAppScope(App& app) : saved_(menuApp) { menuApp = &app; }
    ~MenuAppScope() { menuApp = saved_; }
    MenuAppScope(const MenuAppScope&) = delete;
    MenuAppScope& operator=(const MenuAppScope&) = delete;

private:
    App* saved_;
};

void centreOn(QWidget* dialog, const QWidget* main) {
    if (!main)
        return;
    dialog->adjustSize();
    QPoint centre = main->frameGeometry().center();
    dialog->move(centre - QPoint(dialog->width() / 2, dialog->height() / 2));
}

} // namespace

void QtUi::ShowMainMenu(MainMenu& menu) {
    MenuAppScope scope(menu.AppOf());
    MainMenuForm form(menu, window_);
    centreOn(&form, window_);
    form.exec();
}

void QtUi::ShowOptions(OptionsDialog& dialog) {
    OptionsForm form(dialog, window_);
    centreOn(&form, window_);
    form.exec();
}

bool QtUi::HasWindow(UiWindow window) const {
    switch (window) {
    case UiWindow::About:
        return true;
    case UiWindow::ButtonEditor:
    case UiWindow::FileTypeEditor:
        return false;
    }
    return false;
}

void QtUi::ShowWindow(UiWindow window) {
    if (window != UiWindow::About || !menuApp)
        return;
    AboutForm form(*menuApp, window_);
    centreOn(&form, window_);
    form.exec();
}
