#pragma once
// Shared pieces of the external-command tests: a source and a destination lister, the
// batch runner beside the tests, no terminal windows.
#include <cstdlib>
#include <string>
#include <vector>

#include "core/TextUtil.h"
#include "platform/Console.h"
#include "platform/DirectorySearch.h"
#include "support/TestApp.h"

namespace tarvex::test {

class ScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Style 1 must never open a terminal window during the tests.
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        platform::SetBatchRunnerProgram(TARVEX_CLI);
        t.machine.MakeDir("D:\\A");
        t.machine.MakeDir("D:\\Dest");
    }
    void Show(const std::vector<std::string>& names) {
        for (const std::string& name : names)
            t.machine.WriteFile("D:\\A\\" + name, "x");
        t.Read(1, "D:\\Dest");
        t.Read(0, "D:\\A");
    }
    ButtonDef& Button(int index = 1) { return t.app.buttons.Sets[0][static_cast<size_t>(index)]; }
    void SetButton(const std::vector<std::string>& lines, uint32_t flags, int index = 1) {
        ButtonDef& button = Button(index);
        button.CommandCode = kExternalCommand;
        button.Flags = flags;
        button.Lines = {};
        for (size_t i = 0; i < lines.size(); ++i)
            button.Lines[i] = lines[i];
    }
    // "<A>" the source folder's host path, "<D>" the destination's, "<T>" the temp folder.
    std::string Hosted(std::string text) const {
        for (auto [token, path] :
             {std::pair{"<A>", "D:\\A"}, {"<D>", "D:\\Dest"}, {"<T>", "C:\\Temp"}}) {
            for (size_t at = text.find(token); at != std::string::npos; at = text.find(token))
                text.replace(at, 3, t.machine.Host(path));
        }
        return text;
    }
    std::vector<std::string> SelectedNames() const {
        std::vector<std::string> names;
        const Side& side = t.app.Sides[0];
        for (int i = 0; !side.IsEmpty && i <= side.LastIndex; ++i) {
            if (side.Entries[static_cast<size_t>(i)].Selected)
                names.push_back(side.Entries[static_cast<size_t>(i)].Name);
        }
        return names;
    }
    TestApp t;
};

} // namespace tarvex::test
