#pragma once
// The drive list window of one side: drives with their names, the user-defined paths
// and "<Available Buffers>".
#include "core/Dialog.h"
#include <string>
#include <vector>

#include "core/App.h"

namespace tarvex {

class DriveListWindow : public Dialog {
public:
    DialogKind Kind() const override { return DialogKind::DriveList; }
    DriveListWindow(App& app, int side);
    App& AppOf() const { return app_; }

    int SideIndex() const { return side_; }
    std::string Caption() const;
    // One line per PathList entry (path and name), then "<Available Buffers>".
    std::vector<std::string> Lines() const;
    // The person chose line `index`; the window closes.
    void Choose(int index);
    void Cancel();
    bool Closed() const { return closed_; }

private:
    App& app_;
    int side_;
    bool closed_ = false;
};

// Alt+F1 / Alt+F2, the right double-click, "*!DriveChange", the parent step at a root.
void OpenDriveListWindow(App& app, int side);

} // namespace tarvex
