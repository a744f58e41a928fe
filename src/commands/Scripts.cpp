/*
 * Creates numbered console scripts in TempDir and runs them through the waiting window.
 * NewScriptName first clears out finished scripts, then reserves a base name by creating its
 * hidden indicator and opening the script file. RunSingleScript writes the lines and the indicator
 * line, closes the file and hands both paths to RunScript. The hidden attribute is the shared
 * state: RemoveFinishedScripts deletes only un-hidden indicators, so a name stays taken until its
 * script's last line has run.
 */
#include "commands/Scripts.h"

#include <unistd.h>

#include <cmath>

#include "core/TextUtil.h"
#include "platform/Attributes.h"
#include "platform/Console.h"
#include "platform/DirectorySearch.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/ShortNames.h"

namespace tarvex {

namespace {

// Fresh clock readings are tried this many times while the chosen ".ind" already exists, before
// stepping to neighbouring numbers.
constexpr int kNameRetries = 10;
// Names taken by other scripts (or other users in a shared folder) are stepped over, so a
// clock that has not moved on never makes two scripts share a name.
constexpr int kNameSteps = 100;
constexpr int kNameModulus = 100000;

int ScriptNumber(const App& app) {
    // Takes the fraction of ten times the clock, scaled to five digits: a reading of 12.34567
    // gives 123.4567 and a number near 45670. The modulus keeps the result below 100000.
    double tenth = 10 * app.clock.Now();
    return static_cast<int>((tenth - std::floor(tenth)) * kNameModulus) % kNameModulus;
}

std::string BaseFor(const App& app, int number) {
    return platform::JoinPath(app.settings.TempDir, "TVX" + std::to_string(number));
}

void WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        // A failed or empty write stops the loop, and the rest of the text is dropped.
        if (written <= 0)
            return;
        done += static_cast<size_t>(written);
    }
}

} // namespace

ScriptFile::~ScriptFile() {
    Close();
}

ScriptFile::ScriptFile(ScriptFile&& other) noexcept
    : base_(std::move(other.base_)), fd_(other.fd_) {
    // The moved-from object must not close, in its destructor, the descriptor it no longer owns.
    other.fd_ = -1;
}

ScriptFile& ScriptFile::operator=(ScriptFile&& other) noexcept {
    if (this != &other) {
        // The descriptor held so far is closed before this object takes over the other one.
        Close();
        base_ = std::move(other.base_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

void ScriptFile::WriteLine(const std::string& line) {
    // Each line ends in CR LF, and a closed file takes nothing.
    if (fd_ >= 0)
        WriteAll(fd_, line + "\r\n");
}

std::string ScriptFile::IndicatorLine() const {
    return "attrib -h " + platform::ConsoleForm(IndicatorPath());
}

void ScriptFile::Close() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

void RemoveFinishedScripts(App& app) {
    const std::string& folder = app.settings.TempDir;
    for (const platform::FindData& entry :
         platform::FindFiles(platform::JoinPath(folder, "TVX*.ind"))) {
        const std::string& name = entry.name;
        // Indicators that are still hidden belong to scripts that may be running, so they are
        // skipped.
        if (entry.attributes & (platform::Attr::Hidden | platform::Attr::Directory))
            continue;
        // Cuts off the four characters of ".ind", so "TVX4567.ind" removes TVX4567.ind,
        // TVX4567.bat and TVX4567.pif.
        std::string base = platform::JoinPath(folder, name.substr(0, name.size() - 4));
        for (const char* extension : {".ind", ".bat", ".pif"})
            platform::DeleteFile(base + extension);
    }
}

std::optional<ScriptFile> NewScriptName(App& app) {
    RemoveFinishedScripts(app);
    int number = ScriptNumber(app);
    for (int retry = 0; retry < kNameRetries && platform::PathExists(BaseFor(app, number) + ".ind");
         ++retry)
        number = ScriptNumber(app);
    platform::SetCurrentDirectory(app.settings.TempDir);
    // Up to 100 consecutive numbers are tried, with 99999 wrapping to 0. Exclusive creation fails
    // on a name already in use, so that number is skipped.
    for (int step = 0; step < kNameSteps; ++step, number = (number + 1) % kNameModulus) {
        ScriptFile file;
        file.base_ = BaseFor(app, number);
        std::error_code error;
        int indicator = platform::CreateExclusiveFile(file.IndicatorPath(), error);
        if (indicator < 0)
            continue;
        ::close(indicator);
        platform::SetFileAttributes(file.IndicatorPath(), platform::Attr::Hidden);
        file.fd_ = platform::CreateExclusiveFile(file.ScriptPath(), error);
        if (file.fd_ < 0) {
            // Without its script file the indicator would stay hidden and never be cleaned up, so
            // it is removed.
            platform::DeleteFile(file.IndicatorPath());
            continue;
        }
        app.scripts.LastIndicator = file.IndicatorPath();
        return file;
    }
    return std::nullopt;
}

void RunScript(App& app, const std::string& scriptPath, const std::string& indicatorPath,
               platform::WindowStyle style, ScriptWaiting waiting) {
    ScriptWaitWindow window(app, scriptPath, indicatorPath, style, waiting);
    app.ui.ShowDialog(window);
    // The note about the missing terminal appears only once, tracked by NoTerminalReported.
    if (window.Started() == platform::ConsoleStart::NoTerminal && !app.scripts.NoTerminalReported) {
        app.scripts.NoTerminalReported = true;
        app.window.StatusLine = "No terminal emulator found: scripts run without a window";
        app.ui.Changed(ViewPart::StatusLine, -1);
    }
}

void RunSingleScript(App& app, const std::vector<std::string>& lines, platform::WindowStyle style,
                     ScriptWaiting waiting) {
    std::optional<ScriptFile> file = NewScriptName(app);
    // When no free name was found, nothing is written or run and no message is shown.
    if (!file)
        return;
    for (const std::string& line : lines)
        file->WriteLine(line);
    // The indicator line comes last, so the indicator is un-hidden only when the script reaches
    // its end.
    file->WriteLine(file->IndicatorLine());
    file->Close();
    RunScript(app, file->ScriptPath(), file->IndicatorPath(), style, waiting);
}

} // namespace tarvex
