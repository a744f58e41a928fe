// How long the window takes to show a big folder, against the core's read of it, in
// one process (run it with QT_QPA_PLATFORM=offscreen where there is no display):
//
//   bench_gui_read DIR [RUNS]
//
// Each run reads DIR once headless (the core's read time) and once into the window,
// counting until the rows and status line are painted. CPU time of the process, medians.
#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "QtUi.h"
#include "TarvexWindow.h"
#include "headless/ScriptedUi.h"
#include "core/App.h"
#include "lister/BufferRing.h"
#include "lister/DirectoryReader.h"
#include "lister/DriveList.h"
#include "platform/Drives.h"
#include "platform/Paths.h"

namespace fs = std::filesystem;

namespace {

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void Prepare(tarvex::App& app) {
    tarvex::ReadDrives(app);
    tarvex::CreateBufferRings(app);
    app.ActiveSide = 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_gui_read DIR [RUNS]\n");
        return 2;
    }
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    fs::path dir = fs::absolute(argv[1]);
    int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    platform::DriveMap map;
    map.Add({'D', dir.parent_path().string(), platform::DriveType::Fixed, "BENCH"});
    platform::InstallDriveMap(map);
    platform::SetMachineFolders(dir.parent_path().string(), dir.parent_path().string());
    std::string path = "D:\\" + dir.filename().string();

    tarvex::ScriptedUi headlessUi;
    tarvex::ManualClock headlessClock;
    tarvex::App headless(headlessUi, headlessClock);
    Prepare(headless);

    QtUi ui;
    tarvex::SystemClock clock;
    tarvex::App app(ui, clock);
    TarvexWindow window(app);
    ui.setWindow(&window);
    Prepare(app);
    window.resize(1200, 800);
    window.show();
    QApplication::processEvents();
    window.updateVisibleAreas();

    std::vector<double> core;
    std::vector<double> shown;
    for (int run = 0; run < runs; ++run) {
        double start = CpuSeconds();
        tarvex::ReadDirectory(headless, path);
        core.push_back(CpuSeconds() - start);

        start = CpuSeconds();
        tarvex::ReadDirectory(app, path);
        window.refreshAll();
        window.repaint();
        QApplication::processEvents();
        shown.push_back(CpuSeconds() - start);
    }
    std::printf("entries:                 %d\n", app.Sides[0].LastIndex + 1);
    std::printf("core read (CPU, median): %.1f ms\n", Median(core) * 1000.0);
    std::printf("shown in the window:     %.1f ms\n", Median(shown) * 1000.0);
    std::printf("ratio:                   %.2f (goal at most 1.2)\n", Median(shown) / Median(core));
    return 0;
}
