#include "commands/KeyDispatch.h"

#include "commands/FileTypeRun.h"
#include "commands/Shortcuts.h"
#include "lister/Keyboard.h"

namespace tarvex {

namespace {

bool Dispatch(App& app, const KeyPress& key) {
    KeyUse use = ListerKeyDown(app, key);
    if (use == KeyUse::Finished)
        return true;
    if (use == KeyUse::PathField)
        return false;
    if (RunShortcut(app, key) || MarkAndMoveOn(app, key))
        return true;
    return use == KeyUse::Used || SwallowedInBrowseMode(key);
}

} // namespace

bool KeyDown(App& app, const KeyPress& key) {
    const bool used = Dispatch(app, key);
    // A file-type action the key asked for (Enter on a file) runs once the key is handled.
    RunRequestedFileTypeAction(app);
    return used;
}

} // namespace tarvex
