/*
 * Holds the operation window model that engines drive entry by entry. An engine calls StartEntry,
 * then ShowPaths, ShowFileProgress and BlockDone while working, then FinishEntry. Each call
 * updates Labels and Bars and notifies the front end through Refresh; some also pump messages so
 * the buttons stay live. PressCancel and PressSkip only set flags in app.operation, which the
 * engine side reads. StartEntry clears Skip, and FinishEntry turns Skip into status 1 and Cancel
 * into Run.CancelAll. Byte and count texts are rebuilt only when DecideLabelsDue allows, while the
 * bars always follow.
 */
#include "operations/OperationWindow.h"

#include <cmath>

#include "core/NumberText.h"
#include "core/TextUtil.h"

namespace tarvex {

namespace {

enum WindowText : int {
    FromText = 183,
    ToText = 184,
    CancelText = 185,
    CancelQuestionText = 195,
    RequestTitle = 196,
    FileBytesTip = 360,
    OverallBytesTip = 361,
    FilesTip = 362,
    CancelTipText = 363,
    SkipQuestionText = 443,
    SkipTitleText = 444,
    SkipCaptionText = 445,
    SkipTipText = 446,
};

constexpr double kOverallEvery = 2000000; // bytes between two overall updates in a file
// Formatting the texts for every file of a tree of small files costs more than copying
// them; a person reads them at most a few times a second.
constexpr double kLabelsEvery = 0.1 / 86400.0; // in the clock's days

struct CaptionOf {
    const char* name;
    int text;              // interface text, 0 when the caption is fixed
    const char* fixedText; // the caption when there is no interface text
};

constexpr CaptionOf kCaptions[] = {
    {"Copy", 190, nullptr},          {"Move", 193, nullptr},           {"ISOCopy", 190, nullptr},
    {"CopyToISO", 190, nullptr},     {"Encode", 471, nullptr},         {"Delete", 191, nullptr},
    {"SecureDeleteI", 191, nullptr}, {"SecureDeleteII", 191, nullptr}, {"Attrib", 192, nullptr},
    {"Touch", 0, "Touch"},           {"Join", 267, nullptr},           {"Split", 271, nullptr},
    {"Search", 194, nullptr},        {"Insert", 201, nullptr},         {"Extract", 202, nullptr},
    {"FCDToISO", 197, nullptr},      {"ISOToFCD", 198, nullptr},
};

std::string ProgressPair(double position, double size) {
    return CGMK(position) + " / " + CGMK(size);
}

} // namespace

// An entry with text 0 uses its fixed caption. A name not in the table is returned as it is.
std::string OperationCaption(const App& app, const std::string& name) {
    for (const CaptionOf& caption : kCaptions) {
        if (name == caption.name)
            return caption.text ? app.Text(caption.text) : std::string(caption.fixedText);
    }
    return name;
}

// The caption and fixed texts are set once here. CountText is the size of the list at
// construction, and ReplaceAll starts from the global option.
OperationWindow::OperationWindow(App& app, std::string name, OperationList list)
    : List(std::move(list)), app_(app), name_(std::move(name)) {
    caption_ = OperationCaption(app, name_);
    Labels[LabelFrom] = app.Text(FromText);
    Labels[LabelTo] = app.Text(ToText);
    LabelTips[LabelFileBytes] = app.Text(FileBytesTip);
    LabelTips[LabelOverallBytes] = app.Text(OverallBytesTip);
    LabelTips[LabelFiles] = app.Text(FilesTip);
    CancelCaption = app.Text(CancelText);
    CancelTip = app.Text(CancelTipText);
    SkipCaption = app.Text(SkipCaptionText);
    SkipTip = app.Text(SkipTipText);
    Run.ReplaceAll = app.options.On(Opt::GLOBALREPLACEALL);
    Run.CountText = Str(static_cast<long long>(List.size()));
}

// Confirming sets both flags, so the current file stops as well as the run. Answering No changes
// nothing.
void OperationWindow::PressCancel() {
    if (app_.ui.MessageBox(app_.Text(CancelQuestionText), app_.Text(RequestTitle),
                           MessageButtons::YesNo, MessageIcon::Question) != MessageAnswer::Yes)
        return;
    app_.operation.CancelRequested = true;
    app_.operation.SkipCurrentFile = true;
}

// While Skip is disabled, the press is ignored without asking.
void OperationWindow::PressSkip() {
    if (Run.SkipDisabled)
        return;
    if (app_.ui.MessageBox(app_.Text(SkipQuestionText), app_.Text(SkipTitleText),
                           MessageButtons::YesNo, MessageIcon::Question) != MessageAnswer::Yes)
        return;
    app_.operation.SkipCurrentFile = true;
}

// SkipCurrentFile is cleared here, so a skip meant for the previous entry can't reach this one.
// The file bar starts again at 0, and the count label reads like "3 / 10".
void OperationWindow::StartEntry(int index) {
    Run.Current = index;
    ++Run.Started;
    Run.BytesSinceOverall = 0;
    app_.operation.SkipCurrentFile = false;
    DecideLabelsDue();
    if (Run.LabelsDue)
        Labels[LabelFiles] = Str(index + 1) + " /" + Run.CountText;
    Bars[0] = 0;
    Refresh();
    app_.ui.Pump();
}

void OperationWindow::ShowPaths(const std::string& source, const std::string& destination) {
    Labels[LabelSource] = source;
    Labels[LabelDestination] = destination;
    Refresh();
}

void OperationWindow::ShowFileProgress(double position, double size) {
    // A size of 0 or less shows an empty file bar instead of dividing by zero.
    Bars[0] = size > 0 ? float(100.0 * position / size) : 0;
    if (Run.LabelsDue)
        Labels[LabelFileBytes] = ProgressPair(position, size);
    Refresh();
}

void OperationWindow::ShowOverallProgress(double position) {
    // When an entry finishes, its whole size is added to OverallBytes, counting negative directory
    // markers as 0. The position inside the entry then starts again at 0.
    if (position == kEntryFinished) {
        const double size = List[Run.Current].Size;
        Run.OverallBytes += size > 0 ? size : 0;
        position = 0;
    }
    double total = app_.operation.TotalSelectedBytes;
    // A total of 0 is treated as 1, and the percent is capped at 100. Example: 3,000,000 bytes
    // done, position 1,000,000, total 8,000,000 gives 50.
    if (total == 0)
        total = 1;
    double done = Run.OverallBytes + position;
    double percent = std::fabs(std::trunc(100.0 * done / total));
    Bars[1] = percent > 100 ? 100 : percent;
    if (Run.LabelsDue) {
        Labels[LabelOverallBytes] = ProgressPair(done, total);
        Labels[LabelFiles] = Str(Run.Current + 1) + " /" + Run.CountText;
    }
    Refresh();
    app_.ui.Pump();
}

// Inside a file, LabelsDue is reconsidered as time passes. More than 2,000,000 bytes since the
// last overall update triggers one, which pumps messages itself; otherwise only messages are
// pumped.
void OperationWindow::BlockDone(double position, double blockBytes) {
    Run.BytesSinceOverall += blockBytes;
    // Inside a large file the texts follow the copy as time passes.
    if (position > 0)
        DecideLabelsDue();
    if (Run.BytesSinceOverall > kOverallEvery) {
        Run.BytesSinceOverall = 0;
        ShowOverallProgress(position);
        return;
    }
    app_.ui.Pump();
}

// The overall figures come first. Skip marks only entries still at status 0, so a failure status
// set by the engine is kept.
void OperationWindow::FinishEntry(OperationEntry& entry) {
    ShowOverallProgress(kEntryFinished);
    if (app_.operation.SkipCurrentFile && entry.Status == 0)
        entry.Status = 1;
    if (app_.operation.CancelRequested)
        Run.CancelAll = true;
}

void OperationWindow::DecideLabelsDue() {
    const double now = app_.clock.Now();
    const bool last = Run.Current + 1 >= int(List.size());
    // Texts are due for the first entry started, for the last entry, after 0.1 s, or when the
    // clock went back. Example: 0.05 s after the last update in a middle entry, they are not due.
    Run.LabelsDue = Run.Started <= 1 || last || now - Run.LabelsShownAt >= kLabelsEvery ||
                    now < Run.LabelsShownAt;
    if (Run.LabelsDue)
        Run.LabelsShownAt = now;
}

void OperationWindow::Refresh() {
    app_.ui.Changed(ViewPart::OperationWindow, -1);
}

} // namespace tarvex
