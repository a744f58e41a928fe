/*
 * Keeps start records in one function-local static list: RecordStart appends to it, and
 * TakeStartRecords hands over the whole list and leaves it empty.
 */
#include "platform/StartLog.h"

namespace platform {

namespace {

std::vector<StartRecord>& Records() {
    static std::vector<StartRecord> records;
    return records;
}

} // namespace

void RecordStart(WindowStyle style, std::string_view text) {
    Records().push_back({style, std::string(text)});
}

std::vector<StartRecord> TakeStartRecords() {
    std::vector<StartRecord> taken;
    taken.swap(Records());
    return taken;
}

} // namespace platform
