#pragma once
// Selecting entries of the active side: all, none, toggle, by pattern words, missing.
#include "core/Dialog.h"
#include <optional>
#include <string>
#include <string_view>

#include "core/App.h"

namespace tarvex {

enum class SelectAction { All, None, Toggle, Select, SelectMissing, Cancel };

void SelectAllEntries(App& app);
void SelectNoEntries(App& app);
void ToggleEntries(App& app);
// Applies every blank-separated word of `text`; words only add to the selection:
// ">N" files larger than N bytes, "<N" smaller, any other word a name pattern.
void SelectByPattern(App& app, std::string_view text);
// Selects the entries whose name the other side does not have.
void SelectMissing(App& app);

// The pattern selection window (FormSelect).
class PatternSelectWindow : public Dialog {
public:
    DialogKind Kind() const override { return DialogKind::PatternSelect; }
    explicit PatternSelectWindow(App& app) : app_(app) {}
    App& AppOf() const { return app_; }

    std::string Caption() const;
    // Captions of the six buttons, in SelectAction order.
    std::string ButtonCaption(SelectAction action) const;
    // A button (or Escape for Cancel): does its work and closes the window.
    void Press(SelectAction action);
    bool Closed() const { return closed_; }

private:
    // The pattern through the requester, the remembered one proposed.
    std::optional<std::string> AskPattern();

    App& app_;
    bool closed_ = false;
};

// "*!Select" (preset 0) and the five presets (1 All .. 5 Select missing).
void OpenPatternSelect(App& app, int preset);

} // namespace tarvex
