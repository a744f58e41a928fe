/*
 * Message boxes that always take their title from the settings' program title and pass the call
 * through to the UI port.
 */
#include "core/Messages.h"

namespace tarvex {

void ShowMessage(App& app, const std::string& text, MessageIcon icon) {
    app.ui.MessageBox(text, app.settings.ProgramTitle, MessageButtons::Ok, icon);
}

// Returns the port's answer unchanged.
MessageAnswer AskQuestion(App& app, const std::string& text, MessageButtons buttons,
                          MessageIcon icon) {
    return app.ui.MessageBox(text, app.settings.ProgramTitle, buttons, icon);
}

} // namespace tarvex
