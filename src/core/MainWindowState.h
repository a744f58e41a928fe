#pragma once
// What the main window itself shows apart from the listers.
#include <string>
#include <vector>

namespace tarvex {

struct MainWindowState {
    std::string Caption;
    std::string StatusLine;
    std::string SideCopyCaption = "<";

    // The output list (`List`): results, buffers, scripts, quick view.
    std::vector<std::string> OutputList;
    bool OutputVisible = false;
    bool OutputShowsBuffers = false;
    int OutputSide = 0; // the side whose buffers the list shows

    // Geometry in twips, as the configuration file carries it.
    std::string HeightText = " 5000";
    std::string WidthText = " 5000";
    double SavedTop = 0;
    double SavedLeft = 0;
    int MiddleOffset = 0;

    bool CheckAlwaysOnTop = false;
    bool CheckAlwaysInBack = false;
    bool CheckModal = false; // "Copy in Multitasking"
    bool TimerEnabled = false;
};

} // namespace tarvex
