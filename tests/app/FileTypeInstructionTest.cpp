#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cli/CliSession.h"

namespace tarvex {
namespace {

std::string Instruction(CliSession& session, const std::string& line) {
    std::ostringstream out;
    std::ostringstream err;
    session.Execute(line, out, err);
    EXPECT_EQ(err.str(), "");
    return out.str();
}

TEST(FileTypeInstruction, PrintsTheTableWithTheFiveActions) {
    CliSession session;
    EXPECT_EQ(Instruction(session, ":filetypes"),
              ".TXT: Textfiles\tc:\\windows\\notepad.exe\t\t\t\t\n"
              ".BAT: Batchfiles\t<Executable>\t\t\t\t\n");
    FileTypeDef type;
    type.Key = "*!D";
    type.Text = "*!D: folders";
    type.Actions = {"", "*!Tree", "", "", "<CPBackup Dir>"};
    session.app().fileTypes.Types = {type};
    EXPECT_EQ(Instruction(session, ":filetypes"), "*!D: folders\t\t*!Tree\t\t\t<CPBackup Dir>\n");
}

} // namespace
} // namespace tarvex
