#pragma once
// Everything one lister side holds: its listing, buffer ring, display and watch state.
#include <memory>
#include <string>
#include <vector>

#include "core/Listing.h"
#include "core/Rgb.h"
#include "platform/ChangeWatch.h"

namespace tarvex {

constexpr int kMaxRows = 100; // row labels per side
// Entry indexes are plain ints: a listing holds every entry of a directory.
constexpr int kMaxEntries = 0x7FFFFFF0;

// One painted row: the caption is cut from the entry's line, nothing is formatted.
struct RowView {
    std::string Caption;
    std::string ToolTip;
    Rgb Fore = 0;
    Rgb Back = 0;
};

struct ScrollBar {
    int Max = 0;
    int Value = 0;
    int LargeChange = 1;
};

enum class PathFieldMode { Browse, Edit };

enum SortMethodCode : int {
    SortByName = 0,
    SortBySize = 1,
    SortByDate = 2,
    SortByExtension = 3,
    NoSort = 4
};
enum SortGroupingCode : int { Mixed = 0, DirsFirst = 1, FilesFirst = 2 };

struct Side : Listing {
    // Buffer ring: BufferCount + 1 slots.
    std::vector<DirBuffer> Buffers;
    int BufferPointer = 0;
    // The stored entries the listing was last stored as or shown from: a store shares
    // them while the listing still holds the same entries.
    std::shared_ptr<const std::vector<DirEntry>> Stored;
    bool LastShowBufferRefused = false;

    int SortMethod = SortByName;
    int SortGrouping = DirsFirst;

    // Reading.
    bool Reading = false;
    int MaxNameLength = 25;

    // Display.
    int HorizontalOffset = 0;
    int VisibleRows = 20;
    int VisibleChars = 35;
    int SelectedCount = 0;
    double SelectedBytes = 0;
    double DiskSize = 0;
    double DiskFree = 0;
    int DriveType = 0;
    std::string StatusText;
    bool StatusStale = true;
    std::vector<RowView> Rows; // VisibleRows rows as last redisplayed
    bool CursorFrame = false;  // the cursor frame is drawn on CursorRow
    ScrollBar VerticalScroll;
    ScrollBar HorizontalScroll;

    // Path field.
    std::string PathText;
    PathFieldMode PathMode = PathFieldMode::Browse;

    // Change notification.
    std::string WatchedPath;
    std::unique_ptr<platform::ChangeWatch> Watch;
    bool Notified = false;
    bool RearmRequested = false;

    // Archive or image listing.
    bool InArchiveFlag = false;

    // Selection and filtering.
    int Anchor = -1;
    bool AnchorState = false;
    bool Filtered = false;
    Listing Unfiltered;
};

} // namespace tarvex
