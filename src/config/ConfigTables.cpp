/*
 * Reads and writes the variable-length sections: file types and user-defined paths. These sections
 * end at a marker line instead of a count, so reading casts the stream to ConfigReader and takes
 * raw lines until the marker, while writing loops over the tables. A file type is spread over
 * three places in the file, all in table order: the main section holds action 0, later lines hold
 * the remaining actions, and then the shell flags. The later parts therefore rely on the type
 * count the first section set. SplitUserPathLabels runs after loading to separate "path>label"
 * lines.
 */
#include "config/ConfigTables.h"

#include <algorithm>

#include "core/TextUtil.h"
#include "lister/DirectoryReader.h"
#include "lister/DriveList.h"

namespace tarvex {

namespace {

constexpr const char* kEndFileTypes = "End Filetypes";
constexpr const char* kEndUserPaths = "End userdefined paths";

// A file that ended before this section leaves the table as it was.
void ReadFileTypes(ConfigReader& reader, App& app) {
    if (reader.Failed())
        return;
    auto& types = app.fileTypes.Types;
    // The table is emptied first, and a key line equal to the end marker ends the section. If the
    // file ends in the middle of a type, the finished types stay and the partial one is dropped.
    types.clear();
    std::string key;
    while (reader.NextLine(key) && key != kEndFileTypes) {
        FileTypeDef type;
        type.Key = key;
        reader.Text(type.Text);
        reader.Text(type.Actions[0]);
        reader.Int32(type.BackColor);
        reader.Int32(type.ForeColor);
        if (reader.Failed())
            return;
        types.push_back(std::move(type));
    }
}

// The user-defined paths replace the earlier ones only when the file reaches them.
void ReadUserPaths(ConfigReader& reader, App& app) {
    if (reader.Failed())
        return;
    PathList& list = app.pathList;
    // Only the first DriveCount entries are kept, and the user paths are appended after them. For
    // example, with 3 drives and 10 entries, the list is cut to 3.
    list.Entries.resize(static_cast<size_t>(std::min(list.DriveCount, list.Count())));
    std::string line;
    while (reader.NextLine(line) && line != kEndUserPaths) {
        // Past kMaxPathListEntries, each further line overwrites Overflow, so only the last extra
        // path is kept.
        if (list.Count() < kMaxPathListEntries)
            list.Entries.push_back(PathEntry{line, ""});
        else
            list.Overflow = PathEntry{line, ""};
    }
}

bool KeepsLabelSplit(const App& app, const std::string& path) {
    return EqualsNoCase(path, "A:\\") || IsDriveRoot(path) || DirectoryExists(app, path);
}

} // namespace

void FileTypeSection(ConfigStream& s, App& app) {
    s.Label("Filetypes");
    if (s.Reading()) {
        // ConfigReader returns true from Reading() and ConfigWriter returns false, so a reading
        // stream here is taken as a ConfigReader.
        ReadFileTypes(static_cast<ConfigReader&>(s), app);
        return;
    }
    for (FileTypeDef& type : app.fileTypes.Types) {
        s.Text(type.Key);
        s.Text(type.Text);
        s.Text(type.Actions[0]);
        s.Int32(type.BackColor);
        s.Int32(type.ForeColor);
    }
    s.Label(kEndFileTypes);
}

void FileTypeActions(ConfigStream& s, App& app) {
    for (FileTypeDef& type : app.fileTypes.Types) {
        // Action 0 was written in the main section; this loop covers the rest, in table order.
        for (int action = 1; action < kGestureCount; ++action)
            s.Text(type.Actions[static_cast<size_t>(action)]);
    }
}

void FileTypeShellFlags(ConfigStream& s, App& app) {
    for (FileTypeDef& type : app.fileTypes.Types) {
        for (int16_t& flag : type.UseShell)
            s.Int16(flag);
    }
}

std::string UserPathLine(const PathEntry& entry) {
    std::string line = entry.Path;
    if (!entry.Name.empty())
        line += ">" + entry.Name;
    // A line wrapped in parentheses loses them. For example, "(C:\)" gives "C:\".
    if (line.size() >= 2 && line.front() == '(' && line.back() == ')')
        line = line.substr(1, line.size() - 2);
    return line;
}

void UserPathSection(ConfigStream& s, App& app) {
    s.Label("Userdefined paths");
    if (s.Reading()) {
        ReadUserPaths(static_cast<ConfigReader&>(s), app);
        return;
    }
    for (const PathEntry& entry : app.pathList.Entries) {
        // Drive roots are not written. On reading, the first DriveCount entries are kept in their
        // place.
        if (IsDriveRoot(entry.Path))
            continue;
        std::string line = UserPathLine(entry);
        s.Text(line);
    }
    s.Label(kEndUserPaths);
}

void SplitUserPathLabels(App& app) {
    for (PathEntry& entry : app.pathList.Entries) {
        size_t mark = entry.Path.find('>');
        if (mark == std::string::npos)
            continue;
        std::string path = entry.Path.substr(0, mark);
        // The split happens only when the part before '>' is a drive root, "A:\" or an existing
        // directory. Otherwise the whole line stays as the path. For example, "D:\work>Work" with
        // D:\work present gives Path "D:\work" and Name "Work".
        if (KeepsLabelSplit(app, path)) {
            entry.Name = entry.Path.substr(mark + 1);
            entry.Path = path;
        }
    }
}

} // namespace tarvex
