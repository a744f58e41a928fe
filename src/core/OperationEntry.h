#pragma once
// One file or directory of an operation, in processing order.
#include <string>
#include <vector>

namespace tarvex {

constexpr double kDirectorySize = -1;  // Size of a directory entry
constexpr double kPassedOverSize = -2; // inside a directory that could not be created

struct OperationEntry {
    std::string Source;
    std::string Destination;
    double Size = 0;
    int Status = 0;       // 0 = done
    bool TopLevel = true; // chosen in the lister, not found by descending
    int ListerRow = 0;
};

using OperationList = std::vector<OperationEntry>;

} // namespace tarvex
