/*
 * Builds the TestApp state as after start-up without reading any directory or configuration:
 * programs are not run, title and temp folder are set, then defaults, drives and buffer rings, and
 * each side gets one blank entry. Read, Names, Select and Answer are small helpers the tests use
 * to read a folder, list and select entries, and script answers.
 */
#include "support/TestApp.h"

#include <algorithm>

#include "core/Defaults.h"
#include "lister/Activation.h"
#include "lister/BufferRing.h"
#include "lister/DirectoryReader.h"
#include "lister/DriveList.h"
#include "platform/Paths.h"
#include "session/Startup.h"

namespace tarvex::test {

// Members build in declaration order, so the machine has installed its drive map before
// ReadDrives, and app gets ui and clock already made.
TestApp::TestApp() : app(ui, clock) {
    ui.SetRunsPrograms(false);
    app.settings.ProgramTitle = ProgramTitle();
    app.settings.TempDir = platform::TempFolder();
    SetDefaults(app);
    ReadDrives(app);
    CreateBufferRings(app);
    // Each side holds a single blank entry until a first read fills it.
    for (Side& side : app.Sides)
        side.Entries.assign(1, DirEntry{});
}

void TestApp::Read(int side, std::string_view path) {
    ActivateSide(app, side);
    ReadDirectory(app, std::string(path));
}

std::vector<std::string> TestApp::Names(int side) const {
    std::vector<std::string> names;
    const Side& s = app.Sides[side];
    // Lists entries 0 through LastIndex inclusive; an empty side gives nothing, and entries past
    // LastIndex are left out.
    for (int i = 0; !s.IsEmpty && i <= s.LastIndex; ++i)
        names.push_back(s.Entries[static_cast<size_t>(i)].Name);
    return names;
}

void TestApp::Select(int side, const std::vector<std::string>& names) {
    Side& s = app.Sides[side];
    // Walks all of Entries, not only up to LastIndex, and only sets Selected; unknown names are
    // ignored and every entry with a matching name is selected.
    for (DirEntry& entry : s.Entries) {
        if (std::find(names.begin(), names.end(), entry.Name) != names.end())
            entry.Selected = true;
    }
}

void TestApp::Answer(Choice choice, std::string text, bool hasText) {
    ui.QueueAnswer({choice, std::move(text), hasText});
}

} // namespace tarvex::test
