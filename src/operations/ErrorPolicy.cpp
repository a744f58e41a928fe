/*
 * Turns a host error number into the next step for the current entry and run, asking the person
 * through the multi-purpose requester where a choice exists. HandleOperationError stores the
 * number and its description in the requester state, then tries the cases in a fixed order. A
 * device I/O error is asked about first, then ignore-all or an abandoned entry, then access
 * errors, then the skippable list, then disk not ready. Anything else is a hard error that cancels
 * the run. The answers live in app.operation (SkipCurrentFile, CancelRequested, RetryFile) and
 * window.Run (DeviceErrorsSeen, IgnoreAllErrors).
 */
#include "operations/ErrorPolicy.h"

#include <algorithm>

#include "core/TextUtil.h"
#include "operations/MultiRequester.h"
#include "platform/ErrorNumbers.h"

namespace tarvex {

namespace {

namespace N = platform::ErrorNumber;

enum PolicyText : int {
    HardErrorHead = 186, // "An Error occured !" / "Error : "
    HardErrorReport = 187,
    HardErrorAbort = 188,
    HardErrorTitle = 189,
};

// Errors that are offered as skip or ignore through requester mode 2.
constexpr int kSkipOrIgnore[] = {N::InvalidCall, N::FileNotFound,      N::FileAlreadyOpen,
                                 N::DiskFull,    N::DeviceUnavailable, N::PermissionDenied,
                                 N::PathNotFound};

void Abandon(App& app) {
    app.operation.SkipCurrentFile = true;
}

void CancelRun(App& app) {
    app.operation.SkipCurrentFile = true;
    app.operation.CancelRequested = true;
}

void DeviceError(OperationWindow& window) {
    App& app = window.AppOf();
    // All stops further device-error questions for this run; every answer abandons the entry.
    int choice = ShowRequester(app, 2);
    if (choice == ChoiceAll)
        window.Run.DeviceErrorsSeen = true;
    if (choice == ChoiceCancel)
        app.operation.CancelRequested = true;
    Abandon(app);
}

void AccessError(OperationWindow& window, const OperationEntry& entry) {
    App& app = window.AppOf();
    // Only the Delete operation names the source; other operations name the destination.
    app.requester.RequesterText = window.Name() == "Delete" ? entry.Source : entry.Destination;
    Abandon(app);
    // Abandon comes first, so only Yes undoes it and sets RetryFile, which the caller's loop
    // reads.
    if (ShowRequester(app, 24) == ChoiceYes) {
        app.operation.SkipCurrentFile = false;
        app.operation.RetryFile = true;
    }
}

void SkippableError(OperationWindow& window, const OperationEntry& entry) {
    App& app = window.AppOf();
    app.requester.RequesterText = entry.Destination;
    int choice = ShowRequester(app, 2);
    if (choice == ChoiceAll)
        window.Run.IgnoreAllErrors = true;
    if (choice == ChoiceCancel)
        CancelRun(app);
    Abandon(app);
}

void HardError(App& app, int number) {
    // Texts 187 and 188 are appended directly after the description.
    std::string text = app.Text(HardErrorHead) + Str(number) + " : " +
                       app.requester.ErrorDescription + app.Text(HardErrorReport) +
                       app.Text(HardErrorAbort);
    app.ui.MessageBox(text, app.Text(HardErrorTitle), MessageButtons::Ok, MessageIcon::Critical);
    CancelRun(app);
}

} // namespace

ErrorStep HandleOperationError(OperationWindow& window, int number, const OperationEntry& entry) {
    App& app = window.AppOf();
    app.requester.ErrorNumber = number;
    app.requester.ErrorDescription = platform::ErrorDescription(number);
    // Example: a device I/O error leaves SkipCurrentFile true after DeviceError, so the next test
    // returns Resume and no later case sees it.
    if (number == N::DeviceIoError && !window.Run.DeviceErrorsSeen)
        DeviceError(window);
    if (window.Run.IgnoreAllErrors || app.operation.SkipCurrentFile) {
        Abandon(app);
        return ErrorStep::Resume;
    }
    if (number == N::PathFileAccessError) {
        AccessError(window, entry);
        return ErrorStep::Resume;
    }
    if (std::find(std::begin(kSkipOrIgnore), std::end(kSkipOrIgnore), number) !=
        std::end(kSkipOrIgnore)) {
        SkippableError(window, entry);
        return ErrorStep::Resume;
    }
    if (number == N::DiskNotReady) {
        // Yes is the only path to Retry; No or any other answer cancels the run.
        if (ShowRequester(app, 4) == ChoiceYes)
            return ErrorStep::Retry;
        CancelRun(app);
        return ErrorStep::Resume;
    }
    HardError(app, number);
    return ErrorStep::Resume;
}

ErrorStep HandleOperationError(OperationWindow& window, std::error_code error,
                               const OperationEntry& entry) {
    return HandleOperationError(window, platform::ErrorNumberOf(error), entry);
}

} // namespace tarvex
