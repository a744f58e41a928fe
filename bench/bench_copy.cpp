// Copies a 1 GiB file and a tree of 20,000 small files through the core's copy engine
// (operation list, block copy with progress, metadata) and times `cp -r` on the same
// data in the same run, and `cp -r` keeping modes and times (the work the copy engine
// does). The order turns round from run to run, so the shared machine's noise falls on
// every side alike; each timed copy starts with the data of the one before written out,
// so none pays for another's write-back, and a warm-up copy comes first. Also reports
// the memory the copy took.
//
//   bench_copy [SMALL_FILES] [MEGABYTES] [RUNS]    (MEGABYTES 0: the small files only;
//                                                   RUNS a multiple of 3, 6 by default)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/App.h"
#include "headless/ScriptedUi.h"
#include "lister/Activation.h"
#include "lister/BufferRing.h"
#include "lister/DirectoryReader.h"
#include "lister/Display.h"
#include "lister/DriveList.h"
#include "operations/CopyCommands.h"
#include "platform/Drives.h"
#include "platform/Paths.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void MakeBigFile(const fs::path& file, int megabytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    std::vector<char> block(1 << 20);
    for (int m = 0; m < megabytes; ++m) {
        for (size_t i = 0; i < block.size(); i += 4096)
            block[i] = char(m + i);
        out.write(block.data(), std::streamsize(block.size()));
    }
}

void MakeTree(const fs::path& dir, int count) {
    for (int i = 0; i < count; ++i) {
        fs::path sub = dir / ("d" + std::to_string(i / 500));
        fs::create_directories(sub);
        std::ofstream(sub / ("file" + std::to_string(i) + ".txt")) << "small file " << i;
    }
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Bench {
    tarvex::ScriptedUi ui;
    tarvex::ManualClock clock;
    tarvex::App app{ui, clock};

    double Ours(const std::string& sourceDir, const std::string& name) {
        fs::remove_all(platform::ToHostPath("D:\\out").value());
        fs::create_directories(platform::ToHostPath("D:\\out").value());
        tarvex::ActivateSide(app, 1);
        tarvex::ReadDirectory(app, "D:\\out");
        tarvex::ActivateSide(app, 0);
        tarvex::ReadDirectory(app, sourceDir);
        for (tarvex::DirEntry& entry : app.Sides[0].Entries)
            entry.Selected = entry.Name == name;
        ::sync();
        auto start = Clock::now();
        tarvex::CopyCommand(app, tarvex::CopyKind::Copy);

        return std::chrono::duration<double>(Clock::now() - start).count();
    }
};

double Cp(const fs::path& source, const fs::path& out, const std::string& options) {
    fs::remove_all(out);
    fs::create_directories(out);
    std::string command = "cp -r " + options + " '" + source.string() + "' '" + out.string() + "/'";
    ::sync();
    auto start = Clock::now();
    if (std::system(command.c_str()) != 0)
        std::exit(1);

    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The three contenders, each writing into a folder of its own; which goes first, second
// and third turns round from run to run, because the place in the row is not the same on
// a busy disk. Ratios are of the medians, which one slow run does not move.
constexpr int kContenders = 3;
const char* const kCpOptions[kContenders] = {"", "", "--preserve=mode,timestamps"};

void Report(const char* what, const std::vector<double> (&times)[kContenders]) {
    std::printf("%s: tarvex %.3f s, cp -r %.3f s, keeping modes and times %.3f s (medians)\n"
                "  tarvex / cp -r %.2f (target at most 1.10); tarvex / cp -r keeping modes and "
                "times %.2f\n",
                what, Median(times[0]), Median(times[1]), Median(times[2]),
                Median(times[0]) / Median(times[1]), Median(times[0]) / Median(times[2]));
}

} // namespace

int main(int argc, char** argv) {
    const int smallFiles = argc > 1 ? std::atoi(argv[1]) : 20000;
    const int megabytes = argc > 2 ? std::atoi(argv[2]) : 1024;
    const int runs = argc > 3 ? std::atoi(argv[3]) : 6;
    fs::path root = fs::temp_directory_path() / "tarvex-bench-copy";
    if (megabytes > 0 && !fs::exists(root / "src" / "big.bin"))
        MakeBigFile(root / "src" / "big.bin", megabytes);
    if (!fs::exists(root / "src" / "tree"))
        MakeTree(root / "src" / "tree", smallFiles);

    platform::DriveMap map;
    map.Add({'D', root.string(), platform::DriveType::Fixed, "BENCH"});
    platform::InstallDriveMap(map);
    platform::SetMachineFolders(root.string(), root.string());
    Bench bench;
    tarvex::ReadDrives(bench.app);
    tarvex::CreateBufferRings(bench.app);

    // One untimed copy of the tree each first: the first reading of the source after it was
    // made, and the first growth of this process's heap, are not what is compared.
    bench.Ours("D:\\src", "tree");
    Cp(root / "src" / "tree", root / "cpout1", "");

    long before = ResidentKilobytes();
    std::vector<double> big[kContenders], tree[kContenders];
    auto time = [&](int contender, const std::string& name) {
        return contender == 0
                   ? bench.Ours("D:\\src", name)
                   : Cp(root / "src" / name, root / ("cpout" + std::to_string(contender)),
                        kCpOptions[contender]);
    };
    for (int run = 0; run < runs; ++run) {
        for (int place = 0; place < kContenders; ++place) {
            const int contender = (run + place) % kContenders;
            if (megabytes > 0)
                big[contender].push_back(time(contender, "big.bin"));
        }
        for (int place = 0; place < kContenders; ++place) {
            const int contender = (run + place) % kContenders;
            tree[contender].push_back(time(contender, "tree"));
        }
    }
    long after = ResidentKilobytes();
    if (megabytes > 0)
        Report("1 GiB file", big);
    Report("20,000 small files", tree);
    std::printf("memory: %.1f MB resident above the start\n", (after - before) / 1024.0);
    fs::remove_all(root / "out");
    fs::remove_all(root / "cpout1");
    fs::remove_all(root / "cpout2");
    return 0;
}
