// tarvex-make-config FILE: writes the shipped default configuration to FILE.
#include <fstream>
#include <iostream>

#include "ShippedConfiguration.h"
#include "headless/ScriptedUi.h"
#include "config/ConfigFile.h"

// Builds an App with a scripted UI and a manual clock, applies the shipped configuration, and
// writes its configuration text in binary mode, truncating the file. It returns 2 for a wrong
// argument count, 1 if the stream has failed by the time close returns, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tarvex-make-config FILE\n";
        return 2;
    }
    tarvex::ScriptedUi ui;
    tarvex::ManualClock clock;
    tarvex::App app(ui, clock);
    tarvex::ApplyShippedConfiguration(app);
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << tarvex::ConfigurationText(app);
    out.close();
    if (!out) {
        std::cerr << "tarvex-make-config: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
