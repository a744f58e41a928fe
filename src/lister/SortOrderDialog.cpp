/*
 * The sort order dialog changes the active side's SortGrouping and SortMethod in place while it is
 * open. It keeps the starting values so Cancel can write them back. RunSortOrder treats a dialog
 * closed without a button as Cancel. It resorts only after Ok, when a value really changed and the
 * side is not empty.
 */
#include "lister/SortOrderDialog.h"

#include "lister/DirectoryReader.h"
#include "lister/Filter.h"

namespace tarvex {

namespace {
constexpr int kGroupingTexts = 294; // 294..296
constexpr int kMethodTexts = 300;   // 300..304
} // namespace

SortOrderDialog::SortOrderDialog(App& app)
    : app_(app), savedGrouping_(app.Active().SortGrouping), savedMethod_(app.Active().SortMethod) {}

std::string SortOrderDialog::Caption() const {
    return app_.Text(307) + app_.Text(app_.ActiveSide == 0 ? 308 : 309);
}

std::string SortOrderDialog::GroupingCaption() const {
    // With grouping in 0..2 and method in 0..4, the texts are 294..296 and 300..304.
    return app_.Text(kGroupingTexts + app_.Active().SortGrouping % 3);
}

std::string SortOrderDialog::MethodCaption() const {
    return app_.Text(kMethodTexts + app_.Active().SortMethod % 5);
}

std::string SortOrderDialog::OkCaption() const {
    return app_.Text(292);
}
std::string SortOrderDialog::CancelCaption() const {
    return app_.Text(293);
}

void SortOrderDialog::StepGrouping() {
    int& grouping = app_.Active().SortGrouping;
    // The change is live on the side at once: 0, 1, 2, then back to 0.
    grouping = (grouping + 1) % 3;
}

void SortOrderDialog::StepMethod() {
    int& method = app_.Active().SortMethod;
    method = (method + 1) % 5;
}

void SortOrderDialog::Ok() {
    result_ = Result::Ok;
}

void SortOrderDialog::Cancel() {
    app_.Active().SortGrouping = savedGrouping_;
    app_.Active().SortMethod = savedMethod_;
    result_ = Result::Cancel;
}

bool SortOrderDialog::Changed() const {
    return app_.Active().SortGrouping != savedGrouping_ || app_.Active().SortMethod != savedMethod_;
}

void ResortListing(App& app) {
    Side& side = app.Active();
    EndFilteredState(side);
    std::vector<DirEntry> read;
    // Rebuilds a read in the form CompleteListing takes: a blank record at position 0, then
    // entries 0..LastIndex moved out of side.Entries into positions 1..LastIndex+1.
    read.reserve(side.Entries.size() + 1);
    read.emplace_back();
    for (int i = 0; i <= side.LastIndex && i < static_cast<int>(side.Entries.size()); ++i)
        read.push_back(std::move(side.Entries[static_cast<size_t>(i)]));
    CompleteListing(app, read);
}

void RunSortOrder(App& app) {
    SortOrderDialog dialog(app);
    app.ui.ShowDialog(dialog);
    // A dialog closed with neither Ok nor Cancel still reports Open; cancelling it restores the
    // saved values.
    if (dialog.result() == SortOrderDialog::Result::Open)
        dialog.Cancel();
    if (dialog.result() == SortOrderDialog::Result::Ok && !app.Active().IsEmpty && dialog.Changed())
        ResortListing(app);
}

} // namespace tarvex
