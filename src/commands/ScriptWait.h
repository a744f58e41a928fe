#pragma once
// The waiting window ("Force Return"): it starts a console script and, when asked to
// wait, looks at the script's indicator file every 2.5 seconds until the script's last
// line has un-hidden it, the file is gone, or the person presses "&Reactivate Tarvex".
#include <string>

#include "core/App.h"
#include "core/Dialog.h"
#include "platform/Console.h"

namespace tarvex {

enum class ScriptWaiting { No, Yes };

class ScriptWaitWindow : public Dialog {
public:
    static constexpr int kPollMilliseconds = 2500;
    static constexpr double kHeightTwips = 1155;

    ScriptWaitWindow(App& app, std::string script, std::string indicator,
                     platform::WindowStyle style, ScriptWaiting waiting);
    DialogKind Kind() const override { return DialogKind::ScriptWait; }

    const std::string& Caption() const { return caption_; }
    const std::string& ButtonCaption() const { return buttonCaption_; }
    const std::string& Script() const { return script_; }

    // The front end calls this once when the window is shown: starts the script. When
    // the start failed or nobody waits, the window is closed afterwards.
    void Start();
    // One look at the indicator; closes the window when the script has ended.
    void Poll();
    // The window's button.
    void ForceReturn() { closed_ = true; }

    bool Closed() const { return closed_; }
    platform::ConsoleStart Started() const { return started_; }

private:
    std::string script_;
    std::string indicator_;
    platform::WindowStyle style_;
    ScriptWaiting waiting_;
    std::string caption_;
    std::string buttonCaption_;
    platform::ConsoleStart started_ = platform::ConsoleStart::Failed;
    int runner_ = 0; // the runner's process when it runs without a window
    bool closed_ = false;
};

// Whether the script of this indicator has ended (the file is no longer hidden, or gone).
bool ScriptEnded(const std::string& indicator);

} // namespace tarvex
