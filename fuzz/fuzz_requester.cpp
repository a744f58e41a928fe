// Any bytes as a requester script: the reader keeps what it can, and the window's model
// takes every press, key and check on what was read without crashing or hanging.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzMachine.h"
#include "commands/RequesterScript.h"
#include "commands/RequesterScriptWindow.h"
#include "core/App.h"
#include "headless/ScriptedUi.h"

namespace {

void Exercise(tarvex::RequesterScriptWindow& window) {
    using tarvex::ElementKind;
    const tarvex::RequesterScript& script = window.Script();
    int texts = static_cast<int>(script.Elements(ElementKind::Text).size());
    for (int i = 0; i < texts; ++i) {
        window.SetText(i, window.Text(i) + "7x");
        window.KeyReleased(i, 2);
    }
    int checks = static_cast<int>(script.Elements(ElementKind::Check).size());
    for (int i = 0; i < checks; ++i)
        window.SetChecked(i, true);
    std::vector<std::string> state = window.StateLines("1");
    window.LoadState(state, "1");
    int buttons = static_cast<int>(script.Elements(ElementKind::Button).size());
    for (int i = 0; i < buttons; ++i) {
        window.ButtonCaption(i);
        window.PressButton(i);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzFolder();
    tarvex::ScriptedUi ui;
    tarvex::ManualClock clock;
    tarvex::App app(ui, clock);
    std::string contents(reinterpret_cast<const char*>(data), size);
    tarvex::RequesterScript script = tarvex::ReadRequesterScript(contents);
    tarvex::RequesterScriptWindow window(app, std::move(script), "C:\\fuzz.req");
    Exercise(window);
    return 0;
}
