#include "commands/Placeholders.h"

#include <optional>

#include "core/TextUtil.h"
#include "lister/Display.h"
#include "lister/DriveList.h"
#include "operations/MultiRequester.h"
#include "platform/Paths.h"
#include "platform/ShortNames.h"

namespace tarvex {

namespace {

enum class Take { Path, Name };
enum class After { Deselect, Keep };

struct FileRef {
    std::string path; // drive form
    std::string name;
    int index = -1; // the selected entry it comes from
};

// The next file: of the walk with "Recursive Dirs", else the first selected entry from
// `from` on (entries before it are known to be taken already).
std::optional<FileRef> NextFile(const App& app, const ExpansionRun& run, int from = 0) {
    if (run.Recursive) {
        if (run.Position >= run.Files.size())
            return std::nullopt;
        const std::string& path = run.Files[run.Position];
        size_t slash = path.find_last_of('\\');
        return FileRef{path, slash == std::string::npos ? path : path.substr(slash + 1)};
    }
    const Side& side = app.Sides[app.ActiveSide];
    for (int index = from; !side.IsEmpty && index <= side.LastIndex; ++index) {
        if (!side.Entries[static_cast<size_t>(index)].Selected)
            continue;
        const std::string& name = EntryName(app, app.ActiveSide, index);
        return FileRef{platform::JoinPath(side.CurrentPath, name), name, index};
    }
    return std::nullopt;
}

// Takes the file: the walk moves on, or its entry is deselected. The selection figures
// are the caller's to count again.
void ConsumeFile(App& app, ExpansionRun& run, const FileRef& file) {
    if (run.Recursive) {
        ++run.Position;
        run.Advanced = true;
        return;
    }
    app.Active().Entries[static_cast<size_t>(file.index)].Selected = false;
}

void RecountSelection(App& app, const ExpansionRun& run) {
    if (!run.Recursive)
        CountSelection(app.Active());
}

// Name finishing: the extension cut after "{ne}", the console form, "Quote Filename".
std::string Finish(const App& app, const ExpansionRun& run, std::string text, Take take) {
    if (app.scripts.NoExtensionNext) {
        size_t slash = text.find_last_of('\\');
        size_t dot = text.find_last_of('.');
        bool afterSlash = slash == std::string::npos || dot > slash;
        if (dot != std::string::npos && dot >= 1 && afterSlash)
            text.erase(dot);
    }
    // A bare name beginning with '-' would read as an option: "./" keeps it a name.
    if (take == Take::Name && text.starts_with('-'))
        text = "./" + text;
    std::string word = take == Take::Path ? platform::ConsoleForm(text)
                                          : platform::LineSafe(platform::ShellWord(text));
    bool quoted = !word.empty() && (word[0] == '"' || word[0] == '\'');
    if ((run.Flags & QuoteFilename) && !quoted)
        word = "\"" + word + "\"";
    return word;
}

std::string OneFile(App& app, ExpansionRun& run, Take take, After after) {
    run.UsedFile = true;
    std::optional<FileRef> file = NextFile(app, run);
    if (!file)
        return {};
    std::string word = Finish(app, run, take == Take::Path ? file->path : file->name, take);
    if (after == After::Deselect) {
        ConsumeFile(app, run, *file);
        RecountSelection(app, run);
    }
    return word;
}

// "{F}" and "{O}": every remaining file, each followed by a blank. A line that would
// reach the limit goes out as it is and a new one starts with the text before the
// placeholder (only once it holds a name: a line of the prefix alone would run the
// command without its files).
void AllFiles(App& app, ExpansionRun& run, Take take, std::vector<std::string>& lines,
              std::string& out) {
    run.UsedFile = true;
    const std::string prefix = out;
    int from = 0;
    while (std::optional<FileRef> file = NextFile(app, run, from)) {
        std::string word = Finish(app, run, take == Take::Path ? file->path : file->name, take);
        ConsumeFile(app, run, *file);
        from = file->index + 1;
        if (out.size() + word.size() >= kScriptLineLimit && out.size() > prefix.size()) {
            lines.push_back(out);
            out = prefix;
        }
        out += word + " ";
    }
    RecountSelection(app, run);
}

// A directory as the placeholders insert it: a drive root without its "\".
std::string Folder(const std::string& path) {
    std::string folder = path;
    if (IsDriveRoot(folder))
        folder.pop_back();
    return platform::ConsoleForm(folder);
}

std::string FirstLetter(const std::string& path) {
    return path.empty() ? std::string() : path.substr(0, 1);
}

std::string Ask(App& app, const std::string& placeholder) {
    ScriptState& state = app.scripts;
    if (state.UserAbort)
        return {};
    std::string key = UpperCase(placeholder);
    for (const InputAnswer& known : state.InputAnswers) {
        if (!known.Placeholder.empty() && known.Placeholder == key)
            return known.Answer;
    }
    app.requester.RequesterText = placeholder.substr(2, placeholder.size() - 3);
    if (ShowRequester(app, kModeBatchRequest) == ChoiceCancel) {
        state.UserAbort = true;
        return {};
    }
    std::string answer = app.requester.RequesterText;
    for (InputAnswer& slot : state.InputAnswers) {
        if (slot.Placeholder.empty()) {
            slot = {key, answer};
            break;
        }
    }
    return answer;
}

// Inserts what one placeholder (from "{" to "}" inclusive) stands for.
void Replace(App& app, ExpansionRun& run, const std::string& placeholder,
             std::vector<std::string>& lines, std::string& out) {
    const Side& source = app.Sides[app.ActiveSide];
    const Side& destination = app.Sides[1 - app.ActiveSide];
    bool noExtension = false;
    if (placeholder.starts_with("{a"))
        out += Ask(app, placeholder);
    else if (placeholder == "{f}")
        out += OneFile(app, run, Take::Path, After::Deselect);
    else if (placeholder == "{fu}")
        out += OneFile(app, run, Take::Path, After::Keep);
    else if (placeholder == "{o}")
        out += OneFile(app, run, Take::Name, After::Deselect);
    else if (placeholder == "{ou}")
        out += OneFile(app, run, Take::Name, After::Keep);
    else if (placeholder == "{F}")
        AllFiles(app, run, Take::Path, lines, out);
    else if (placeholder == "{O}")
        AllFiles(app, run, Take::Name, lines, out);
    else if (placeholder == "{d}")
        out += Folder(destination.CurrentPath);
    else if (placeholder == "{s}")
        out += Folder(source.CurrentPath);
    else if (placeholder == "{tmp}")
        out += platform::ConsoleForm(app.settings.TempDir);
    else if (placeholder == "{sl}")
        out += FirstLetter(source.CurrentPath);
    else if (placeholder == "{dl}")
        out += FirstLetter(destination.CurrentPath);
    else if (placeholder == "{ne}")
        noExtension = true;
    app.scripts.NoExtensionNext = noExtension;
}

} // namespace

bool HasNextFile(const App& app, const ExpansionRun& run) {
    return NextFile(app, run).has_value();
}

std::vector<std::string> ExpandLine(App& app, ExpansionRun& run, std::string_view line) {
    std::vector<std::string> lines;
    std::string out;
    size_t pos = 0;
    while (pos < line.size()) {
        size_t open = line.find('{', pos);
        size_t close = open == std::string_view::npos ? open : line.find('}', open);
        if (close == std::string_view::npos) {
            out.append(line.substr(pos));
            break;
        }
        out.append(line.substr(pos, open - pos));
        Replace(app, run, std::string(line.substr(open, close - open + 1)), lines, out);
        pos = close + 1;
    }
    lines.push_back(out);
    return lines;
}

} // namespace tarvex
