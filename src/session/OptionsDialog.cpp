/*
 * Holds the options dialog's editable copy of the settings. The constructor copies options,
 * settings, the window's CheckModal flag and the button bank geometry into public fields, with
 * numbers turned into decimal text. Leave writes them all back, parsing and clamping the numbers.
 * The caption and tool tip helpers read the interface text table so the front end can label its
 * controls. Nothing reaches the settings until Leave runs, and its result tells the caller whether
 * the window must be laid out again.
 */
#include "session/OptionsDialog.h"

#include <algorithm>
#include <cmath>

#include "core/FixedTexts.h"
#include "core/TextUtil.h"
#include "lister/BufferRing.h"

namespace tarvex {

namespace {

// Tool tips of the program fields: interface texts 391 to 400; the JAR field has none.
constexpr std::array<int, kProgramPathCount> kProgramToolTips = {391, 392, 393, 394, 395, 396,
                                                                 397, 398, 399, 400, -1};
// Captions of the colours 0..10: file, selected file, directory, selected directory,
// four backgrounds, the two path fields and the status line.
constexpr std::array<int, kEntryColorCount> kColorCaptions = {352, 353, 354, 355, 352, 353,
                                                              354, 355, 356, 357, 415};

// Rounds what LeadingNumber reads from the text to the nearest integer, so 12.6 becomes 13.
int Number(const std::string& text) {
    return static_cast<int>(std::lround(LeadingNumber(text)));
}

std::string Plain(int value) {
    return std::to_string(value);
}

} // namespace

OptionsDialog::OptionsDialog(App& app) : app_(app) {
    // Checked is indexed by the Opt value of each option, not by check box number.
    for (const OptionInfo& info : kOptionTable)
        Checked[static_cast<size_t>(info.option)] = app.options.On(info.option);
    BufferCountText = Plain(app.settings.BufferCount);
    NameWidthText = Plain(app.settings.NameWidth);
    SizeUnit = app.settings.SizeUnit;
    ProgramPaths = app.settings.ProgramPaths;
    TempDir = app.settings.TempDir;
    LanguageFile = app.settings.LanguageFile;
    EncodeKey = app.settings.EncodeKey;
    CopyChunkSizeText = Plain(app.settings.CopyChunkSize);
    // The copy-in-multitasking choice lives on the window's CheckModal flag, not in the settings.
    CopyInMultitasking = app.window.CheckModal;
    EntryColors = app.settings.EntryColors;
    WindowBackColor = app.settings.WindowBackColor;
    ButtonColumnsText = Plain(app.buttons.ButtonColumns);
    ButtonRowsText = Plain(app.buttons.ButtonRows);
    ButtonGapHText = Plain(app.buttons.ButtonGapH);
    ButtonGapVText = Plain(app.buttons.ButtonGapV);
}

std::vector<std::string> OptionsDialog::TabNames() const {
    std::vector<std::string> names;
    for (int text = 480; text <= 486; ++text)
        names.push_back(app_.Text(text));
    return names;
}

std::vector<OptionCheckBox> OptionsDialog::CheckBoxes() const {
    std::vector<OptionCheckBox> boxes;
    for (const OptionInfo& info : kOptionTable) {
        // A negative captionText means the option has no interface text and uses its fixed caption
        // instead.
        std::string caption =
            info.captionText >= 0 ? app_.Text(info.captionText) : std::string(info.fixedCaption);
        // Only the automatic archive check has a tool tip of its own.
        std::string toolTip = info.option == Opt::ARCHIVEAUTOCHECK ? app_.Text(464) : "";
        boxes.push_back({info.checkBox, info.option, caption, toolTip});
    }
    // Sorting by check box number gives the dialog's order, whatever order kOptionTable lists the
    // options in.
    std::sort(boxes.begin(), boxes.end(),
              [](const OptionCheckBox& a, const OptionCheckBox& b) { return a.number < b.number; });
    return boxes;
}

const std::array<const char*, kProgramPathCount>& OptionsDialog::ProgramCaptions() {
    static const std::array<const char*, kProgramPathCount> captions = {
        "ASCII Editor", "ASCII Viewer", "HEX Editor", "HEX Viewer", "ARJ", "PKZip",
        "UnZip",        "Lha",          "Rar",        "Anti-Virus", "Jar"};
    return captions;
}

std::string OptionsDialog::ProgramToolTip(int slot) const {
    // slot must lie in 0..kProgramPathCount-1 because it indexes the array unchecked. The -1 entry
    // (the JAR field) yields an empty tool tip.
    int text = kProgramToolTips[static_cast<size_t>(slot)];
    return text >= 0 ? app_.Text(text) : std::string();
}

std::vector<std::string> OptionsDialog::ColorCaptions() const {
    std::vector<std::string> captions;
    // Entries 4 to 7 repeat the texts of 0 to 3, so each background colour carries the caption of
    // the matching foreground colour.
    for (int text : kColorCaptions)
        captions.push_back(app_.Text(text));
    return captions;
}

void OptionsDialog::ChooseLanguageFile() {
    FileRequest request;
    request.Title = app_.Text(433);
    request.Filter = std::string(fixed::kLanguageFilter);
    request.ProposedFile = LanguageFile;
    // MustExist keeps the requester to existing files. When the requester returns nothing,
    // LanguageFile keeps its old value.
    request.MustExist = true;
    if (auto chosen = app_.ui.FileRequester(request))
        LanguageFile = *chosen;
}

bool OptionsDialog::Leave() {
    Settings& settings = app_.settings;
    for (const OptionInfo& info : kOptionTable)
        app_.options[info.option] = Checked[static_cast<size_t>(info.option)] ? 1 : 0;
    // Unlike the other numbers, the buffer count is not clamped here; it goes to ChangeBufferCount
    // exactly as parsed.
    ChangeBufferCount(app_, Number(BufferCountText));
    // The name width has a floor of 11, so "7" or an empty field becomes 11. Any change from the
    // stored width marks the layout as changed.
    int nameWidth = std::max(Number(NameWidthText), 11);
    bool layoutChanged = nameWidth != settings.NameWidth;
    settings.NameWidth = nameWidth;
    // The size unit is kept in 0..2, so 5 becomes 2.
    settings.SizeUnit = std::clamp(SizeUnit, 0, 2);
    settings.ProgramPaths = ProgramPaths;
    settings.TempDir = TempDir;
    settings.LanguageFile = LanguageFile;
    settings.EncodeKey = EncodeKey;
    int chunk = Number(CopyChunkSizeText);
    // An empty or zero field means the default of 32768. Other values are clamped to 2048..262144,
    // so "1000" becomes 2048 and "500000" becomes 262144.
    settings.CopyChunkSize = std::clamp(chunk == 0 ? 32768 : chunk, 2048, 262144);
    app_.window.CheckModal = CopyInMultitasking;
    settings.EntryColors = EntryColors;
    settings.WindowBackColor = WindowBackColor;
    ButtonBank& bank = app_.buttons;
    // Columns and rows have a floor of 1, while the gaps are taken as parsed. Any difference from
    // the bank's current geometry, or a new name width, makes Leave return true.
    int columns = std::max(Number(ButtonColumnsText), 1);
    int rows = std::max(Number(ButtonRowsText), 1);
    int gapH = Number(ButtonGapHText);
    int gapV = Number(ButtonGapVText);
    layoutChanged = layoutChanged || columns != bank.ButtonColumns || rows != bank.ButtonRows ||
                    gapH != bank.ButtonGapH || gapV != bank.ButtonGapV;
    bank.ButtonColumns = columns;
    bank.ButtonRows = rows;
    bank.ButtonGapH = gapH;
    bank.ButtonGapV = gapV;
    // CoverBankWithButtons runs after the new geometry is stored, on every Leave, whether or not
    // the layout changed.
    CoverBankWithButtons(bank);
    return layoutChanged;
}

} // namespace tarvex
