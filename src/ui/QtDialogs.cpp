// The port's dialogs: one table from the kind of a core model to the form that shows it.
#include <array>

#include "AttribForm.h"
#include "DriveListForm.h"
#include "MainMenuForm.h"
#include "MultiRequesterForm.h"
#include "OptionsForm.h"
#include "PatternSelectForm.h"
#include "QtUi.h"
#include "RequesterScriptForm.h"
#include "ScriptWaitForm.h"
#include "SortOrderForm.h"
#include "TarvexWindow.h"
#include "commands/PatternSelect.h"
#include "lister/DriveListWindow.h"
#include "lister/SortOrderDialog.h"
#include "operations/AttributeEngine.h"
#include "operations/MultiRequester.h"
#include "session/MainMenu.h"

using namespace tarvex;

namespace {

// Centred on the main window, the way most of the program's windows open.
template <typename Form, typename Model> void showCentred(Dialog& dialog, TarvexWindow* main) {
    Form form(static_cast<Model&>(dialog), main);
    if (main)
        main->centreDialog(&form);
    form.exec();
}

// Over the active side, like the lister's own small windows.
template <typename Form, typename Model>
void showOverActiveSide(Dialog& dialog, TarvexWindow* main) {
    Form form(static_cast<Model&>(dialog), main);
    if (main)
        main->placeOverActiveSide(&form);
    form.exec();
}

// The requester sizes itself to its mode's fields before it is centred.
void showRequester(Dialog& dialog, TarvexWindow* main) {
    MultiRequesterForm form(static_cast<MultiRequester&>(dialog), main);
    form.adjustSize();
    if (main)
        main->centreDialog(&form);
    form.exec();
}

void showDriveList(Dialog& dialog, TarvexWindow* main) {
    auto& window = static_cast<DriveListWindow&>(dialog);
    DriveListForm form(window, main);
    if (main)
        form.move(DriveListForm::placeFor(main->frameGeometry(), window.SideIndex()));
    form.exec();
}

struct DialogForm {
    DialogKind kind;
    void (*show)(Dialog&, TarvexWindow*);
};

constexpr std::array<DialogForm, 9> kDialogForms = {{
    {DialogKind::Requester, showRequester},
    {DialogKind::SortOrder, showOverActiveSide<SortOrderForm, SortOrderDialog>},
    {DialogKind::MainMenu, showCentred<MainMenuForm, MainMenu>},
    {DialogKind::Options, showCentred<OptionsForm, OptionsDialog>},
    {DialogKind::DriveList, showDriveList},
    {DialogKind::PatternSelect, showOverActiveSide<PatternSelectForm, PatternSelectWindow>},
    {DialogKind::ScriptWait, showCentred<ScriptWaitForm, ScriptWaitWindow>},
    {DialogKind::ScriptRequester, showCentred<RequesterScriptForm, RequesterScriptWindow>},
    {DialogKind::Attributes, showCentred<AttribForm, AttributeDialog>},
}};

} // namespace

void QtUi::ShowDialog(Dialog& dialog) {
    for (const DialogForm& entry : kDialogForms) {
        if (entry.kind == dialog.Kind()) {
            entry.show(dialog, window_);
            return;
        }
    }
}
