#pragma once
// Directory search with the results the program expects of it: long name, 8.3
// alternate name, 64-bit size, attributes and times.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileTimes.h"

namespace platform {

struct FindData {
    std::string name;        // long name, raw bytes as the host file system holds them
    std::string shortName;   // VFAT-style alternate name; empty when `name` is a valid 8.3 name
    uint64_t size = 0;       // 0 for directories
    uint32_t attributes = 0; // Attr bits (platform/Attributes.h), FILE_ATTRIBUTE_DIRECTORY for dirs
    FileTime creationTime = 0;
    FileTime lastAccessTime = 0;
    FileTime lastWriteTime = 0;
};

// Lists the entries of `drivePattern`, a drive-form path whose last component is a
// wildcard pattern ("C:\Dir\*.*", "C:\Dir\*.txt") or a plain name. Wildcards follow the
// system's rules: '*' any run, '?' one character, "*.*" everything, case ignored.
// Patterns are matched against long names; a plain name finds the one entry it resolves
// to (exact, case-free or by its alias). "." and ".." are never returned, so an empty
// directory gives no result. An entry that vanishes between listing and stat is passed
// over. A directory that cannot be read gives an empty result. Symbolic links report
// their target (a dangling link reports itself).
std::vector<FindData> FindFiles(std::string_view drivePattern);

// What a search reads of each entry: everything, or only the name, the directory bit and
// the size (no other attributes, no times, no alternate name), which is all a walk over a
// tree needs.
enum class SearchDetail { Full, NameAndSize };

// The same results one by one, without collecting them: `visit` gets each entry (its
// strings may be moved out) and the number of names the directory holds (an upper bound
// of the entries to come, for reserving).
void VisitFiles(std::string_view drivePattern,
                const std::function<void(FindData& found, size_t total)>& visit,
                SearchDetail detail = SearchDetail::Full);

// True when at least one entry matches (cheaper than FindFiles for existence tests).
bool AnyMatch(std::string_view drivePattern);

// Alternate names of a directory's long names, by the VFAT rule: none (empty) for a
// valid 8.3 name; otherwise upper case, invalid characters replaced, base cut to 6
// characters plus "~n", extension to 3; n counts up among colliding names in sorted
// order of their long names. Result is parallel to `names`.
std::vector<std::string> AlternateNames(const std::vector<std::string>& names);

// Whether `name` is already a valid 8.3 name (case ignored).
bool IsValid83(std::string_view name);

// Windows wildcard match of a name against a pattern, case ignored.
bool WildcardMatch(std::string_view pattern, std::string_view name);

} // namespace platform
