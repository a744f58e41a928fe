#include "commands/KeyDispatch.h"

#include "commands/Shortcuts.h"
#include "lister/Keyboard.h"

namespace tarvex {

bool KeyDown(App& app, const KeyPress& key) {
    KeyUse use = ListerKeyDown(app, key);
    if (use == KeyUse::Finished)
        return true;
    if (use == KeyUse::PathField)
        return false;
    if (RunShortcut(app, key) || MarkAndMoveOn(app, key))
        return true;
    return use == KeyUse::Used || SwallowedInBrowseMode(key);
}

} // namespace tarvex
