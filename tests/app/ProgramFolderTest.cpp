// The per-user program folder, as the real tarvex-cli makes it on its first start.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/TestMachine.h"

namespace tarvex {
namespace {

std::string Slurp(const std::string& host) {
    std::ifstream in(host, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs tarvex-cli on `input` with a home of its own under `root`: no TARVEX_HOME, the
// per-user folder in root/config, the home folder root/home, one drive C: on root.
std::string RunCli(const std::string& root, const std::string& input) {
    std::string script = root + "/input.txt";
    std::ofstream(script) << input;
    std::string command = "env -u TARVEX_HOME XDG_CONFIG_HOME='" + root + "/config' HOME='" + root +
                          "/home' TARVEX_DRIVES='C=" + root + "' '" + TARVEX_CLI_PATH + "' < '" +
                          script + "'";
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, got);
        ::pclose(pipe);
    }
    return output;
}

TEST(ProgramFolder, AFreshFolderIsSeededAndASecondStartKeepsTheUsersFiles) {
    test::TestMachine machine;
    const std::string root = machine.Root();
    std::filesystem::create_directories(root + "/home/work");
    const std::string folder = root + "/config/tarvex";
    const std::string shipped = Slurp(std::string(TARVEX_SHIPPED_DIR) + "/Tarvex.cfg");
    ASSERT_FALSE(shipped.empty());

    // First start: no error, both sides in the home folder, the shipped files in place.
    std::string first = RunCli(root, ":messages\n:list 0\n");
    EXPECT_EQ(first.rfind("path=C:\\home ", 0), 0u) << first;
    EXPECT_EQ(Slurp(folder + "/Tarvex.cfg"), shipped);
    for (const auto& entry : std::filesystem::directory_iterator(TARVEX_SHIPPED_DIR)) {
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_TRUE(std::filesystem::exists(folder + "/" + entry.path().filename().string()));
    }

    // The user's own configuration (left side in ~/work) survives the next start.
    std::string mine = shipped;
    mine.replace(mine.find("\r\n~\r\n"), 5, "\r\n~/work\r\n");
    std::ofstream(folder + "/Tarvex.cfg", std::ios::binary) << mine;
    std::string second = RunCli(root, ":messages\n:list 0\n");
    EXPECT_EQ(second.rfind("path=C:\\home\\work ", 0), 0u) << second;
    EXPECT_EQ(Slurp(folder + "/Tarvex.cfg"), mine);
}

} // namespace
} // namespace tarvex
