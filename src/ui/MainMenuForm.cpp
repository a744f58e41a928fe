/*
 * Shows the core's main menu as a column of buttons, one per model item, named from the entry
 * table and enabled as the model says. A click hands the entry to the model. The dialog closes if
 * the model then reports itself closed; otherwise it reads the caption and button texts again.
 */
#include "MainMenuForm.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "Colors.h"
#include "session/MainMenu.h"

using tarvex::MenuEntry;

namespace {

struct EntryControl {
    MenuEntry entry;
    const char* objectName;
};

constexpr EntryControl kEntryControls[] = {
    {MenuEntry::StandardAdjustments, "CommandStandardAdjustments"},
    {MenuEntry::Buttons, "CommandButtons"},
    {MenuEntry::Filetypes, "CommandFiletypes"},
    {MenuEntry::ReloadConfiguration, "CommandReloadConfiguration"},
    {MenuEntry::SaveConfiguration, "CommandSaveConfiguration"},
    {MenuEntry::About, "CommandAbout"},
    {MenuEntry::Exit, "CommandExit"},
};

const char* objectNameOf(MenuEntry entry) {
    for (const EntryControl& control : kEntryControls) {
        if (control.entry == entry)
            return control.objectName;
    }
    return "";
}

} // namespace

MainMenuForm::MainMenuForm(tarvex::MainMenu& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setObjectName("FormMenue");
    setWindowTitle(toQString(model.Caption()));
    auto* layout = new QVBoxLayout(this);
    for (const tarvex::MenuItem& item : model.Items()) {
        auto* button = new QPushButton(toQString(item.caption), this);
        button->setObjectName(objectNameOf(item.entry));
        button->setEnabled(item.available);
        button->setAutoDefault(false);
        // The entry is copied out, so each lambda holds its own value after the loop moves on.
        MenuEntry entry = item.entry;
        connect(button, &QPushButton::clicked, this, [this, entry] { choose(entry); });
        layout->addWidget(button);
    }
    setMinimumWidth(220);
}

void MainMenuForm::choose(MenuEntry entry) {
    model_.Choose(entry);
    // The model alone decides whether a choice ends the menu.
    if (model_.Closed())
        accept();
    else
        refreshTexts();
}

// A language chosen in a window opened from the menu shows in the menu at once.
void MainMenuForm::refreshTexts() {
    setWindowTitle(toQString(model_.Caption()));
    for (const tarvex::MenuItem& item : model_.Items()) {
        if (auto* button = findChild<QPushButton*>(objectNameOf(item.entry)))
            button->setText(toQString(item.caption));
    }
}

void MainMenuForm::reject() {
    // The model is closed first, before the dialog finishes.
    model_.Close();
    QDialog::reject();
}
