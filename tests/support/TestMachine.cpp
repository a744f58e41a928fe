/*
 * Builds a throwaway machine under /tmp: a mkdtemp folder holding one subfolder per drive, a drive
 * map installed in the platform layer, and program and temp folders registered there. Host turns
 * drive-form paths into host paths, and every file helper goes through it. The destructor
 * uninstalls the map first, then removes the tree only when the test passed.
 */
#include "support/TestMachine.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>

#include "platform/Drives.h"
#include "platform/Paths.h"

namespace tarvex::test {
namespace {

namespace fs = std::filesystem;

struct DriveLayout {
    char letter;
    platform::DriveType type;
    const char* label;
};

constexpr DriveLayout drives[] = {
    {'C', platform::DriveType::Fixed, "SYSTEM"},
    {'D', platform::DriveType::Fixed, "DATA"},
    {'E', platform::DriveType::Cdrom, "TESTCD"},
};

// Lowers an upper-case letter by offset: 'D' gives root + "/d".
std::string DriveFolder(const std::string& root, char letter) {
    return root + "/" + char(letter - 'A' + 'a');
}

// Gives the owner write access everywhere so that read-only entries made by a test do
// not stop the removal.
void MakeRemovable(const fs::path& root) {
    // Errors are collected and not reported; iteration stops at the first one. Symlinks are
    // skipped so their targets keep their permissions.
    std::error_code error;
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, error);
    for (auto it = fs::recursive_directory_iterator(root, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_symlink())
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
    }
}

} // namespace

TestMachine::TestMachine() {
    // mkdtemp replaces the XXXXXX in place, so the pattern must be a writable array; on failure
    // root_ stays empty, which the destructor checks.
    char pattern[] = "/tmp/tarvex-test-XXXXXX";
    if (!::mkdtemp(pattern)) {
        ADD_FAILURE() << "cannot create a temporary machine under /tmp";
        return;
    }
    root_ = pattern;
    platform::DriveMap map;
    for (const DriveLayout& drive : drives) {
        // "C:" maps to <root>/c, so this creates each drive's folder.
        MakeDir(std::string{drive.letter, ':'});
        map.Add({drive.letter, DriveFolder(root_, drive.letter), drive.type, drive.label});
    }
    platform::InstallDriveMap(std::move(map));
    MakeDir("C:\\Tarvex");
    MakeDir("C:\\Temp");
    platform::SetMachineFolders(Host("C:\\Tarvex"), Host("C:\\Temp"));
}

TestMachine::~TestMachine() {
    // No later test may reach into this machine's folders through a stale map.
    platform::InstallDriveMap(platform::DriveMap());
    if (root_.empty())
        return;
    if (::testing::Test::HasFailure()) {
        std::cerr << "Test machine kept for a look: " << root_ << "\n";
        return;
    }
    MakeRemovable(root_);
    std::error_code error;
    fs::remove_all(root_, error);
}

// A path without a letter and colon gives "". The letter is upper-cased and the rest split on
// either slash, with empty pieces dropped: "d:\w\\sub/" gives <root>/d/w/sub. "." and ".." are
// kept as written.
std::string TestMachine::Host(std::string_view drivePath) const {
    if (drivePath.size() < 2 || drivePath[1] != ':')
        return {};
    char letter = char(std::toupper(static_cast<unsigned char>(drivePath[0])));
    std::string host = DriveFolder(root_, letter);
    std::string_view rest = drivePath.substr(2);
    size_t start = 0;
    while (start < rest.size()) {
        size_t end = rest.find_first_of("\\/", start);
        if (end == std::string_view::npos)
            end = rest.size();
        if (end > start)
            host.append("/").append(rest.substr(start, end - start));
        start = end + 1;
    }
    return host;
}

void TestMachine::WriteFile(std::string_view drivePath, std::string_view contents) const {
    fs::path host = Host(drivePath);
    std::error_code error;
    // An error making the parents is not reported here; it shows up when the stream fails.
    fs::create_directories(host.parent_path(), error);
    std::ofstream out(host, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), std::streamsize(contents.size()));
    if (!out)
        ADD_FAILURE() << "cannot write " << host;
}

void TestMachine::MakeDir(std::string_view drivePath) const {
    std::error_code error;
    fs::create_directories(Host(drivePath), error);
    if (error)
        ADD_FAILURE() << "cannot make " << Host(drivePath) << ": " << error.message();
}

std::string TestMachine::ReadFile(std::string_view drivePath) const {
    // A missing file yields an empty string.
    std::ifstream in(Host(drivePath), std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

bool TestMachine::Exists(std::string_view drivePath) const {
    std::error_code error;
    // symlink_status makes a dangling link count as existing; any error gives false.
    return fs::symlink_status(Host(drivePath), error).type() != fs::file_type::not_found && !error;
}

} // namespace tarvex::test
