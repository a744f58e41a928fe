#include "commands/ScriptWait.h"

#include "platform/Attributes.h"
#include "platform/Paths.h"
#include "platform/Programs.h"

namespace tarvex {

namespace {

constexpr int kCaptionText = 214; // "Force Return"
constexpr int kButtonText = 215;  // "&Reactivate Tarvex"

} // namespace

bool ScriptEnded(const std::string& indicator) {
    std::optional<uint32_t> attributes = platform::GetFileAttributes(indicator);
    return !attributes || (*attributes & platform::Attr::Hidden) == 0;
}

ScriptWaitWindow::ScriptWaitWindow(App& app, std::string script, std::string indicator,
                                   platform::WindowStyle style, ScriptWaiting waiting)
    : script_(std::move(script)), indicator_(std::move(indicator)), style_(style),
      waiting_(waiting), caption_(app.Text(kCaptionText)), buttonCaption_(app.Text(kButtonText)) {}

void ScriptWaitWindow::Start() {
    std::string host = platform::ToHostPath(script_).value_or(script_);
    started_ = platform::StartBatchRunner(host, style_, &runner_);
    if (started_ == platform::ConsoleStart::Failed) {
        // Un-hidden, the next cleanup removes the files of the script that never ran.
        platform::SetFileAttributes(indicator_, platform::Attr::Normal);
        closed_ = true;
        return;
    }
    if (waiting_ == ScriptWaiting::No)
        closed_ = true;
}

void ScriptWaitWindow::Poll() {
    // A runner that ended without reaching the script's last line (killed, or the
    // script stopped it) never un-hides the indicator: its end ends the wait too.
    bool runnerGone = runner_ > 0 && !platform::ProgramRunning(runner_);
    if (ScriptEnded(indicator_) || runnerGone)
        closed_ = true;
}

} // namespace tarvex
