// Any bytes as a configuration file: the reader keeps what it can and never crashes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzMachine.h"
#include "config/ConfigFile.h"
#include "core/App.h"
#include "headless/ScriptedUi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzFolder();
    tarvex::ScriptedUi ui;
    tarvex::ManualClock clock;
    tarvex::App app(ui, clock);
    std::string contents(reinterpret_cast<const char*>(data), size);
    tarvex::ReadConfigurationText(app, contents);
    tarvex::ConfigurationText(app);
    return 0;
}
