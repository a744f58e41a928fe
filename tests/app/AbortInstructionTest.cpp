#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Instruction.h"
#include "cli/CliSession.h"
#include "support/TestMachine.h"

namespace tarvex {
namespace {

// Shift+Escape queued to arrive while "*!Tree" walks stops the walk with what was found.
TEST(AbortInstruction, ShiftEscapeDuringTheTreeWalk) {
    test::TestMachine machine;
    for (const char* path : {"D:\\w\\A\\A1\\A2", "D:\\w\\B\\B1", "D:\\w\\C\\C1"})
        machine.MakeDir(path);
    CliSession session;
    ASSERT_TRUE(session.Start(""));
    Instruction(session, ":read D:\\w");
    Instruction(session, ":abortat 2");
    Instruction(session, "*!Tree");
    std::string listing = Instruction(session, ":list");
    EXPECT_NE(listing.find("\tA\\A1\t"), std::string::npos) << listing;
    EXPECT_EQ(listing.find("\tA\\A1\\A2\t"), std::string::npos) << listing;
    EXPECT_NE(listing.find("\tC\t"), std::string::npos) << listing;
    EXPECT_EQ(listing.find("\tC\\C1\t"), std::string::npos) << listing;
}

// A name with a line break stays one line of the output list.
TEST(OutputInstruction, ControlCharactersShowAsPictures) {
    CliSession session;
    session.app().window.OutputList = {"one\ntwo\tthree", "plain"};
    EXPECT_EQ(Instruction(session, ":output"), "one\u240Atwo\u2409three\nplain\n");
}

} // namespace
} // namespace tarvex
