#pragma once
// A record of every program start and script run attempted (also those that failed), so
// the front ends and tests can show what the program tried to start.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Programs.h"

namespace platform {

struct StartRecord {
    WindowStyle style = WindowStyle::Normal;
    std::string text; // the command line, or the script's path in drive form
};

void RecordStart(WindowStyle style, std::string_view text);
// Every record since the last call.
std::vector<StartRecord> TakeStartRecords();

} // namespace platform
