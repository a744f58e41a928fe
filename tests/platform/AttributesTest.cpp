/*
 * Checks how DOS attribute bits map onto a TestMachine's host files. ReadOnly maps to the write
 * permission bits, and Hidden also comes from a leading dot. The bits are stored in a
 * "user.DOSATTRIB" extended attribute in Samba's text form, and reads by path and by directory
 * search must agree. Every write on the CD-ROM drive E: must fail with read_only_file_system, even
 * when E:'s folder is reached through another drive.
 */
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include "platform/Attributes.h"
#include "platform/DirectorySearch.h"
#include "platform/Drives.h"
#include "platform/FileTimes.h"
#include "platform/Files.h"
#include "support/TestMachine.h"

namespace platform {
namespace {

using tarvex::test::TestMachine;

// info starts zeroed, so a failed stat gives mode 0. Only the permission bits are returned.
mode_t ModeOf(const std::string& host) {
    struct stat info {};
    ::stat(host.c_str(), &info);
    return info.st_mode & 0777;
}

// Each case is set on top of what the previous one left. The "archive after read-only" case shows
// that a set replaces all the bits rather than adding to them. Set and get spell the path in
// different case.
TEST(Attributes, RoundTripThroughPermissionsAndTheExtendedAttribute) {
    TestMachine machine;
    machine.WriteFile("C:\\file.txt");
    struct Case {
        const char* name;
        uint32_t set;
        uint32_t reported;
    };
    const Case cases[] = {
        {"read-only", Attr::ReadOnly, Attr::ReadOnly},
        {"hidden and system", Attr::Hidden | Attr::System, Attr::Hidden | Attr::System},
        {"all four", Attr::ReadOnly | Attr::Hidden | Attr::System | Attr::Archive,
         Attr::ReadOnly | Attr::Hidden | Attr::System | Attr::Archive},
        {"archive after read-only", Attr::Archive, Attr::Archive},
        {"normal clears all", Attr::Normal, Attr::Normal},
        {"directory bit ignored", Attr::Directory | Attr::Hidden, Attr::Hidden},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(SetFileAttributes("C:\\FILE.TXT", c.set));
        EXPECT_EQ(GetFileAttributes("c:\\file.txt"), c.reported);
    }
}

// Setting ReadOnly on a 0666 file clears every write bit, giving 0444, but clearing it restores
// only the owner's bit, giving 0644. The reads show that only the owner's write bit counts: 0555
// is read-only, while 0266 has no owner read bit and is still Normal.
TEST(Attributes, ReadOnlyIsTheWritePermission) {
    TestMachine machine;
    machine.WriteFile("C:\\file.txt");
    const std::string host = machine.Host("C:\\file.txt");
    ::chmod(host.c_str(), 0666);
    ASSERT_FALSE(SetFileAttributes("C:\\file.txt", Attr::ReadOnly));
    EXPECT_EQ(ModeOf(host), 0444u);
    ASSERT_FALSE(SetFileAttributes("C:\\file.txt", Attr::Normal));
    EXPECT_EQ(ModeOf(host), 0644u); // the owner's write bit comes back
    ::chmod(host.c_str(), 0555);
    EXPECT_EQ(GetFileAttributes("C:\\file.txt"), Attr::ReadOnly);
    ::chmod(host.c_str(), 0266);
    EXPECT_EQ(GetFileAttributes("C:\\file.txt"), Attr::Normal);
}

TEST(Attributes, HiddenForDotNamesAndSambaFormsAreRead) {
    TestMachine machine;
    machine.WriteFile("C:\\.profile");
    machine.WriteFile("C:\\samba");
    machine.MakeDir("C:\\dir");
    EXPECT_EQ(GetFileAttributes("C:\\.profile"), Attr::Hidden);
    EXPECT_EQ(GetFileAttributes("C:\\dir"), Attr::Directory);
    // Samba's newer form: the text with its NUL, then a binary part.
    const char blob[] = "0x22\0\x03\x00\x03\x00\x00\x00";
    // Using sizeof blob - 1 drops only the array's final terminator, so the stored value keeps the
    // embedded NUL and the binary part. The expected bits come from the text before the NUL.
    ASSERT_EQ(
        ::setxattr(machine.Host("C:\\samba").c_str(), "user.DOSATTRIB", blob, sizeof blob - 1, 0),
        0);
    EXPECT_EQ(GetFileAttributes("C:\\samba"), Attr::Hidden | Attr::Archive);
    // A missing file gives nullopt, not zero bits.
    EXPECT_EQ(GetFileAttributes("C:\\nothere"), std::nullopt);
}

// The directory search reads the stored bits relative to the open directory; every form
// must give what the read by path gives.
TEST(Attributes, DirectorySearchReadsTheSameBitsAsThePath) {
    TestMachine machine;
    struct Case {
        const char* name;
        std::string value; // empty: no attribute stored
    };
    // Each value must give the same bits through the search as through GetFileAttributes. The
    // values are no attribute, bare text with its NUL, the Samba form with a binary tail, over a
    // thousand bytes that start with text, an upper-case prefix, and text that is no number.
    const Case cases[] = {
        {"none", ""},
        {"hidden", std::string("0x2\0", 4)},
        {"samba blob", std::string("0x22\0\x03\x00\x03\x00\x00\x00", 12)},
        {"longer than the first buffer", "0x24" + std::string(1000, ' ')},
        {"upper case", "0X20"},
        {"garbage", "hello"},
    };
    for (const Case& c : cases) {
        std::string drivePath = std::string("C:\\f\\") + c.name;
        machine.WriteFile(drivePath);
        // The "none" file is created but gets no attribute.
        if (c.value.empty())
            continue;
        int stored = ::setxattr(machine.Host(drivePath).c_str(), "user.DOSATTRIB", c.value.data(),
                                c.value.size(), 0);
        ASSERT_EQ(stored, 0);
    }
    ::symlink(machine.Host("C:\\f\\hidden").c_str(), machine.Host("C:\\f\\link").c_str());
    std::vector<FindData> found = FindFiles("C:\\f\\*.*");
    // The listing holds the six files plus the symbolic link. The link points at "hidden" and
    // reports its Hidden bit, so the search follows links when it reads the stored bits.
    ASSERT_EQ(found.size(), std::size(cases) + 1);
    for (const FindData& data : found) {
        SCOPED_TRACE(data.name);
        EXPECT_EQ(std::optional<uint32_t>(data.attributes),
                  GetFileAttributes("C:\\f\\" + data.name));
        if (data.name == "link" || data.name == "hidden") {
            EXPECT_EQ(data.attributes, Attr::Hidden);
        } else if (data.name == "longer than the first buffer") {
            EXPECT_EQ(data.attributes, Attr::System | Attr::Archive);
        }
    }
}

// The bits are stored as hexadecimal text with a trailing NUL, five bytes in this case.
TEST(Attributes, StoredAsSambaText) {
    TestMachine machine;
    machine.WriteFile("C:\\file");
    ASSERT_FALSE(SetFileAttributes("C:\\file", Attr::Hidden | Attr::Archive));
    char value[16] = {};
    ssize_t length =
        ::getxattr(machine.Host("C:\\file").c_str(), "user.DOSATTRIB", value, sizeof value);
    // getxattr returns -1 on failure, and clamping the length to 0 stops the size_t conversion
    // from wrapping.
    EXPECT_EQ(std::string(value, size_t(std::max<ssize_t>(length, 0))), std::string("0x22\0", 5));
}

TEST(Attributes, CdromRefusesEveryWrite) {
    TestMachine machine;
    machine.WriteFile("E:\\file.txt", "data");
    machine.MakeDir("E:\\dir");
    // Each lambda returns its call's error_code so one loop can check them all. "move in" fails
    // because its destination is on E:, even though the source is on C:.
    const std::pair<const char*, std::function<std::error_code()>> writes[] = {
        {"attributes", [] { return SetFileAttributes("E:\\file.txt", Attr::Hidden); }},
        {"times",
         [] {
             // FileTimes runs creation, last access, last write.
             return SetFileTimes("E:\\file.txt", {0, 1, 1});
         }},
        {"label", [] { return SetVolumeLabel("E:\\", "NEW"); }},
        {"create directory", [] { return CreateDirectory("E:\\new"); }},
        {"remove directory", [] { return RemoveDirectory("E:\\dir"); }},
        {"delete", [] { return DeleteFile("E:\\file.txt"); }},
        {"move out", [] { return MoveFile("E:\\file.txt", "C:\\file.txt"); }},
        {"move in", [] { return MoveFile("C:\\Tarvex", "E:\\Tarvex"); }},
        {"atomic write", [] { return WriteFileAtomic("E:\\file.txt", "x"); }},
        {"open for writing",
         [] {
             std::error_code error;
             File::Open("E:\\file.txt", OpenMode::Append, error);
             return error;
         }},
    };
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        EXPECT_EQ(write(), std::errc::read_only_file_system);
    }
    // After the refusals nothing on E: has changed, and reads still work.
    EXPECT_EQ(machine.ReadFile("E:\\file.txt"), "data");
    EXPECT_TRUE(machine.Exists("E:\\dir"));
    EXPECT_EQ(GetFileAttributes("E:\\file.txt"), Attr::Normal);
    EXPECT_EQ(ReadWholeFile("E:\\file.txt"), "data"); // reading is fine
}

// M's root is the machine root, so M:\e and M:\d reach the folders behind E: and D:. The refusal
// follows the folder reached, not the drive letter used, and the D: side stays writable.
TEST(Attributes, CdromStaysReadOnlyThroughADriveThatHoldsIt) {
    TestMachine machine;
    machine.WriteFile("E:\\file.txt", "data");
    CurrentDriveMap().Add({'M', machine.Root(), DriveType::Fixed, ""});
    EXPECT_EQ(DeleteFile("M:\\e\\file.txt"), std::errc::read_only_file_system);
    EXPECT_EQ(WriteFileAtomic("M:\\e\\new.txt", "x"), std::errc::read_only_file_system);
    EXPECT_FALSE(WriteFileAtomic("M:\\d\\new.txt", "x"));
    EXPECT_TRUE(machine.Exists("E:\\file.txt"));
}

} // namespace
} // namespace platform
