#pragma once
// The sort order dialog of the active side: two buttons cycle grouping and sort method.
#include "core/Dialog.h"
#include <string>

#include "core/App.h"

namespace tarvex {

class SortOrderDialog : public Dialog {
public:
    DialogKind Kind() const override { return DialogKind::SortOrder; }
    enum class Result { Open, Ok, Cancel };

    explicit SortOrderDialog(App& app);

    std::string Caption() const;
    std::string GroupingCaption() const;
    std::string MethodCaption() const;
    std::string OkCaption() const;
    std::string CancelCaption() const;

    void StepGrouping();
    void StepMethod();
    void Ok();
    void Cancel();
    Result result() const { return result_; }
    bool Changed() const;

private:
    App& app_;
    int savedGrouping_;
    int savedMethod_;
    Result result_ = Result::Open;
};

// "*!SortOrder": shows the dialog; on Ok with a change, sorts the listing again.
void RunSortOrder(App& app);
// Sorts, groups and shows the active side's current entries again, as after a read.
void ResortListing(App& app);

} // namespace tarvex
