#pragma once
// Console scripts in the temporary folder: "TVX" + a number + ".bat" with a hidden
// indicator file of the same base name and ".ind" that the script's last line un-hides.
#include <optional>
#include <string>
#include <vector>

#include "commands/ScriptWait.h"
#include "core/App.h"

namespace tarvex {

// An open script file.
class ScriptFile {
public:
    ScriptFile() = default;
    ~ScriptFile();
    ScriptFile(ScriptFile&& other) noexcept;
    ScriptFile& operator=(ScriptFile&& other) noexcept;
    ScriptFile(const ScriptFile&) = delete;
    ScriptFile& operator=(const ScriptFile&) = delete;

    const std::string& Base() const { return base_; } // drive form, without extension
    std::string ScriptPath() const { return base_ + ".bat"; }
    std::string IndicatorPath() const { return base_ + ".ind"; }
    // Writes one line (write errors are ignored: the script runs with what was written).
    void WriteLine(const std::string& line);
    // The line that un-hides the indicator: "attrib -h " and its path.
    std::string IndicatorLine() const;
    void Close();

private:
    friend std::optional<ScriptFile> NewScriptName(App& app);
    std::string base_;
    int fd_ = -1;
};

// Deletes the files of finished scripts: every "TVX*.ind" in TempDir that is no longer
// hidden, with the ".bat" and ".pif" of the same base name. Errors are ignored.
void RemoveFinishedScripts(App& app);

// Removes finished scripts, chooses a new name, creates the hidden indicator file and
// opens the script file. Both are created new (never through an existing file or link)
// and readable by the owner only. Empty when no name could be created.
std::optional<ScriptFile> NewScriptName(App& app);

// Shows the waiting window, which starts the script and waits when asked to.
void RunScript(App& app, const std::string& scriptPath, const std::string& indicatorPath,
               platform::WindowStyle style, ScriptWaiting waiting);

// Writes a whole script (the lines, then the indicator line) and runs it.
void RunSingleScript(App& app, const std::vector<std::string>& lines, platform::WindowStyle style,
                     ScriptWaiting waiting);

} // namespace tarvex
