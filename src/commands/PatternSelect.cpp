/*
 * Dispatches the pattern selection window's buttons; every press marks the window closed before
 * doing its work. Select takes its pattern from a non-empty command argument, otherwise from the
 * requester, and remembers the pattern it used. Presets 1 to 5 press a button directly instead of
 * showing the window.
 */
#include "commands/PatternSelect.h"

#include "lister/Selection.h"
#include "operations/MultiRequester.h"

namespace tarvex {

std::string PatternSelectWindow::Caption() const {
    return app_.Text(65);
}

std::string PatternSelectWindow::ButtonCaption(SelectAction action) const {
    // Captions are consecutive texts, so the enum order decides which caption each button gets:
    // Select (3) reads text 289.
    return app_.Text(286 + static_cast<int>(action));
}

void PatternSelectWindow::Press(SelectAction action) {
    closed_ = true;
    switch (action) {
    case SelectAction::All:
        SelectAllEntries(app_);
        break;
    case SelectAction::None:
        SelectNoEntries(app_);
        break;
    case SelectAction::Toggle:
        ToggleEntries(app_);
        break;
    case SelectAction::Select: {
        std::optional<std::string> text;
        if (app_.commands.CommandArgumentGiven && !app_.commands.CommandArgument.empty())
            text = app_.commands.CommandArgument;
        else
            text = AskPattern();
        if (text) {
            app_.nav.SelectPattern = *text;
            SelectByPattern(app_, *text);
        }
        break;
    }
    case SelectAction::SelectMissing:
        SelectMissing(app_);
        break;
    case SelectAction::Cancel:
        break;
    }
}

std::optional<std::string> PatternSelectWindow::AskPattern() {
    app_.requester.RequesterText = app_.nav.SelectPattern;
    if (ShowRequester(app_, kModePattern) != ChoiceOk)
        return std::nullopt;
    return app_.requester.RequesterText;
}

void OpenPatternSelect(App& app, int preset) {
    PatternSelectWindow window(app);
    if (preset >= 1 && preset <= 5) {
        app.nav.SelectPreset = 0;
        // Preset n presses button n-1, so preset 4 is Select and 5 is SelectMissing.
        window.Press(static_cast<SelectAction>(preset - 1));
        return;
    }
    app.ui.ShowDialog(window);
}

} // namespace tarvex
