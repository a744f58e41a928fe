#pragma once
// The button bank below the listers: defaults, layout, scrolling, clicks.
#include <string>

#include "core/App.h"

namespace tarvex {

struct ButtonRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Where bank button i goes, for a button area at `areaLeft`/`areaTop` of `areaHeight`
// pixels (ButtonAreaOffset included) in a window of `innerWidth` pixels.
ButtonRect BankButtonRect(const ButtonBank& bank, int i, int areaLeft, int areaTop, int areaHeight,
                          int innerWidth);
int BankButtonCount(const ButtonBank& bank);
// The definition bank button i shows (set 0, or set 1 while held with the right button).
const ButtonDef& BankButtonDef(const App& app, int set, int i);

// The sliders: maximum value, and a new value chosen (ButtonOffset follows).
int SliderMaximum(const ButtonBank& bank);
void SliderMoved(App& app, int value);
// Sets up the sliders after a configuration was loaded: value 0.
void SetSliderMain(App& app);

// Mouse on bank button i. MouseDown tells whether the right-button look applies.
bool BankButtonDown(App& app, int i, MouseButton button);
// Released over the button (`inside`) with `button`: runs the command when the click
// counts. Returns true when it ran.
bool BankButtonUp(App& app, int i, MouseButton button, bool inside);

// The bar between listers and bank was released after moving `raisedBy` pixels up
// (negative: down) in a window of `innerHeight` pixels; the right button resets it.
void ButtonAreaBarReleased(App& app, MouseButton button, int raisedBy, int innerHeight);

// "&Add Line" / "&Rem Line" of the button editor.
void AddButtonLine(App& app);
void RemoveButtonLine(App& app);

} // namespace tarvex
