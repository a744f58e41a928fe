// tarvex-cli: the program without a window, driven by one instruction per line.
#include <iostream>
#include <string>

#include "cli/BatchRunner.h"
#include "cli/CliSession.h"
#include "platform/Paths.h"

// Runs the program without a window in one of two modes. Exactly "--batch FILE" hands the file to
// the batch runner and returns its code. Otherwise only "--config PATH" pairs are accepted, and a
// later one replaces an earlier one. Each line of standard input then goes to the session until
// the session ends or the input runs out.
int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--batch") {
        platform::InitialiseFromEnvironment(argv[0]);
        return tarvex::RunBatchScript(argv[2], std::cin, std::cout);
    }
    std::string configFile;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--config" && i + 1 < argc) {
            configFile = argv[++i];
        } else {
            std::cerr << "usage: tarvex-cli [--config PATH] < instructions\n"
                         "       tarvex-cli --batch FILE\n";
            return 2;
        }
    }
    platform::InitialiseFromEnvironment(argv[0]);
    tarvex::CliSession session;
    if (!session.Start(platform::FromTypedPath(configFile)))
        return 1;
    std::string line;
    while (!session.Ended() && std::getline(std::cin, line)) {
        // Drops a trailing carriage return, so CRLF input runs the same as LF input.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        session.Execute(line, std::cout, std::cerr);
        std::cout.flush();
    }
    return 0;
}
