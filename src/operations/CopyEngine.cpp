/*
 * Copies every entry of an operation window's list, in order, from its source to its destination
 * path. RunCopyEngine keeps one CopyPlaces for the whole run and hands each entry to CopyEntry.
 * CopyEntry checks for a copy onto itself, then sends directories to CopyDirectory and files to
 * CopyFile. A file goes through OpenSource and DecideTarget, then to CopyLink or to CopyData,
 * which streams the bytes through BlockCopy. Errors go to the shared error policy, and each
 * entry's outcome is left in its Status and in the app's skip and cancel flags, which later
 * entries and the window read.
 */
#include "operations/CopyEngine.h"

#include <algorithm>

#include "core/NumberText.h"
#include "core/TextUtil.h"
#include "lister/LineLayout.h"
#include "operations/CopyPlaces.h"
#include "operations/ErrorPolicy.h"
#include "operations/KillFile.h"
#include "operations/MultiRequester.h"
#include "operations/OperationList.h"
#include "platform/Attributes.h"
#include "platform/DirectorySearch.h"
#include "platform/ErrorNumbers.h"
#include "platform/FileCopy.h"
#include "platform/FileTimes.h"
#include "platform/Links.h"

namespace tarvex {

namespace {

// Indexes into app.Text for the messages this engine shows; ErrorTitle is the caption of every
// message box here.
enum CopyText : int {
    ErrorTitle = 8,
    OntoItself = 33,
    DirectoryOntoFile = 34,
    FileOntoDirectory = 35,
    ReplacedWith = 199,
    ProbablyIdentical = 200,
};

// Bounds for CopyBlockSize: a configured chunk is clamped to kMinChunk..kMaxChunk, and a
// configured 0 means kZeroChunk.
constexpr int64_t kMinChunk = 2048;
constexpr int64_t kMaxChunk = 262144;
constexpr int64_t kZeroChunk = 32768;

// True when the critical message `text` is answered with `wanted`; callers use it to turn a Yes
// into a cancel request.
bool Asks(App& app, int text, MessageButtons buttons, MessageAnswer wanted) {
    return app.ui.MessageBox(app.Text(text), app.Text(ErrorTitle), buttons,
                             MessageIcon::Critical) == wanted;
}

// The contents of a directory that could not be made are passed over.
void PassOverContents(OperationWindow& window, size_t index) {
    const std::string directory = window.List[index].Source;
    // Only entries after `index` are searched, so contents must follow their directory in the
    // list; each gets kPassedOverSize, which CopyEntry reads as "skip with status 1".
    for (size_t i = index + 1; i < window.List.size(); ++i) {
        if (LiesBelow(window.List[i].Source, directory)) {
            window.List[i].Size = kPassedOverSize;
            window.List[i].Status = 1;
        }
    }
}

void CopyDirectory(OperationWindow& window, size_t index, CopyPlaces& places,
                   bool destinationExists) {
    App& app = window.AppOf();
    OperationEntry& entry = window.List[index];
    // A real directory already at the destination is reused as it is, and its contents are copied
    // into it; a link to a directory does not count and is treated like a file in the way.
    if (destinationExists && !platform::IsSymbolicLink(entry.Destination) &&
        platform::IsDirectory(entry.Destination))
        return;
    if (destinationExists) {
        // Something other than a directory is in the way. Cancel also stops the run, and anything
        // but Yes followed by a successful delete passes over this directory and all its contents.
        MessageAnswer answer =
            app.ui.MessageBox(app.Text(DirectoryOntoFile), app.Text(ErrorTitle),
                              MessageButtons::YesNoCancel, MessageIcon::Critical);
        if (answer == MessageAnswer::Cancel)
            app.operation.CancelRequested = true;
        if (answer != MessageAnswer::Yes ||
            KillFile(app, entry.Destination, &window) != KillDeleted) {
            PassOverContents(window, index);
            entry.Status = 1;
        }
        return;
    }
    // Retried for as long as the error policy answers Retry; any other answer passes over the
    // contents, which would have nowhere to go.
    for (;;) {
        std::error_code error = platform::CreateDirectory(entry.Destination);
        if (!error) {
            // Recorded so that later entries inside this new folder are checked against the run's
            // own names instead of the disk.
            places.Made(entry.Destination);
            return;
        }
        if (HandleOperationError(window, error, entry) == ErrorStep::Retry)
            continue;
        PassOverContents(window, index);
        return;
    }
}

std::string SizeAndTime(double size, platform::FileTime lastWrite) {
    return "(" + CGMK(size) + " Bytes, " + FormatDate(platform::FileTimeToLocalDate(lastWrite)) +
           ")";
}

// Mode 3 with the sizes and times of both files.
int AskReplace(App& app, const OperationEntry& entry) {
    std::vector<platform::FindData> old = platform::FindFiles(entry.Destination);
    std::vector<platform::FindData> src = platform::FindFiles(entry.Source);
    // The old size comes from the directory entry and the new one from entry.Size, which CopyFile
    // set from the open source; a path FindFiles cannot find leaves its part empty.
    std::string oldPart = old.empty() ? "" : SizeAndTime(double(old[0].size), old[0].lastWriteTime);
    std::string newPart = src.empty() ? "" : SizeAndTime(entry.Size, src[0].lastWriteTime);
    std::string text = "\r" + entry.Destination + "\r" + oldPart + "\r" + app.Text(ReplacedWith) +
                       entry.Source + "\r" + newPart;
    // Equal texts mean the same size and time are shown for both, so the question adds that they
    // are probably the same file; two empty parts also compare equal.
    if (oldPart == newPart)
        text += app.Text(ProbablyIdentical);
    app.requester.RequesterText = text;
    return ShowRequester(app, 3);
}

enum class Target { New, Replace, Skip };

// Step 7: what to do about an existing destination.
Target DecideTarget(OperationWindow& window, OperationEntry& entry, bool destinationExists) {
    App& app = window.AppOf();
    if (!destinationExists)
        return Target::New;
    // A real directory at a file's destination is never replaced; Yes to the message cancels the
    // whole run, and either answer skips this file.
    if (!platform::IsSymbolicLink(entry.Destination) && platform::IsDirectory(entry.Destination)) {
        if (Asks(app, FileOntoDirectory, MessageButtons::YesNo, MessageAnswer::Yes))
            app.operation.CancelRequested = true;
        return Target::Skip;
    }
    // Earlier answers of None or All decide without asking again for the rest of the run.
    if (window.Run.SkipAllExisting)
        return Target::Skip;
    if (!window.Run.ReplaceAll) {
        // Yes and All replace, while No, None and Cancel skip; None also skips every later
        // existing file, and Cancel also requests the cancel.
        int choice = AskReplace(app, entry);
        if (choice == ChoiceAll)
            window.Run.ReplaceAll = true;
        if (choice == ChoiceNone)
            window.Run.SkipAllExisting = true;
        if (choice == ChoiceCancel)
            app.operation.CancelRequested = true;
        if (choice != ChoiceYes && choice != ChoiceAll)
            return Target::Skip;
    }
    // A read-only destination that KeepsReadOnly keeps is skipped with status 8.
    if (KeepsReadOnly(app, entry.Destination)) {
        entry.Status = 8;
        return Target::Skip;
    }
    return Target::Replace;
}

// The finished copy gets the permission bits, attributes and times of its source, set on
// the open files. An attribute the destination's file system cannot hold does not undo the
// copy.
void CopyMetadata(const OperationEntry& entry, const platform::File& source,
                  platform::File& destination) {
    // Only the name after the last backslash is passed; a source without a backslash is passed
    // whole.
    const size_t cut = entry.Source.find_last_of('\\');
    source.CopyMetadataTo(destination, cut == std::string::npos
                                           ? std::string_view(entry.Source)
                                           : std::string_view(entry.Source).substr(cut + 1));
}

enum class SourceOpened { File, Link, Gone, Failed };

// Opens the source; a link is reported, not followed. A source that cannot be read is
// handled by the error policy.
SourceOpened OpenSource(OperationWindow& window, OperationEntry& entry, CopyPlaces& places,
                        platform::File& source) {
    App& app = window.AppOf();
    for (;;) {
        std::error_code error;
        // CopyPlaces reports a symbolic link as too_many_symbolic_link_levels instead of opening
        // it, which is how a link is told apart here.
        source = places.OpenSource(entry.Source, error);
        if (source.IsOpen())
            return SourceOpened::File;
        if (error == std::errc::too_many_symbolic_link_levels)
            return SourceOpened::Link;
        // A source that is gone (or whose folder is) is passed over without a question.
        const int number = platform::ErrorNumberOf(error);
        if (number == platform::ErrorNumber::FileNotFound ||
            number == platform::ErrorNumber::PathNotFound)
            return SourceOpened::Gone;
        // The loop opens again on Retry or when the error policy set RetryFile; anything else
        // gives up with Failed.
        if (HandleOperationError(window, error, entry) != ErrorStep::Retry &&
            !app.operation.RetryFile)
            return SourceOpened::Failed;
    }
}

bool OpenDestination(OperationWindow& window, OperationEntry& entry, CopyPlaces& places,
                     const std::string& path, const platform::File& source,
                     platform::File& destination) {
    App& app = window.AppOf();
    for (;;) {
        std::error_code error;
        destination = places.CreateCopyOf(path, source, error);
        if (destination.IsOpen())
            return true;
        // Same retry rule as OpenSource: try again on Retry or RetryFile, otherwise return false
        // with nothing written.
        if (HandleOperationError(window, error, entry) != ErrorStep::Retry &&
            !app.operation.RetryFile)
            return false;
    }
}

// After an error with KEEPDEFECTIVEFILES: the rest of the file one byte at a time.
void CopyRestByteByByte(OperationWindow& window, OperationEntry& entry, platform::File& source,
                        platform::File& destination, int64_t size, int64_t position) {
    App& app = window.AppOf();
    // Cleared first so the loop runs until the user skips; set again at the end so the caller
    // treats the file as skipped whatever happened.
    app.operation.SkipCurrentFile = false;
    std::error_code error;
    while (position < size && !app.operation.SkipCurrentFile) {
        // Each byte is read after an explicit seek to `position`. The first failed byte is
        // reported once and ends the salvage, with io_error reported when the call set no error
        // code.
        if (!source.Seek(position, error) || source.CopyTo(destination, 1, error) != 1) {
            HandleOperationError(window, error ? error : std::make_error_code(std::errc::io_error),
                                 entry);
            break;
        }
        ++position;
    }
    app.operation.SkipCurrentFile = true;
}

void CopyLink(OperationWindow& window, OperationEntry& entry, const std::string& linkTarget,
              Target target) {
    // When replacing, the link is made beside the destination under a temporary name and then
    // swapped in, so the old entry is left alone if making the link fails.
    std::string path =
        target == Target::Replace ? platform::TempPathBeside(entry.Destination) : entry.Destination;
    std::error_code error = platform::MakeSymbolicLink(linkTarget, path);
    if (!error && target == Target::Replace)
        error = platform::ReplaceFile(path, entry.Destination);
    if (error)
        HandleOperationError(window, error, entry);
}

void CopyData(OperationWindow& window, OperationEntry& entry, CopyPlaces& places,
              platform::File& source, Target target) {
    App& app = window.AppOf();
    // Replacing writes to a temporary file beside the destination, and the old file is only
    // replaced once the copy is complete, so a failed copy leaves it untouched.
    const std::string written =
        target == Target::Replace ? platform::TempPathBeside(entry.Destination) : entry.Destination;
    platform::File destination;
    if (!OpenDestination(window, entry, places, written, source, destination))
        return;
    int64_t position = 0;
    const int64_t size = int64_t(entry.Size);
    BlockCopyEnd end = BlockCopy(window, entry, source, destination, size, position);
    // Defective copies are kept only for new files, never when a temporary file would replace an
    // existing one.
    const bool keep = app.options.On(Opt::KEEPDEFECTIVEFILES) && target == Target::New;
    // The block copy stopped at `position`; the rest is tried one byte at a time so as much as
    // possible is kept.
    if (end == BlockCopyEnd::Interrupted && keep)
        CopyRestByteByByte(window, entry, source, destination, size, position);
    // Metadata is set while both files are still open, before Close.
    if (end == BlockCopyEnd::Complete)
        CopyMetadata(entry, source, destination);
    destination.Close();
    if (end == BlockCopyEnd::Complete) {
        if (target == Target::Replace) {
            // If the swap fails, the temporary file is removed and the entry is marked with status
            // 2, while the old destination remains.
            if (std::error_code error = platform::ReplaceFile(written, entry.Destination)) {
                platform::DeleteFile(written);
                HandleOperationError(window, error, entry);
                entry.Status = 2;
            }
        }
        return;
    }
    // With KEEPDEFECTIVEFILES on, any incomplete copy of a new file stays on disk with status 7;
    // without it the partial file is deleted and the status is 2.
    if (keep) {
        entry.Status = 7;
        return;
    }
    platform::DeleteFile(written);
    entry.Status = 2;
}

void CopyFile(OperationWindow& window, OperationEntry& entry, CopyPlaces& places,
              bool destinationExists) {
    App& app = window.AppOf();
    platform::File source;
    // A file is only opened: a missing source is found by the open, its size by the open file.
    const SourceOpened opened = OpenSource(window, entry, places, source);
    // Even an unopened source gets its size from the path when that can be read, so the entry's
    // size stays filled in.
    if (opened == SourceOpened::Failed) {
        if (std::optional<uint64_t> size = platform::FileSize(entry.Source))
            entry.Size = double(*size);
        return;
    }
    std::optional<std::string> linkTarget;
    if (opened == SourceOpened::Link)
        linkTarget = platform::ReadLinkTarget(entry.Source);
    // A missing source, or a link whose target cannot be read, is skipped with status 6 and no
    // question.
    if (opened == SourceOpened::Gone || (opened == SourceOpened::Link && !linkTarget)) {
        app.operation.SkipCurrentFile = true;
        entry.Status = 6;
        return;
    }
    // The size is taken from the open file rather than the list, so a file that changed since the
    // list was built is copied at its current length; an unknown size gives 0.
    if (opened == SourceOpened::File)
        entry.Size = double(source.SizeAtOpen().value_or(0));
    Target target = DecideTarget(window, entry, destinationExists);
    if (target == Target::Skip) {
        app.operation.SkipCurrentFile = true;
        return;
    }
    // A link is recreated as a link to the same target; the target's data is not copied.
    if (linkTarget)
        CopyLink(window, entry, *linkTarget, target);
    else
        CopyData(window, entry, places, source, target);
}

bool IsSelfCopy(const OperationEntry& entry, bool destinationExists) {
    // Names equal apart from case, or two names for the same existing file, both count as copying
    // onto itself.
    return EqualsNoCase(entry.Source, entry.Destination) ||
           (destinationExists && platform::SameFile(entry.Source, entry.Destination));
}

void CopyEntry(OperationWindow& window, size_t index, CopyPlaces& places) {
    App& app = window.AppOf();
    OperationEntry& entry = window.List[index];
    // Entries after a cancel, and the contents of a directory that was passed over, are marked
    // status 1 and not touched.
    if (window.Run.CancelAll || entry.Size == kPassedOverSize) {
        entry.Status = 1;
        return;
    }
    window.ShowPaths(entry.Source, entry.Destination);
    // Looking up a missing name reads its directory, so it is looked up once.
    const bool destinationExists = places.DestinationExists(entry.Destination);
    // Directories are not checked for copying onto themselves; a Yes to the message cancels the
    // run, and either answer skips the entry.
    if (entry.Size != kDirectorySize && IsSelfCopy(entry, destinationExists)) {
        if (Asks(app, OntoItself, MessageButtons::YesNo, MessageAnswer::Yes))
            app.operation.CancelRequested = true;
        app.operation.SkipCurrentFile = true;
    } else if (entry.Size == kDirectorySize) {
        CopyDirectory(window, index, places, destinationExists);
    } else {
        CopyFile(window, entry, places, destinationExists);
    }
    // Every entry not stopped at the top reaches FinishEntry, whatever the outcome.
    window.FinishEntry(entry);
}

} // namespace

// Example: 0 gives 32,768; 1,000 is raised to 2,048; 500,000 is cut to 262,144; a negative value
// gives 2,048.
int64_t CopyBlockSize(int chunkSize) {
    if (chunkSize == 0)
        return kZeroChunk;
    return std::clamp<int64_t>(chunkSize, kMinChunk, kMaxChunk);
}

BlockCopyEnd BlockCopy(OperationWindow& window, OperationEntry& entry, platform::File& source,
                       platform::File& destination, int64_t size, int64_t& position) {
    App& app = window.AppOf();
    const int64_t chunk = CopyBlockSize(app.settings.CopyChunkSize);
    // Example with a 32,768-byte chunk and size 100,000: blocks of 32,768, 32,768, 32,768 and
    // 1,696. Progress and BlockDone are reported before each block is copied, and a skip or cancel
    // is only seen between blocks.
    while (position < size) {
        const int64_t count = std::min(chunk, size - position);
        window.ShowFileProgress(double(position), double(size));
        window.BlockDone(double(position), double(count));
        if (app.operation.SkipCurrentFile)
            return BlockCopyEnd::Skipped;
        int64_t done = 0;
        // CopyTo may move fewer bytes than asked, so a block can take several calls; `position`
        // advances as it goes, leaving the caller the exact point where an interruption happened.
        while (done < count) {
            std::error_code error;
            int64_t copied = source.CopyTo(destination, count - done, error);
            // A zero-byte copy before `size` is reached is reported as no_such_file_or_directory;
            // Retry repeats the rest of the block.
            if (copied == 0)
                error = std::make_error_code(std::errc::no_such_file_or_directory);
            if (copied <= 0) {
                if (HandleOperationError(window, error, entry) == ErrorStep::Retry)
                    continue;
                return BlockCopyEnd::Interrupted;
            }
            done += copied;
            position += copied;
        }
    }
    window.ShowFileProgress(double(size), double(size));
    return BlockCopyEnd::Complete;
}

void RunCopyEngine(OperationWindow& window) {
    // One CopyPlaces serves the whole run, so held folders and the names of made folders carry
    // over from one entry to the next.
    CopyPlaces places;
    for (size_t index = 0; index < window.List.size(); ++index) {
        window.StartEntry(int(index));
        CopyEntry(window, index, places);
    }
}

} // namespace tarvex
