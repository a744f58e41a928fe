/*
 * Decides whether the main window may close. A user close is refused while an operation runs. With
 * EXITATONCE on, or for a close by the program, the window closes at once. Otherwise a
 * Yes/No/Cancel question chooses between saving the configuration, closing without saving and
 * staying open. Every closing path frees the archiver libraries, and QuitFromMenu routes the
 * menu's quit line through the same check as a user close.
 */
#include "session/Shutdown.h"

#include "core/FixedTexts.h"
#include "core/Library.h"
#include "core/Messages.h"
#include "lister/ChangeNotification.h"
#include "platform/Paths.h"
#include "session/ConfigMenu.h"

namespace tarvex {

CloseAnswer QueryUnload(App& app, CloseRequest request) {
    // A run in the operation window (a modeless one leaves the main window open) is never
    // cut off halfway by closing the program.
    if (request == CloseRequest::ByUser && app.operation.OperationRunning) {
        ShowMessage(app, std::string(fixed::kProcessMustBeFinished));
        return CloseAnswer::StayOpen;
    }
    if (app.options.On(Opt::EXITATONCE)) {
        CloseChangeNotifications(app);
        FreeArchiverDLLs();
        return CloseAnswer::Close;
    }
    // Reached only without EXITATONCE; a close by the program never asks the question.
    if (request == CloseRequest::ByProgram) {
        FreeArchiverDLLs();
        return CloseAnswer::Close;
    }
    MessageAnswer answer =
        app.ui.MessageBox(app.Text(32), std::string(fixed::kQuitTitle) + app.settings.ProgramTitle,
                          MessageButtons::YesNoCancel, MessageIcon::Question);
    switch (answer) {
    case MessageAnswer::Yes:
        // Yes points ConfigFile at LastUsed.cfg in the program folder before saving, so the
        // configuration is written there rather than to the file it was read from.
        app.settings.ConfigFile = platform::JoinPath(platform::ProgramFolder(), "LastUsed.cfg");
        SaveConfigurationFromMenu(app);
        FreeArchiverDLLs();
        return CloseAnswer::Close;
    case MessageAnswer::No:
        CloseChangeNotifications(app);
        FreeArchiverDLLs();
        return CloseAnswer::Close;
    // Cancel, or any other answer, keeps the window open.
    default:
        return CloseAnswer::StayOpen;
    }
}

CloseAnswer QuitFromMenu(App& app) {
    return QueryUnload(app, CloseRequest::ByUser);
}

} // namespace tarvex
