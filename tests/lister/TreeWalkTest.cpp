// The tree walk on hostile directories: many subfolders, links looping back, a path
// deeper than the system's limit.
#include <gtest/gtest.h>

#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/FixedTexts.h"
#include "lister/DirectoryReader.h"
#include "lister/Tree.h"
#include "support/TestApp.h"

namespace tarvex::test {
namespace {

// Removes a tree of any depth (the standard library gives up past the path limit).
void RemoveTreeAt(int parent, const char* name) {
    // O_NOFOLLOW together with O_DIRECTORY makes this open fail on a link or a plain file. Such a
    // name is then removed by the unlinkat below instead of being entered. Working relative to
    // each open descriptor keeps every path handed to the kernel short, which is what lets this
    // reach past PATH_MAX.
    int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        DIR* dir = ::fdopendir(fd);
        // A null dir ends the loop at once, so a folder that cannot be listed is only tried for
        // removal.
        while (const dirent* entry = dir ? ::readdir(dir) : nullptr) {
            std::string child = entry->d_name;
            // Skipping "." and ".." keeps the recursion from climbing back to the parent or
            // looping on the folder itself.
            if (child != "." && child != "..")
                RemoveTreeAt(fd, child.c_str());
        }
        // closedir also closes fd, which dir owns after fdopendir. The folder has to be empty
        // before unlinkat with AT_REMOVEDIR can remove it.
        if (dir)
            ::closedir(dir);
        ::unlinkat(parent, name, AT_REMOVEDIR);
        return;
    }
    ::unlinkat(parent, name, 0);
}

// Expected names are relative to the listed folder, with "" for the folder itself and each parent
// before its children: the root, A and three B folders give five names.
TEST(TreeWalkTest, AFolderWithThreeSubfoldersListsEachOnce) {
    TestApp t;
    for (const char* name : {"B1", "B2", "B3"})
        t.machine.MakeDir(std::string("D:\\t\\A\\") + name);
    t.Read(0, "D:\\t");
    BuildTree(t.app);
    EXPECT_EQ(t.Names(0), (std::vector<std::string>{"", "A", "A\\B1", "A\\B2", "A\\B3"}));
}

// Both up and top lead back to D:\t and linkA leads to A. Each link appears once as an entry but
// is not followed, so the six names hold no second copy of A's contents.
TEST(TreeWalkTest, LinksAreListedButNeverWalked) {
    TestApp t;
    t.machine.MakeDir("D:\\t\\A\\B");
    ASSERT_EQ(::symlink("..", t.machine.Host("D:\\t\\A\\up").c_str()), 0);
    ASSERT_EQ(::symlink("../..", t.machine.Host("D:\\t\\A\\B\\top").c_str()), 0);
    ASSERT_EQ(::symlink("A", t.machine.Host("D:\\t\\linkA").c_str()), 0);
    t.Read(0, "D:\\t");
    BuildTree(t.app);
    EXPECT_EQ(t.Names(0),
              (std::vector<std::string>{"", "A", "A\\B", "A\\B\\top", "A\\up", "linkA"}));
}

TEST(TreeWalkTest, PathsLongerThanTheLimitAreWalkedAndEntered) {
    TestApp t;
    t.machine.MakeDir("D:\\deep");
    const std::string name(200, 'n');
    // Names are 200 characters long. With a PATH_MAX of 4096 this makes 23 levels, about 4600
    // characters below D:\deep, so the deepest host path is over the limit by several names.
    const int levels = PATH_MAX / 200 + 3;
    // Each level is made and opened relative to the previous descriptor. The old one is closed
    // once the next is open, so only one handle is held at a time.
    int fd = ::open(t.machine.Host("D:\\deep").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    for (int level = 0; level < levels; ++level) {
        ASSERT_EQ(::mkdirat(fd, name.c_str(), 0777), 0);
        int next = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        fd = next;
        ASSERT_GE(fd, 0);
    }
    ::close(::openat(fd, "bottom.txt", O_WRONLY | O_CREAT | O_CLOEXEC, 0666));
    ::close(fd);

    t.Read(0, "D:\\deep");
    BuildTree(t.app);
    std::vector<std::string> names = t.Names(0);
    // The root's "" plus one name per level, so the last name is the deepest folder's relative
    // path.
    ASSERT_EQ(names.size(), size_t(levels + 1));
    const std::string deepest = "D:\\deep\\" + names.back();
    EXPECT_GT(t.machine.Host(deepest).size(), size_t(PATH_MAX));

    // Reading the deepest folder directly shows that entering a folder also works past the limit.
    // It holds only the file made at the bottom.
    ReadDirectory(t.app, deepest);
    EXPECT_EQ(t.Names(0), std::vector<std::string>{"bottom.txt"});

    // Cleanup starts from a descriptor on the drive root so no call ever names the deep path
    // whole.
    int root = ::open(t.machine.Host("D:\\").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    RemoveTreeAt(root, "deep");
    ::close(root);
}

// Out of file handles deep down: the tree lists what it reached and says it is not
// complete.
TEST(TreeWalkTest, RunningOutOfHandlesIsSaidPlainly) {
    TestApp t;
    std::string path = "D:\\h";
    for (int level = 0; level < 40; ++level)
        path += "\\d";
    t.machine.MakeDir(path);
    t.Read(0, "D:\\h");
    // dup returns the lowest free descriptor number. Closing it again and setting the limit to
    // that number plus 12 leaves exactly 12 descriptors that can still be opened, far fewer than
    // the 40 levels.
    int highest = ::dup(0);
    ::close(highest);
    rlimit saved{};
    ::getrlimit(RLIMIT_NOFILE, &saved);
    rlimit low = saved;
    low.rlim_cur = rlim_t(highest + 12);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    // The limit is put back right after the walk, so the checks and teardown have descriptors
    // again.
    BuildTree(t.app);
    ::setrlimit(RLIMIT_NOFILE, &saved);
    // More than two names shows the walk got some way down. Fewer than 41 (the root plus 40
    // levels) shows it stopped short.
    EXPECT_GT(t.Names(0).size(), 2u);
    EXPECT_LT(t.Names(0).size(), 41u);
    ASSERT_EQ(t.ui.Messages().size(), 1u);
    EXPECT_EQ(t.ui.Messages()[0].text, std::string(fixed::kTreeTooDeep));
}

} // namespace
} // namespace tarvex::test
