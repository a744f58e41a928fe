#pragma once
#include <string>

#include "core/App.h"

namespace tarvex {

// A plain message box: OK only, the program title as its title.
void ShowMessage(App& app, const std::string& text, MessageIcon icon = MessageIcon::None);
// A question with the program title as its title.
MessageAnswer AskQuestion(App& app, const std::string& text, MessageButtons buttons,
                          MessageIcon icon = MessageIcon::Question);

} // namespace tarvex
