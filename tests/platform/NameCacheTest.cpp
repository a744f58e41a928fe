// Names are looked up in a cache of folder contents; whatever changes a folder, through
// the program or beside it, the next look-up must see the folder as it is now.
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "support/TestMachine.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using tarvex::test::TestMachine;

struct Change {
    const char* name;
    const char* primed; // looked up before the change, so the folder is cached
    std::function<void(const TestMachine&)> change;
    const char* lookedUp;
    const char* expected; // drive form as laid out on the machine
};

void MakeHere(std::string_view drivePath) {
    std::error_code error;
    File file = File::Open(drivePath, OpenMode::CreateNew, error);
    ASSERT_FALSE(error) << error.message();
}

const Change kChanges[] = {
    {"file made here", "C:\\dst\\NEW.TXT", [](auto&) { MakeHere("C:\\dst\\new.txt"); },
     "C:\\dst\\NEW.TXT", "C:\\dst\\new.txt"},
    {"folder made here", "C:\\dst\\NEW",
     [](auto&) { ASSERT_FALSE(CreateDirectory("C:\\dst\\new")); }, "C:\\dst\\NEW", "C:\\dst\\new"},
    {"alias of a name made here", "C:\\dst\\LONGFI~1.TXT",
     [](auto&) { MakeHere("C:\\dst\\Long file name.txt"); }, "C:\\dst\\LONGFI~1.TXT",
     "C:\\dst\\Long file name.txt"},
    {"file made beside", "C:\\dst\\NEW.TXT",
     [](const TestMachine& m) { m.WriteFile("C:\\dst\\new.txt"); }, "C:\\dst\\NEW.TXT",
     "C:\\dst\\new.txt"},
    {"removed here", "C:\\dst\\KEEP.TXT",
     [](auto&) { ASSERT_FALSE(DeleteFile("C:\\dst\\keep.txt")); }, "C:\\dst\\KEEP.TXT",
     "C:\\dst\\KEEP.TXT"},
    {"removed beside", "C:\\dst\\KEEP.TXT",
     [](const TestMachine& m) { fs::remove(m.Host("C:\\dst\\Keep.txt")); }, "C:\\dst\\KEEP.TXT",
     "C:\\dst\\KEEP.TXT"},
    {"renamed beside", "C:\\dst\\KEEP.TXT",
     [](const TestMachine& m) {
         fs::rename(m.Host("C:\\dst\\Keep.txt"), m.Host("C:\\dst\\kEEP.txt"));
     },
     "C:\\dst\\KEEP.TXT", "C:\\dst\\kEEP.txt"},
    {"earlier name in byte order made beside", "C:\\dst\\KEEP.TXT",
     [](const TestMachine& m) { m.WriteFile("C:\\dst\\KEEP.txt"); }, "C:\\dst\\keep.TXT",
     "C:\\dst\\KEEP.txt"},
    {"folder replaced beside", "C:\\dst\\KEEP.TXT",
     [](const TestMachine& m) {
         fs::rename(m.Host("C:\\dst"), m.Host("C:\\old"));
         m.WriteFile("C:\\dst\\keep.TXT");
     },
     "C:\\dst\\KEEP.TXT", "C:\\dst\\keep.TXT"},
};

TEST(NameCache, LookUpsFollowEveryChangeOfTheFolder) {
    for (const Change& c : kChanges) {
        SCOPED_TRACE(c.name);
        TestMachine machine;
        machine.WriteFile("C:\\dst\\Keep.txt");
        EXPECT_TRUE(ToHostPath(c.primed).has_value());
        c.change(machine);
        EXPECT_EQ(ToHostPath(c.lookedUp), machine.Host(c.expected));
    }
}

TEST(NameCache, ManyNewNamesInOneFolder) {
    TestMachine machine;
    machine.MakeDir("C:\\dst");
    for (int i = 0; i < 300; ++i) {
        const std::string name = "C:\\dst\\File" + std::to_string(i) + ".txt";
        ASSERT_EQ(ToHostPath(name), machine.Host(name));
        MakeHere(name);
        // Every name made so far is found in any case.
        const std::string upper = "C:\\DST\\FILE" + std::to_string(i / 2) + ".TXT";
        ASSERT_EQ(ToHostPath(upper),
                  machine.Host("C:\\dst\\File" + std::to_string(i / 2) + ".txt"));
    }
}

} // namespace
} // namespace platform
