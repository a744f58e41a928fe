#pragma once
// Attributes and dates: the attribute dialog's model, the rule that turns an attribute
// text into a new value, and the two engines of the operation window ("Attrib", "Touch").
#include <array>
#include <string>

#include "core/Dialog.h"
#include "operations/OperationWindow.h"

namespace tarvex {

enum AttributeState : int { AttributeIgnore = 0, AttributeSet = 1, AttributeClear = 2 };

// The attribute dialog (FormAttrib): one button per attribute (R, H, S, A) cycling
// Ignore -> Set -> Clear, and OK, All, Cancel. It works on app.operation.AttributeRequest.
class AttributeDialog : public Dialog {
public:
    DialogKind Kind() const override { return DialogKind::Attributes; }
    AttributeDialog(App& app, std::string entryText);

    const std::string& EntryText() const { return entryText_; } // LabelAttrib
    std::string ButtonCaption(int index) const;                 // "Ignore", "Set", "Clear"
    int State(int index) const;                                 // AttributeState of button `index`
    std::string OkCaption() const;
    std::string AllCaption() const;
    std::string CancelCaption() const;

    void PressAttribute(int index); // 0..3
    void PressOk();
    void PressAll();
    void PressCancel();
    bool Closed() const { return closed_; }

private:
    App& app_;
    std::string entryText_;
    bool closed_ = false;
};

// An entry's read-only, hidden, system and archive bits with the request applied.
uint32_t NewAttributeValue(uint32_t attributes, const std::array<int, 4>& request);

void RunAttributeEngine(OperationWindow& window);
// Sets creation, last-access and last-write time of every entry to TouchDate.
void RunDateEngine(OperationWindow& window);

} // namespace tarvex
