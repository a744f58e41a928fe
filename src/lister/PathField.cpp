/*
 * Handles a side's path field. A click switches the field to edit mode. Enter, or leaving the
 * field with changed text, turns the typed text into an existing directory through TypedDirectory,
 * reads it, and returns the field to browse mode; unchanged text only restores the current path.
 */
#include "lister/PathField.h"

#include "core/TextUtil.h"
#include "lister/Activation.h"
#include "lister/DirectoryReader.h"
#include "platform/Paths.h"

namespace tarvex {

std::string TypedDirectory(const App& app, std::string text) {
    if (text.empty())
        return platform::ProgramFolder();
    text = ResolveNamedPath(app, text);
    // Texts of up to three characters are taken as a drive root, so "d" and "d:" both become
    // "d:\"; longer texts lose a trailing backslash.
    if (CharCount(text) > 3) {
        if (text.back() == '\\')
            text.pop_back();
    } else {
        text = text.substr(0, 1) + ":\\";
    }
    // Characters are dropped from the end until a directory exists, so a mistyped last part falls
    // back to the longest existing prefix, which may be a partial name; if every character goes,
    // "c:\" is used.
    while (!DirectoryExists(app, text)) {
        text.pop_back();
        if (text.empty()) {
            text = "c:\\";
            break;
        }
    }
    // Dropping characters may stop just after a separator: the folder stands without it.
    if (CharCount(text) > 3 && text.back() == '\\')
        text.pop_back();
    return text;
}

void PathFieldClicked(App& app, int side) {
    if (app.ActiveSide != side)
        ActivateSide(app, side);
    app.Sides[side].PathMode = PathFieldMode::Edit;
    app.ui.Changed(ViewPart::PathField, side);
}

void PathFieldEnter(App& app, int sideIndex, const std::string& typed) {
    ActivateSide(app, sideIndex);
    std::string path = TypedDirectory(app, typed);
    app.Active().PathMode = PathFieldMode::Browse;
    app.Active().CurrentPath = path;
    ReadDirectory(app, path);
}

void PathFieldLeft(App& app, int sideIndex, const std::string& typed) {
    Side& side = app.Sides[sideIndex];
    if (side.PathMode != PathFieldMode::Edit)
        return;
    // A changed text outside an archive acts as Enter; inside an archive, or unchanged, the field
    // goes back to the current path.
    if (typed != side.CurrentPath && !side.InArchiveFlag) {
        PathFieldEnter(app, sideIndex, typed);
        return;
    }
    side.PathMode = PathFieldMode::Browse;
    side.PathText = side.CurrentPath;
    app.ui.Changed(ViewPart::PathField, sideIndex);
}

} // namespace tarvex
