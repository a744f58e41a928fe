/*
 * Attribute and date operations. AttributeDialog cycles the four entries of
 * app.operation.AttributeRequest and sets the All and Cancel flags. NewAttributeValue applies that
 * request to an entry's bits. RunAttributeEngine and RunDateEngine walk the operation window's
 * list through RunOverEntries. RunOverEntries handles cancel, passed-over entries, and retries
 * chosen through HandleOperationError.
 */
#include "operations/AttributeEngine.h"

#include "operations/ErrorPolicy.h"
#include "platform/Attributes.h"
#include "platform/FileTimes.h"
#include "platform/Links.h"

namespace tarvex {

namespace {

enum AttributeTexts : int {
    IgnoreText = 112,
    SetText = 113,
    ClearText = 114,
    AllText = 111,
    CancelText = 110,
    OkText = 292,
};

// Indexed like AttributeRequest and the dialog buttons: 0 read-only, 1 hidden, 2 system, 3
// archive.
constexpr uint32_t kRequestBits[4] = {platform::Attr::ReadOnly, platform::Attr::Hidden,
                                      platform::Attr::System, platform::Attr::Archive};

template <typename Step> void RunOverEntries(OperationWindow& window, Step step) {
    window.Run.SkipDisabled = true;
    for (size_t index = 0; index < window.List.size(); ++index) {
        window.StartEntry(int(index));
        OperationEntry& entry = window.List[index];
        // After a cancel, or for an entry marked passed over, the entry gets status 1 and its file
        // is not touched.
        if (window.Run.CancelAll || entry.Size == kPassedOverSize) {
            entry.Status = 1;
            continue;
        }
        window.ShowPaths(entry.Source, "");
        // The step is repeated while the error handler answers Retry; success or any other answer
        // moves on.
        for (;;) {
            std::error_code error = step(entry);
            if (!error || HandleOperationError(window, error, entry) != ErrorStep::Retry)
                break;
        }
        window.FinishEntry(entry);
    }
    window.Run.SkipDisabled = false;
}

} // namespace

AttributeDialog::AttributeDialog(App& app, std::string entryText)
    : app_(app), entryText_(std::move(entryText)) {}

std::string AttributeDialog::ButtonCaption(int index) const {
    static constexpr int kTexts[] = {IgnoreText, SetText, ClearText};
    // index & 3 keeps the index in 0..3, and state % 3 keeps the text on Ignore, Set or Clear.
    int state = app_.operation.AttributeRequest[size_t(index & 3)];
    return app_.Text(kTexts[state % 3]);
}

int AttributeDialog::State(int index) const {
    return app_.operation.AttributeRequest[size_t(index & 3)];
}

std::string AttributeDialog::OkCaption() const {
    return app_.Text(OkText);
}
std::string AttributeDialog::AllCaption() const {
    return app_.Text(AllText);
}
std::string AttributeDialog::CancelCaption() const {
    return app_.Text(CancelText);
}

void AttributeDialog::PressAttribute(int index) {
    // Presses after closing and indexes outside 0..3 change nothing; each press steps Ignore, Set,
    // Clear and back to Ignore.
    if (closed_ || index < 0 || index > 3)
        return;
    int& state = app_.operation.AttributeRequest[size_t(index)];
    state = (state + 1) % 3;
}

void AttributeDialog::PressOk() {
    closed_ = true;
}

void AttributeDialog::PressAll() {
    app_.operation.AttributeAll = true;
    closed_ = true;
}

void AttributeDialog::PressCancel() {
    app_.operation.CancelRequested = true;
    closed_ = true;
}

uint32_t NewAttributeValue(uint32_t attributes, const std::array<int, 4>& request) {
    // Only the four request bits of the current attributes are kept. Example: hidden+archive with
    // request {Set, Ignore, Ignore, Clear} gives read-only+hidden.
    uint32_t value = 0;
    for (uint32_t bit : kRequestBits)
        value |= attributes & bit;
    for (size_t i = 0; i < 4; ++i) {
        if (request[i] == AttributeSet)
            value |= kRequestBits[i];
        if (request[i] == AttributeClear)
            value &= ~kRequestBits[i];
    }
    return value;
}

void RunAttributeEngine(OperationWindow& window) {
    App& app = window.AppOf();
    RunOverEntries(window, [&app](const OperationEntry& entry) -> std::error_code {
        // Symbolic links are left unchanged and count as success.
        if (platform::IsSymbolicLink(entry.Source))
            return {};
        std::optional<uint32_t> attributes = platform::GetFileAttributes(entry.Source);
        // Attributes that cannot be read are reported as a missing file, so the error handler can
        // retry or skip.
        if (!attributes)
            return std::make_error_code(std::errc::no_such_file_or_directory);
        uint32_t value = NewAttributeValue(*attributes, app.operation.AttributeRequest);
        return platform::SetFileAttributes(entry.Source,
                                           value == 0 ? platform::Attr::Normal : value);
    });
}

void RunDateEngine(OperationWindow& window) {
    App& app = window.AppOf();
    RunOverEntries(window, [&app](const OperationEntry& entry) -> std::error_code {
        // Every entry gets the same moment for all three times.
        platform::FileTime moment = platform::LocalDateToFileTime(app.operation.TouchDate);
        return platform::SetFileTimes(entry.Source, {moment, moment, moment});
    });
}

} // namespace tarvex
