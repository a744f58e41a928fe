#pragma once
// The pattern selection window (FormSelect) and "*!Select" with its presets.
#include <optional>
#include <string>

#include "core/App.h"
#include "core/Dialog.h"

namespace tarvex {

enum class SelectAction { All, None, Toggle, Select, SelectMissing, Cancel };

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
