#pragma once
// Runs one headless instruction and returns what it printed; it must print no error.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cli/CliSession.h"

namespace tarvex {

inline std::string Instruction(CliSession& session, const std::string& line) {
    std::ostringstream out;
    std::ostringstream err;
    session.Execute(line, out, err);
    EXPECT_EQ(err.str(), "");
    return out.str();
}

} // namespace tarvex
