// The lists and captions the button editor offers.
#include <algorithm>
#include <iterator>

#include "commands/ButtonEditor.h"

namespace tarvex {

namespace {

// Marks a caption or tip that has no interface text. None of the three lookups passes it to
// app_.Text.
constexpr int kNoText = -1;

struct ControlText {
    EditorControl control;
    int caption;                    // interface text, kNoText for none
    int tip;                        // interface text, kNoText for none
    const char* fixed = nullptr;    // a caption that is not an interface text
    const char* fixedTip = nullptr; // a tip for a one-letter caption without a tip text
};

// Each number is an interface text index passed to app_.Text. SetToggle and DragMode have no
// caption here because ControlCaption computes theirs. Italic shows a fixed 'I', while Bold takes
// its caption from text 131; both fall back to a fixed tip.
constexpr ControlText kControlTexts[] = {
    {EditorControl::AddLine, 129, 325},
    {EditorControl::RemoveLine, 130, 326},
    {EditorControl::SetToggle, kNoText, 327},
    {EditorControl::Name, kNoText, 328},
    {EditorControl::CommandList, kNoText, 329},
    {EditorControl::GetForeColor, 132, 330},
    {EditorControl::GetBackColor, 133, 331},
    {EditorControl::ColorSwatch, kNoText, 332},
    {EditorControl::ApplyForeColor, 157, 333},
    {EditorControl::ApplyBackColor, 156, 334},
    {EditorControl::Update, 134, 335},
    {EditorControl::Delete, 135, 336},
    {EditorControl::DragMode, kNoText, 337},
    {EditorControl::FontSize, kNoText, 338},
    {EditorControl::Italic, kNoText, kNoText, "I", "Italic"},
    {EditorControl::Bold, 131, kNoText, nullptr, "Bold"},
    {EditorControl::ShortcutLabel, 136, kNoText},
    {EditorControl::ShortcutField, kNoText, 339},
    {EditorControl::ShortcutToggle, 137, 340},
    {EditorControl::Exit, 138, 341},
    {EditorControl::LineUp, 139, 342},
    {EditorControl::LineDown, 140, 343},
    {EditorControl::LineDelete, 141, 344},
    {EditorControl::PlaceholderButton, kNoText, 346},
    {EditorControl::PlaceholderList, kNoText, 345},
    {EditorControl::Lines, kNoText, 348},
};

// Check box captions of the flag bits; the last two have no interface text.
struct FlagText {
    int text;
    const char* fixed;
};
// Indexed by flag bit, so the entries must stay in bit order, one for each of the kButtonFlagCount
// bits.
constexpr FlagText kFlagTexts[kButtonFlagCount] = {
    {142, nullptr}, {143, nullptr}, {144, nullptr},        {145, nullptr},
    {146, nullptr}, {147, nullptr}, {148, nullptr},        {149, nullptr},
    {150, nullptr}, {151, nullptr}, {kNoText, "VB calls"}, {kNoText, "Clear 'Hidden' at once"},
};

// Adding the DragMode value gives its caption: Swap (2) reads text 154.
constexpr int kDragModeText = 152; // 152..155 in DragMode order
constexpr int kWindowCaption = 128;

// Linear search. A control missing from the table gets an empty caption and an empty tip.
const ControlText* FindControl(EditorControl control) {
    auto it = std::find_if(std::begin(kControlTexts), std::end(kControlTexts),
                           [control](const ControlText& t) { return t.control == control; });
    return it == std::end(kControlTexts) ? nullptr : &*it;
}

// Example: sizes 4..9 become '04'..'09', so each of the 27 entries has at least two digits.
// FontSizeRow and SetFontSizeRow parse them back with stoi.
std::vector<std::string> MakeFontSizes() {
    std::vector<std::string> sizes;
    for (int size = 4; size <= 20; ++size)
        sizes.push_back((size < 10 ? "0" : "") + std::to_string(size));
    for (int size : {24, 28, 32, 36, 40, 48, 60, 72, 84, 96})
        sizes.push_back(std::to_string(size));
    return sizes;
}

} // namespace

std::string ButtonEditor::Caption() const {
    return app_.Text(kWindowCaption);
}

std::string ButtonEditor::ControlCaption(EditorControl control) const {
    // The set and drag-mode captions change with editor state, so they bypass the table.
    if (control == EditorControl::SetToggle)
        return SetCaption();
    if (control == EditorControl::DragMode)
        return DragModeCaption();
    const ControlText* text = FindControl(control);
    if (text == nullptr)
        return "";
    // A fixed caption takes precedence over the text index.
    if (text->fixed != nullptr)
        return text->fixed;
    return text->caption == kNoText ? "" : app_.Text(text->caption);
}

std::string ButtonEditor::ControlTip(EditorControl control) const {
    const ControlText* text = FindControl(control);
    // A fixed tip is used only when there is no tip text.
    if (text != nullptr && text->tip == kNoText && text->fixedTip != nullptr)
        return text->fixedTip;
    return text == nullptr || text->tip == kNoText ? "" : app_.Text(text->tip);
}

std::string ButtonEditor::SetCaption() const {
    return set_ == 0 ? "L" : "R";
}

std::string ButtonEditor::DragModeCaption() const {
    return app_.Text(kDragModeText + static_cast<int>(dragMode_));
}

std::string ButtonEditor::FlagCaption(int bit) const {
    if (bit < 0 || bit >= kButtonFlagCount)
        return "";
    const FlagText& flag = kFlagTexts[bit];
    // The two flag bits with fixed captions never reach app_.Text.
    return flag.fixed != nullptr ? flag.fixed : app_.Text(flag.text);
}

std::vector<CommandChoice> ButtonEditor::CommandChoices() const {
    std::vector<CommandChoice> choices;
    const auto& descriptions = app_.texts.CommandDescriptions;
    // Unnamed commands are left out, so list rows and command indices differ. CommandRow maps
    // between them by searching. The external command row is always last.
    for (int k = 0; k < kExternalCommandIndex; ++k) {
        if (!app_.commands.CommandNames[static_cast<size_t>(k)].empty())
            choices.push_back({k, descriptions[static_cast<size_t>(k)]});
    }
    choices.push_back(
        {kExternalCommandIndex, descriptions[static_cast<size_t>(kExternalCommandIndex)]});
    return choices;
}

int ButtonEditor::CommandRow() const {
    std::vector<CommandChoice> choices = CommandChoices();
    int index = CommandIndex();
    for (size_t row = 0; row < choices.size(); ++row) {
        // Compares with CommandIndex(), where the external command is already mapped to its list
        // index.
        if (choices[row].Index == index)
            return static_cast<int>(row);
    }
    return -1;
}

const std::vector<std::string>& ButtonEditor::FontSizes() {
    // Built once on first use and shared by every editor.
    static const std::vector<std::string> sizes = MakeFontSizes();
    return sizes;
}

std::vector<std::string> ButtonEditor::PlaceholderChoices() const {
    const auto& help = app_.texts.PlaceholderHelp;
    // A copy of the help lines. InsertPlaceholder reads the same list, so choosing row n here
    // inserts the placeholder of help line n.
    return {help.begin(), help.end()};
}

} // namespace tarvex
