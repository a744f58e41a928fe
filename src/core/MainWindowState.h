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

    // Geometry in twips (15 to a pixel). While a configuration is read the height and
    // width are kept as the file's texts; the front end keeps Height, Width, Top and
    // Left up to date with the window.
    std::string HeightText = " 5000";
    std::string WidthText = " 5000";
    double Height = 5000;
    double Width = 5000;
    double Top = 0;
    double Left = 0;
    double SavedTop = 0;
    double SavedLeft = 0;
    int MiddleOffset = 0;

    bool CheckAlwaysOnTop = false;
    bool CheckAlwaysInBack = false;
    bool CheckModal = false; // "Copy in Multitasking"
    bool TimerEnabled = false;
};

} // namespace tarvex
