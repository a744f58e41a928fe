/*
 * Keeps the main window caption showing live memory and swap figures. ApplyTimerSetting turns the
 * timer on or off from TIMERDISABLED and resets the caption to the plain title. Each
 * StatusTimerTick rebuilds the caption from the global memory status and the swap file size, then
 * polls change notifications when they are on. FindSwapFileDir supplies the folder whose
 * win386.swp is measured.
 */
#include "session/StatusTimer.h"

#include <cstdlib>

#include "core/TextUtil.h"
#include "lister/ChangeNotification.h"
#include "lister/Display.h"
#include "platform/Files.h"
#include "platform/Memory.h"
#include "platform/Paths.h"

namespace tarvex {

void ApplyTimerSetting(App& app) {
    app.window.TimerEnabled = !app.options.On(Opt::TIMERDISABLED);
    app.window.Caption = app.settings.ProgramTitle;
    app.ui.Changed(ViewPart::Caption, -1);
}

void ApplyWindowSettings(App& app) {
    ApplyTimerSetting(app);
    app.ui.Changed(ViewPart::Font, -1);
    app.ui.Changed(ViewPart::Colors, -1);
}

std::string FindSwapFileDir() {
    const char* bootDir = std::getenv("winbootdir");
    std::string swapDir = bootDir ? bootDir : "";
    // Without winbootdir the result is empty and system.ini is not read.
    if (swapDir.empty())
        return swapDir;
    platform::LineReader reader(platform::JoinPath(swapDir, "system.ini"));
    bool inSection = false;
    std::string line;
    while (reader.Next(line)) {
        std::string upper = UpperCase(line);
        // 12 is the length of "PAGINGDRIVE=", so "PagingDrive=D:" yields "D:" in upper case. When
        // no such line is read, the result is the winbootdir folder itself.
        if (upper.rfind("PAGINGDRIVE=", 0) == 0)
            swapDir = upper.substr(12);
        // The scan stops at the first section header after [386ENH].
        if (inSection && !upper.empty() && upper[0] == '[')
            break;
        if (upper.rfind("[386ENH]", 0) == 0)
            inSection = true;
    }
    return swapDir;
}

void StatusTimerTick(App& app) {
    if (!app.window.TimerEnabled)
        return;
    platform::MemoryStatus memory = platform::GlobalMemoryStatus();
    auto swapSize = platform::FileSize(platform::JoinPath(app.settings.SwapFileDir, "win386.swp"));
    // A swap file that cannot be sized counts as 0 bytes.
    double swap = swapSize ? static_cast<double>(*swapSize) : 0;
    // A star right after the title marks a running command.
    app.window.Caption = app.settings.ProgramTitle + (app.CommandRunning ? "* Mem: " : "  Mem: ") +
                         FormatSize(app, static_cast<double>(memory.availablePhysical)) + " /" +
                         FormatSize(app, static_cast<double>(memory.totalPhysical)) +
                         " Swapfile: " + FormatSize(app, swap) + " /" +
                         FormatSize(app, static_cast<double>(memory.totalPageFile)) + " [" +
                         app.settings.SwapFileDir + "]";
    app.ui.Changed(ViewPart::Caption, -1);
    if (app.AutoNotificationState)
        PollChangeNotifications(app);
}

} // namespace tarvex
