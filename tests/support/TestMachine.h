#pragma once
// A small machine of its own for every test: drives mapped to fresh temporary folders,
// a program folder and a temp folder. Removed when the test passed, kept (and its path
// printed) when it failed.
//
//   C:  fixed,  label SYSTEM   <root>/c      program folder C:\Tarvex, temp folder C:\Temp
//   D:  fixed,  label DATA     <root>/d
//   E:  cdrom,  label TESTCD   <root>/e      (read-only for the program)
#include <string>
#include <string_view>

namespace tarvex::test {

class TestMachine {
public:
    TestMachine();
    ~TestMachine();
    TestMachine(const TestMachine&) = delete;
    TestMachine& operator=(const TestMachine&) = delete;

    // Host folder holding the whole machine.
    const std::string& Root() const { return root_; }
    // Host path of a drive-form path (no resolution: names are taken as written).
    std::string Host(std::string_view drivePath) const;

    // Creates a file (and its missing parent folders) with the given contents.
    void WriteFile(std::string_view drivePath, std::string_view contents = "") const;
    void MakeDir(std::string_view drivePath) const;
    std::string ReadFile(std::string_view drivePath) const;
    bool Exists(std::string_view drivePath) const;

private:
    std::string root_;
};

} // namespace tarvex::test
