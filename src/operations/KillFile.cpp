/*
 * Deletes one file, or one symbolic link itself, under the read-only policy, optionally
 * overwriting it with zeros first for the secure deletes. KillFile loops: each pass re-reads link
 * status and attributes, asks ReadOnlyConsent, calls DeleteOnce, and on failure hands the error to
 * the window's error policy. It runs another pass only when that policy set RetryFile.
 * KeepsReadOnly exposes the consent check alone. DeleteAllReadOnly, KeepAllReadOnly and
 * SkipCurrentFile in app.operation are shared with the requester and the error policy.
 */
#include "operations/KillFile.h"

#include <vector>

#include "operations/ErrorPolicy.h"
#include "operations/MultiRequester.h"
#include "operations/OperationWindow.h"
#include "platform/Attributes.h"
#include "platform/Files.h"
#include "platform/Links.h"

namespace tarvex {

namespace {

// Zeros are written in 32768-byte blocks.
constexpr int64_t kSecureBlock = 32768;

enum class Consent { Delete, Keep };

// `attributes` are those of the file, none for a link (whose target is never asked about).
Consent ReadOnlyConsent(App& app, std::string_view path, std::optional<uint32_t> attributes) {
    // Inside an archive no read-only question is asked.
    if (app.Active().InArchiveFlag)
        return Consent::Delete;
    if (!attributes || (*attributes & platform::Attr::ReadOnly) == 0)
        return Consent::Delete;
    if (app.operation.KeepAllReadOnly)
        return Consent::Keep;
    // With DeleteAllReadOnly or ALWAYSIGNOREREADONLY set, the file is deleted without asking.
    if (!app.operation.DeleteAllReadOnly && !app.options.On(Opt::ALWAYSIGNOREREADONLY)) {
        app.requester.RequesterText = std::string(path);
        int choice = ShowRequester(app, 23);
        if (choice == ChoiceAll)
            app.operation.DeleteAllReadOnly = true;
        if (choice == ChoiceNone)
            app.operation.KeepAllReadOnly = true;
        // None also sets KeepAllReadOnly, so later read-only files are kept without asking.
        if (choice != ChoiceYes && choice != ChoiceAll)
            return Consent::Keep;
    }
    return Consent::Delete;
}

// The attributes of a file as the read-only policy sees them: none for a link.
std::optional<uint32_t> PolicyAttributes(std::string_view path, bool isLink) {
    return isLink ? std::nullopt : platform::GetFileAttributes(path);
}

// One pass of zeros, forced to the disk; "SecureDeleteII" only the first block.
std::error_code Overwrite(App& app, std::string_view path, OperationWindow* window) {
    std::error_code error;
    platform::File file = platform::File::Open(path, platform::OpenMode::ReadWrite, error);
    if (!file.IsOpen())
        return error;
    // A size that cannot be read counts as 0, so nothing is written and Sync is not called.
    const int64_t length = int64_t(file.Size().value_or(0));
    const bool firstBlockOnly = app.operation.OperationName == "SecureDeleteII";
    std::vector<char> zeros(kSecureBlock, 0);
    // Example: 70000 bytes take writes of 32768, 32768 and 4464; SecureDeleteII stops after the
    // first 32768.
    for (int64_t position = 0; position < length; position += kSecureBlock) {
        const int64_t count = std::min(kSecureBlock, length - position);
        if (window)
            window->ShowFileProgress(double(position), double(length));
        app.ui.Pump();
        // A skip pressed during the overwrite ends the loop; DeleteOnce then returns before
        // DeleteFile.
        if (app.operation.SkipCurrentFile)
            break;
        if (!file.Write(zeros.data(), count, error))
            return error;
        if (firstBlockOnly)
            break;
    }
    return length > 0 ? file.Sync() : std::error_code();
}

bool IsSecureDelete(const App& app) {
    return app.operation.OperationName == "SecureDeleteI" ||
           app.operation.OperationName == "SecureDeleteII";
}

std::error_code DeleteOnce(App& app, std::string_view path, OperationWindow* window,
                           std::optional<uint32_t> attributes) {
    // The read-only bit is cleared by setting only Archive before the overwrite or delete.
    if (attributes && (*attributes & platform::Attr::ReadOnly) != 0) {
        if (std::error_code error = platform::SetFileAttributes(path, platform::Attr::Archive))
            return error;
    }
    // Attributes are absent for a link, so a link is never opened and overwritten.
    if (attributes && IsSecureDelete(app)) {
        if (std::error_code error = Overwrite(app, path, window))
            return error;
        if (app.operation.SkipCurrentFile)
            return {};
    }
    return platform::DeleteFile(path);
}

} // namespace

bool KeepsReadOnly(App& app, std::string_view path) {
    const bool isLink = platform::IsSymbolicLink(path);
    return ReadOnlyConsent(app, path, PolicyAttributes(path, isLink)) == Consent::Keep;
}

int KillFile(App& app, std::string_view path, OperationWindow* window) {
    for (;;) {
        app.operation.RetryFile = false;
        // Looked up once a pass: a retry sees the file as it is then.
        const bool isLink = platform::IsSymbolicLink(path);
        const std::optional<uint32_t> attributes = PolicyAttributes(path, isLink);
        // A non-link with no readable attributes, or a directory, is not a file to delete here.
        if (!isLink && (!attributes || (*attributes & platform::Attr::Directory) != 0))
            return KillNoFile;
        if (ReadOnlyConsent(app, path, attributes) == Consent::Keep)
            return KillKept;
        std::error_code error = DeleteOnce(app, path, window, attributes);
        if (!error)
            return app.operation.SkipCurrentFile && platform::PathExists(path) ? KillKept
                                                                               : KillDeleted;
        if (!window)
            return KillKept;
        // The path fills both source and destination, so the error text names it whichever one the
        // policy uses.
        OperationEntry entry{std::string(path), std::string(path)};
        HandleOperationError(*window, error, entry);
        // The loop repeats only when the policy set RetryFile; its returned ErrorStep is not read
        // here.
        if (!app.operation.RetryFile)
            return KillKept;
    }
}

} // namespace tarvex
