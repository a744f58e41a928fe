/*
 * Drives requester-script and script-wait windows without a screen. ShowScriptWait starts the
 * window, then sleeps, pumps the scripted loop and polls the window until it closes.
 * ShowScriptRequester feeds queued fill actions into the window by element id, stops after a press
 * or cancel, cancels a window still open, and records the script path and result.
 */
#include <time.h>

#include "commands/RequesterScriptWindow.h"
#include "commands/ScriptWait.h"
#include "core/TextUtil.h"
#include "headless/ScriptedUi.h"

namespace tarvex {

namespace {

// Without a window to keep alive the indicator is looked at more often than the window
// does, so scripted runs end soon after their scripts.
constexpr long kHeadlessPollNanoseconds = 100'000'000;

// Id 0 never matches; -1 tells Apply that no element of that kind has the id, and the action is
// then dropped.
int IndexById(const RequesterScriptWindow& window, ElementKind kind, int id) {
    const auto& table = window.Script().Elements(kind);
    for (size_t i = 0; i < table.size(); ++i) {
        if (id != 0 && table[i].Id == id)
            return static_cast<int>(i);
    }
    return -1;
}

void Apply(RequesterScriptWindow& window, const FillAction& action) {
    using K = FillAction::Kind;
    switch (action.kind) {
    case K::Text:
        if (int field = IndexById(window, ElementKind::Text, action.id); field >= 0) {
            window.SetText(field, action.value);
            // The key release follows the text with its CharCount length, so the window handles
            // the field as if it had been typed.
            window.KeyReleased(field, CharCount(action.value));
        }
        break;
    case K::Check:
        if (int check = IndexById(window, ElementKind::Check, action.id); check >= 0)
            window.SetChecked(check, LeadingNumber(action.value) != 0);
        break;
    case K::Cycle:
    // Cycle is handled as a button press.
    case K::Press:
        if (int button = IndexById(window, ElementKind::Button, action.id); button >= 0)
            window.PressButton(button);
        break;
    case K::Cancel:
        window.PressCancel();
        break;
    }
}

} // namespace

void ScriptedUi::ShowScriptWait(ScriptWaitWindow& window) {
    window.Start();
    while (!window.Closed()) {
        timespec pause{0, kHeadlessPollNanoseconds};
        ::nanosleep(&pause, nullptr);
        // Pump runs before Poll on each turn, so AtPump actions and Cancel or Skip presses still
        // happen while a script is waited for.
        Pump();
        window.Poll();
    }
}

void ScriptedUi::ShowScriptRequester(RequesterScriptWindow& window) {
    while (!window.Closed() && !fills_.empty()) {
        FillAction action = fills_.front();
        fills_.pop_front();
        Apply(window, action);
        // Text and Check actions go on to the next fill; a press or cancel ends this window's
        // share, and the fills after it stay queued for the next window.
        if (action.kind == FillAction::Kind::Press || action.kind == FillAction::Kind::Cancel)
            break;
    }
    // A window still open once the fills run out gets Cancel, so the call never returns with it
    // open.
    if (!window.Closed())
        window.PressCancel();
    scriptRequesters_.push_back({window.ScriptPath(), window.Result()});
}

} // namespace tarvex
