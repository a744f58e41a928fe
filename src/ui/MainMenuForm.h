#pragma once
// FormMenue: one button per entry of the main menu.
#include <QDialog>

namespace tarvex {
class MainMenu;
enum class MenuEntry;
} // namespace tarvex

class MainMenuForm : public QDialog {
    Q_OBJECT
public:
    MainMenuForm(tarvex::MainMenu& model, QWidget* parent);

    // Escape and the window's close end the menu as its Exit entry would.
    void reject() override;

private:
    void choose(tarvex::MenuEntry entry);
    void refreshTexts();

    tarvex::MainMenu& model_;
};
