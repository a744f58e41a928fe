#pragma once
// The operation window: its labels and bars, Cancel and Skip, and the run state every
// engine shares. The core owns this model; the front end shows it while an operation
// runs and turns the two buttons into PressCancel and PressSkip.
#include <array>
#include <string>

#include "core/App.h"
#include "core/OperationEntry.h"

namespace tarvex {

// LabelCopy indexes.
enum OperationLabel : int {
    LabelSource = 0,
    LabelDestination = 1,
    LabelFrom = 2,
    LabelTo = 3,
    LabelFileBytes = 4,
    LabelOverallBytes = 5,
    LabelFiles = 6,
};
constexpr int kOperationLabelCount = 7;
constexpr double kEntryFinished = -5; // overall progress marker: an entry is done

// Run state, reset at the start of every run.
struct OperationRun {
    bool CancelAll = false;
    bool ReplaceAll = false;
    bool SkipAllExisting = false;
    bool IgnoreAllErrors = false;
    bool DeviceErrorsSeen = false;
    bool SkipDisabled = false;
    double OverallBytes = 0;
    double BytesSinceOverall = 0; // bytes copied since the last overall update
    std::string CountText;        // Str(count), with its leading blank
    int Current = 0;              // index of the entry being processed
    int Started = 0;              // entries begun so far in this run
    // The byte and count texts are formatted only now and then (the bars always follow):
    // for the first and last entry and once the interval has passed.
    bool LabelsDue = true;
    double LabelsShownAt = 0; // clock time of the last formatted texts
};

class OperationWindow {
public:
    OperationWindow(App& app, std::string name, OperationList list);
    App& AppOf() const { return app_; }

    const std::string& Name() const { return name_; }
    const std::string& Caption() const { return caption_; }
    std::array<std::string, kOperationLabelCount> Labels;
    std::array<std::string, kOperationLabelCount> LabelTips; // 4, 5 and 6 have one
    std::array<double, 2> Bars{};                            // 0 current file, 1 overall, 0..100
    std::string CancelCaption;
    std::string CancelTip;
    std::string SkipCaption;
    std::string SkipTip;
    bool Modal = true;

    OperationList List;
    OperationRun Run;

    // The buttons. Cancel asks first; Skip is ignored while disabled.
    void PressCancel();
    void PressSkip();

    // Engine side.
    void StartEntry(int index); // shows the count and lets the front end run once
    void ShowPaths(const std::string& source, const std::string& destination);
    void ShowFileProgress(double position, double size);
    // `position` inside the current entry, or kEntryFinished after it.
    void ShowOverallProgress(double position);
    // After every block: the overall figures once more than 2,000,000 bytes have passed.
    void BlockDone(double position, double blockBytes);
    // The end-of-entry rules: Skip marks the entry, Cancel ends the run.
    void FinishEntry(OperationEntry& entry);

private:
    void Refresh();
    void DecideLabelsDue();

    App& app_;
    std::string name_;
    std::string caption_;
};

// Caption of the window for an operation name (the name itself when it has none).
std::string OperationCaption(const App& app, const std::string& name);

} // namespace tarvex
