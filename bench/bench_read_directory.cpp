// Reads a directory of 30,000 files through the core (search, 8.3 names, sorting,
// grouping, line building) and times `ls -l --full-time` on the same directory in the
// same run. Also reports the memory the listing takes.
//
//   bench_read_directory [FILES] [RUNS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/App.h"
#include "headless/ScriptedUi.h"
#include "lister/BufferRing.h"
#include "lister/DirectoryReader.h"
#include "lister/DriveList.h"
#include "platform/Drives.h"
#include "platform/Paths.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void MakeFiles(const fs::path& dir, int count) {
    fs::create_directories(dir);
    for (int i = 0; i < count; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "Document %05d of the big folder.txt", i);
        std::ofstream(dir / name) << i;
    }
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    int files = argc > 1 ? std::atoi(argv[1]) : 30000;
    int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    fs::path root = fs::temp_directory_path() / ("tarvex-bench-" + std::to_string(files));
    if (!fs::exists(root / "big"))
        MakeFiles(root / "big", files);

    platform::DriveMap map;
    map.Add({'D', root.string(), platform::DriveType::Fixed, "BENCH"});
    platform::InstallDriveMap(map);
    platform::SetMachineFolders(root.string(), root.string());

    tarvex::ScriptedUi ui;
    tarvex::ManualClock clock;
    tarvex::App app(ui, clock);
    tarvex::ReadDrives(app);
    tarvex::CreateBufferRings(app);
    app.ActiveSide = 0;

    malloc_trim(0);
    long before = ResidentKilobytes();
    size_t heapBefore = mallinfo2().uordblks;
    std::vector<double> ours;
    std::vector<double> ls;
    std::string lsCommand = "ls -l --full-time '" + (root / "big").string() + "' > /dev/null";
    for (int run = 0; run < runs; ++run) {
        auto start = Clock::now();
        tarvex::ReadDirectory(app, "D:\\big");
        ours.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        start = Clock::now();
        if (std::system(lsCommand.c_str()) != 0)
            return 1;
        ls.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    malloc_trim(0);
    long after = ResidentKilobytes();
    size_t heapAfter = mallinfo2().uordblks;

    double oursMedian = Median(ours);
    double lsMedian = Median(ls);
    std::printf("entries read:        %d\n", app.Sides[0].LastIndex + 1);
    std::printf("tarvex read (median): %.3f s\n", oursMedian);
    std::printf("ls -l --full-time:    %.3f s\n", lsMedian);
    std::printf("ratio:                %.2f (target at most 1.50)\n", oursMedian / lsMedian);
    std::printf("listing memory:       %.1f MB resident, %.1f MB of heap above the empty program "
                "(target under 40)\n",
                (after - before) / 1024.0, (heapAfter - heapBefore) / 1048576.0);
    return 0;
}
