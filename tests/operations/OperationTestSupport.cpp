/*
 * Implements the helpers declared in OperationTestSupport.h: ShowSides reads both sides and
 * selects the source names, and CancelAtPump installs a message-loop hook that presses Cancel at a
 * chosen turn.
 */
#include "OperationTestSupport.h"

#include <memory>

#include "lister/Display.h"
#include "operations/OperationWindow.h"

namespace tarvex::test {

void ShowSides(TestApp& t, const std::string& sourceDir, const std::vector<std::string>& names,
               const std::string& destinationDir) {
    t.Read(1, destinationDir);
    t.Read(0, sourceDir);
    t.Select(0, names);
    CountSelection(t.app.Sides[0]);
}

void CancelAtPump(TestApp& t, int turn) {
    // The counter lives in a shared_ptr, so every copy of the stored callback counts the same
    // turns.
    auto count = std::make_shared<int>(0);
    t.ui.OnPump = [&t, count, turn] {
        if (++*count != turn || !t.ui.OpenWindow())
            return;
        // Queued at the front, so the confirmation that Cancel asks for gets Yes ahead of any
        // answers already waiting.
        t.ui.QueueAnswerFirst({Choice::Yes, "", false});
        t.ui.OpenWindow()->PressCancel();
    };
}

} // namespace tarvex::test
