// Reading big directories through the core (search, 8.3 names, sorting, grouping, the
// shown rows), in forms meant to be timed as whole processes side by side with
// `ls -l --full-time DIR` and with bench_floor DIR:
//
//   bench_read_directory make N DIR     makes DIR with N mixed entries (once)
//   bench_read_directory read DIR       one read of DIR, then exit
//   bench_read_directory memory DIR     memory figures: one read, a kept listing, a full
//                                       buffer ring on both sides, after clearing it
//   bench_read_directory resort DIR     re-sorting by name and by extension (in-process)
//   bench_read_directory [N [RUNS]]     the old in-process comparison with ls (default
//                                       30,000 files)
//
// The mixed folder: 3 % folders, a quarter valid 8.3 names, UTF-8 names, dot files, long
// names with shared beginnings (colliding aliases), sizes up to a few megabytes (sparse),
// one entry in 40 with stored DOS attributes.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

#include "core/App.h"
#include "headless/ScriptedUi.h"
#include "lister/BufferRing.h"
#include "lister/DirectoryReader.h"
#include "lister/DriveList.h"
#include "lister/SortOrderDialog.h"
#include "platform/Drives.h"
#include "platform/Paths.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

std::string MixedName(int i) {
    char name[96];
    if (i % 33 == 0)
        std::snprintf(name, sizeof name, "Folder %05d with a long name", i);
    else if (i % 4 == 1)
        std::snprintf(name, sizeof name, i % 8 == 1 ? "F%05d.TXT" : "d%06d.c", i);
    else if (i % 16 == 2)
        std::snprintf(name, sizeof name, ".config-%05d", i);
    else if (i % 4 == 2)
        std::snprintf(name, sizeof name,
                      i % 8 == 2 ? "Übersicht für März %05d.ods" : "資料 %05d.doc", i);
    else if (i % 4 == 3)
        std::snprintf(name, sizeof name, "Document %05d of the big folder.txt", i);
    else
        std::snprintf(name, sizeof name, "photo_%05d.jpeg", i);
    return name;
}

int Make(int count, const fs::path& dir) {
    fs::create_directories(dir);
    for (int i = 0; i < count; ++i) {
        std::string path = (dir / MixedName(i)).string();
        if (i % 33 == 0) {
            ::mkdir(path.c_str(), 0755);
        } else {
            int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (fd < 0)
                return 1;
            if (::ftruncate(fd, (i * 7919L) % 5000000) != 0)
                return 1;
            ::close(fd);
        }
        if (i % 40 == 5)
            ::setxattr(path.c_str(), "user.DOSATTRIB", "0x20", 5, 0);
    }
    return 0;
}

struct Session {
    tarvex::ScriptedUi ui;
    tarvex::ManualClock clock;
    tarvex::App app{ui, clock};

    explicit Session(const fs::path& dir) {
        platform::DriveMap map;
        map.Add({'D', dir.parent_path().string(), platform::DriveType::Fixed, "BENCH"});
        platform::InstallDriveMap(map);
        platform::SetMachineFolders(dir.parent_path().string(), dir.parent_path().string());
        tarvex::ReadDrives(app);
        tarvex::CreateBufferRings(app);
        app.ActiveSide = 0;
    }
    std::string DrivePath(const fs::path& dir) const { return "D:\\" + dir.filename().string(); }
};

long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long PeakKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return 0;
}

// Lets the next peak be measured from here.
void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

double Megabytes(long kilobytes) {
    return kilobytes / 1024.0;
}

int Read(const fs::path& dir) {
    Session s(dir);
    tarvex::ReadDirectory(s.app, s.DrivePath(dir));
    std::printf("%d entries\n", s.app.Sides[0].LastIndex + 1);
    return 0;
}

int Memory(const fs::path& dir) {
    Session s(dir);
    malloc_trim(0);
    long start = ResidentKilobytes();
    ResetPeak();
    tarvex::ReadDirectory(s.app, s.DrivePath(dir));
    long readPeak = PeakKilobytes();
    malloc_trim(0);
    long kept = ResidentKilobytes();
    int entries = s.app.Sides[0].LastIndex + 1;
    // A full ring: every slot of both sides stores the folder, read anew each time.
    for (int side = 0; side < 2; ++side) {
        s.app.ActiveSide = side;
        for (int k = 0; k <= s.app.settings.BufferCount; ++k) {
            tarvex::ReadDirectory(s.app, s.DrivePath(dir));
            tarvex::StoreListing(s.app);
        }
    }
    malloc_trim(0);
    long ring = ResidentKilobytes();
    tarvex::ClearBuffers(s.app);
    long cleared = ResidentKilobytes();
    std::printf("entries:                      %d\n", entries);
    std::printf("peak of one read:             %.1f MB above the start (%.0f bytes per entry)\n",
                Megabytes(readPeak - start), (readPeak - start) * 1024.0 / entries);
    std::printf("kept listing:                 %.1f MB (%.0f bytes per entry)\n",
                Megabytes(kept - start), (kept - start) * 1024.0 / entries);
    std::printf("full ring, both sides:        %.1f MB above the start (%d stores a side)\n",
                Megabytes(ring - start), s.app.settings.BufferCount + 1);
    std::printf("after clearing the buffers:   %.1f MB above the start\n",
                Megabytes(cleared - start));
    return 0;
}

// The machine may be shared: the process's own CPU time, not the wall clock.
double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

int Resort(const fs::path& dir) {
    Session s(dir);
    tarvex::Side& side = s.app.Sides[0];
    side.SortMethod = tarvex::SortByName;
    tarvex::ReadDirectory(s.app, s.DrivePath(dir));
    const int methods[] = {tarvex::SortByExtension, tarvex::SortByName, tarvex::SortBySize,
                           tarvex::SortByDate};
    for (int method : methods) {
        std::vector<double> times;
        for (int run = 0; run < 5; ++run) {
            // Start each run from another order, as a user switching orders would.
            side.SortMethod =
                method == tarvex::SortByDate ? tarvex::SortBySize : tarvex::SortByDate;
            tarvex::ResortListing(s.app);
            side.SortMethod = method;
            double start = CpuSeconds();
            tarvex::ResortListing(s.app);
            times.push_back(CpuSeconds() - start);
        }
        std::sort(times.begin(), times.end());
        std::printf("re-sort by method %d: CPU time median %.1f ms, least %.1f ms (%d entries)\n",
                    method, times[2] * 1000.0, times[0] * 1000.0, side.LastIndex + 1);
    }
    return 0;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int InProcess(int files, int runs) {
    fs::path dir = fs::temp_directory_path() / ("tarvex-bench-" + std::to_string(files)) / "mixed";
    if (!fs::exists(dir) && Make(files, dir) != 0)
        return 1;
    Session s(dir);
    std::vector<double> ours;
    std::vector<double> ls;
    std::string lsCommand = "ls -l --full-time '" + dir.string() + "' > /dev/null";
    for (int run = 0; run < runs; ++run) {
        auto start = Clock::now();
        tarvex::ReadDirectory(s.app, s.DrivePath(dir));
        ours.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        start = Clock::now();
        if (std::system(lsCommand.c_str()) != 0)
            return 1;
        ls.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    std::printf("entries read:         %d\n", s.app.Sides[0].LastIndex + 1);
    std::printf("tarvex read (median): %.3f s\n", Median(ours));
    std::printf("ls -l --full-time:    %.3f s\n", Median(ls));
    std::printf("ratio:                %.2f (wall time, ls started through a shell)\n",
                Median(ours) / Median(ls));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "make" && argc == 4)
        return Make(std::atoi(argv[2]), argv[3]);
    if (mode == "read" && argc == 3)
        return Read(argv[2]);
    if (mode == "memory" && argc == 3)
        return Memory(argv[2]);
    if (mode == "resort" && argc == 3)
        return Resort(argv[2]);
    if (argc <= 3 && (mode.empty() || std::isdigit(static_cast<unsigned char>(mode[0]))))
        return InProcess(argc > 1 ? std::atoi(argv[1]) : 30000, argc > 2 ? std::atoi(argv[2]) : 5);
    std::fprintf(stderr, "usage: see the head of bench_read_directory.cpp\n");
    return 2;
}
