/*
 * Builds and holds the process's drive map. Text is split into entries by ';' and fields by '|',
 * and each valid entry becomes a Drive. The map keeps its drives sorted by letter, with one drive
 * per letter. One map lives in function-local state, filled on first use unless one was installed.
 * Path queries find the drive from a path's letter, or from the current directory's letter, and
 * read or change its type and label there.
 */
#include "platform/Drives.h"

#include <algorithm>
#include <cstdlib>
#include <sys/stat.h>

#include "platform/HostAccess.h"
#include "platform/Paths.h"

namespace platform {
namespace {

struct TypeWord {
    std::string_view word;
    DriveType type;
};

constexpr TypeWord typeWords[] = {
    {"fixed", DriveType::Fixed},   {"removable", DriveType::Removable}, {"cdrom", DriveType::Cdrom},
    {"remote", DriveType::Remote}, {"ramdisk", DriveType::RamDisk},
};

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// An absent or blank type field means fixed; an unknown word gives nullopt, which drops the whole
// entry.
std::optional<DriveType> TypeFromWord(std::string_view word) {
    if (word.empty())
        return DriveType::Fixed;
    for (const TypeWord& entry : typeWords) {
        if (detail::EqualIgnoringCase(entry.word, word))
            return entry.type;
    }
    return std::nullopt;
}

// "/a//b/" -> "/a/b"; "/" stays.
std::string NormaliseRoot(std::string_view path) {
    std::string result;
    for (char c : path) {
        if (c == '/' && !result.empty() && result.back() == '/')
            continue;
        result += c;
    }
    if (result.size() > 1 && result.back() == '/')
        result.pop_back();
    return result;
}

// Every separator splits, so "a;;b" gives "a", "", "b" and empty text gives one empty part; a
// trailing ';' leaves an empty last part that ParseEntry rejects for lacking '='.
std::vector<std::string_view> SplitOn(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

// "E=/media/disc|cdrom|MYDISC" -> a drive; empty when malformed.
std::optional<Drive> ParseEntry(std::string_view entry) {
    size_t equals = entry.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    std::string_view letter = Trim(entry.substr(0, equals));
    // The letter is tested after folding, so "e=/x" is accepted like "E=/x".
    if (letter.size() != 1 || detail::FoldAscii(letter[0]) < 'A' ||
        detail::FoldAscii(letter[0]) > 'Z')
        return std::nullopt;
    std::vector<std::string_view> fields = SplitOn(entry.substr(equals + 1), '|');
    // SplitOn returns at least one part, so fields[0] always exists; a fourth field rejects the
    // entry.
    if (fields.size() > 3)
        return std::nullopt;
    std::string_view root = Trim(fields[0]);
    if (root.empty() || root.front() != '/')
        return std::nullopt;
    std::optional<DriveType> type = TypeFromWord(fields.size() > 1 ? Trim(fields[1]) : "");
    if (!type)
        return std::nullopt;
    Drive drive;
    drive.letter = detail::FoldAscii(letter[0]);
    drive.hostRoot = NormaliseRoot(root);
    drive.type = *type;
    if (fields.size() > 2)
        drive.label = std::string(fields[2]);
    return drive;
}

struct MapState {
    DriveMap map;
    bool installed = false;
};

MapState& State() {
    static MapState state;
    return state;
}

} // namespace

DriveMap DriveMap::Parse(std::string_view text) {
    DriveMap map;
    // Entries are trimmed before parsing; because Add replaces, a letter given twice keeps the
    // later entry.
    for (std::string_view entry : SplitOn(text, ';')) {
        if (std::optional<Drive> drive = ParseEntry(Trim(entry)))
            map.Add(std::move(*drive));
    }
    return map;
}

void DriveMap::Add(Drive drive) {
    drive.letter = detail::FoldAscii(drive.letter);
    // lower_bound on the letter keeps drives_ sorted, which the letter order of All() relies on.
    auto at = std::lower_bound(drives_.begin(), drives_.end(), drive.letter,
                               [](const Drive& d, char letter) { return d.letter < letter; });
    if (at != drives_.end() && at->letter == drive.letter)
        *at = std::move(drive);
    else
        drives_.insert(at, std::move(drive));
}

bool DriveMap::Remove(char letter) {
    letter = detail::FoldAscii(letter);
    return std::erase_if(drives_, [letter](const Drive& d) { return d.letter == letter; }) > 0;
}

const Drive* DriveMap::Find(char letter) const {
    letter = detail::FoldAscii(letter);
    for (const Drive& drive : drives_) {
        if (drive.letter == letter)
            return &drive;
    }
    return nullptr;
}

Drive* DriveMap::Find(char letter) {
    return const_cast<Drive*>(static_cast<const DriveMap*>(this)->Find(letter));
}

char DriveMap::LastFreeLetter() const {
    for (char letter = 'Z'; letter >= 'A'; --letter) {
        if (!Find(letter))
            return letter;
    }
    return 0;
}

void InstallDriveMap(DriveMap map) {
    State().map = std::move(map);
    // Marking the map installed stops CurrentDriveMap from reading the environment later.
    State().installed = true;
}

DriveMap& CurrentDriveMap() {
    MapState& state = State();
    if (!state.installed) {
        const char* text = std::getenv("TARVEX_DRIVES");
        state.map = text ? DriveMap::Parse(text) : DriveMap();
        // An unset variable, empty text, or only malformed entries all leave the map empty, and
        // the host's drives are used instead.
        if (state.map.All().empty())
            state.map = DriveMap::FromHost();
        state.installed = true;
    }
    return state.map;
}

const Drive* DriveOf(std::string_view drivePath) {
    char letter = 0;
    // For "d:\x" the letter is 'd' and Find folds it. A leading double separator is a network
    // path. Anything else, relative or rooted without a letter, takes the first character of the
    // current directory.
    if (drivePath.size() >= 2 && drivePath[1] == ':')
        letter = drivePath[0];
    else if (drivePath.size() >= 2 && detail::IsSeparator(drivePath[0]) &&
             detail::IsSeparator(drivePath[1]))
        return nullptr; // network path
    else {
        std::string current = CurrentDirectory();
        if (current.empty())
            return nullptr;
        letter = current.front();
    }
    return CurrentDriveMap().Find(letter);
}

DriveType GetDriveType(std::string_view rootPath) {
    const Drive* drive = DriveOf(rootPath);
    struct stat info {};
    // NoRootDir is also reported when the mapped host root is missing or is not a directory; stat
    // follows links.
    if (!drive || ::stat(drive->hostRoot.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return DriveType::NoRootDir;
    return drive->type;
}

std::string GetVolumeLabel(std::string_view rootPath) {
    const Drive* drive = DriveOf(rootPath);
    return drive ? drive->label : std::string();
}

std::error_code SetVolumeLabel(std::string_view rootPath, std::string_view label) {
    const Drive* found = DriveOf(rootPath);
    if (!found)
        return detail::ErrorOf(std::errc::no_such_device);
    if (found->type == DriveType::Cdrom)
        return detail::ErrorOf(std::errc::read_only_file_system);
    // DriveOf gives a const view, so the same drive is looked up again in the mutable map; the
    // label changes only in memory, for this process.
    CurrentDriveMap().Find(found->letter)->label = std::string(label);
    return {};
}

} // namespace platform
