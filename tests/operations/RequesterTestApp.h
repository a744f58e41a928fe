#pragma once
// An application without a file system for the requester tests: scripted answers, a
// clock that stands still, listings filled by hand.
#include <initializer_list>
#include <string>

#include "app/cli/ScriptedUi.h"
#include "core/App.h"
#include "core/Clock.h"

namespace tarvex::test {

struct ListedName {
    const char* name;
    bool selected;
};

class RequesterTestApp {
public:
    RequesterTestApp() : app(ui, clock) {}

    // Puts the names into side `side` as its listing.
    void List(int side, std::initializer_list<ListedName> names) {
        Side& target = app.Sides[static_cast<size_t>(side)];
        target.Entries.clear();
        for (const ListedName& listed : names) {
            DirEntry entry;
            entry.Name = listed.name;
            entry.ShortName = listed.name;
            entry.Selected = listed.selected;
            target.Entries.push_back(entry);
        }
        target.IsEmpty = target.Entries.empty();
        if (target.IsEmpty)
            target.Entries.emplace_back();
        target.LastIndex = static_cast<int>(target.Entries.size()) - 1;
    }

    void Answer(Choice choice) { ui.QueueAnswer({choice, "", false}); }
    void Answer(Choice choice, const std::string& text) { ui.QueueAnswer({choice, text, true}); }

    ScriptedUi ui;
    ManualClock clock;
    App app;
};

} // namespace tarvex::test
