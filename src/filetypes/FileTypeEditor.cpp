/*
 * Edits one file type at a time. Choose copies a table entry into the public buffer fields, and
 * SetAction and FindFile change the action of the shown gesture. Update writes the buffer back
 * into app_.fileTypes.Types under the key, which is the text before its first ':'. Update and
 * Delete both end in ShowChanges, which drops the cached lookups and redraws both sides so new
 * colours show at once. Captions and tool tips are interface texts found by number through a fixed
 * table of controls.
 */
#include "filetypes/FileTypeEditor.h"

#include "core/Messages.h"
#include "core/TextUtil.h"
#include "filetypes/FileTypeActions.h"
#include "lister/Display.h"

namespace tarvex {

namespace {

constexpr int kNeedsColon = 39;
// When the table is full, Update reserves room for this many more types in one step before
// appending.
constexpr size_t kTableGrowth = 10;

struct ControlTexts {
    FileTypeControl control;
    int caption; // 0: none
    int tip;
};

// One row per control: its caption text number (0 gives an empty caption) and its tool tip text
// number.
constexpr std::array<ControlTexts, 13> kControls = {{
    {FileTypeControl::TypeList, 0, 367},
    {FileTypeControl::TypeText, 0, 370},
    {FileTypeControl::Action, 0, 371}, // 371..375 by gesture
    {FileTypeControl::ActionList, 0, 380},
    {FileTypeControl::DefinedActions, 0, 368},
    {FileTypeControl::StandardBack, 217, 369},
    {FileTypeControl::ForeColor, 223, 381},
    {FileTypeControl::BackColor, 224, 382},
    {FileTypeControl::FindFile, 222, 380},
    {FileTypeControl::Update, 219, 377},
    {FileTypeControl::Clear, 220, 378},
    {FileTypeControl::Delete, 221, 379},
    {FileTypeControl::Exit, 218, 376},
}};

// Linear search; a value without a row falls back to the TypeList row.
const ControlTexts& TextsOf(FileTypeControl control) {
    for (const ControlTexts& entry : kControls) {
        if (entry.control == control)
            return entry;
    }
    return kControls[0];
}

// Text up to the first ':'; without a ':' find gives npos and the whole text is returned, e.g.
// ".TXT:Text files" gives ".TXT".
std::string KeyOf(const std::string& text) {
    return text.substr(0, text.find(':'));
}

} // namespace

// With an empty table the buffer keeps its default values.
FileTypeEditor::FileTypeEditor(App& app) : app_(app) {
    if (!app_.fileTypes.Types.empty())
        Choose(0);
}

std::string FileTypeEditor::Title() const {
    return app_.Text(216);
}

std::string FileTypeEditor::Caption(FileTypeControl control) const {
    int number = TextsOf(control).caption;
    return number > 0 ? app_.Text(number) : std::string();
}

std::string FileTypeEditor::ToolTip(FileTypeControl control) const {
    int number = TextsOf(control).tip;
    // The Action tip depends on the shown gesture, e.g. gesture 2 gives text 371 + 2 = 373.
    if (control == FileTypeControl::Action)
        number += Gesture;
    return app_.Text(number);
}

std::string FileTypeEditor::GestureCaption(int gesture) {
    static const std::array<const char*, kGestureCount> captions = {"L L", "L R", "R L", "L-c-L",
                                                                    "L-c-R"};
    // A gesture outside 0..kGestureCount-1 gets an empty caption.
    return gesture >= 0 && gesture < kGestureCount ? captions[static_cast<size_t>(gesture)] : "";
}

std::vector<std::string> FileTypeEditor::TypeTexts() const {
    std::vector<std::string> texts;
    for (const FileTypeDef& type : app_.fileTypes.Types)
        texts.push_back(type.Text);
    return texts;
}

std::vector<std::string> FileTypeEditor::ActionChoices() const {
    std::vector<std::string> choices = SpecialFileTypeActions();
    for (const std::string& name : app_.commands.CommandNames) {
        // Empty command names are skipped, so the list has no blank choices after the special
        // actions.
        if (!name.empty())
            choices.push_back(name);
    }
    return choices;
}

void FileTypeEditor::Choose(int index) {
    const auto& types = app_.fileTypes.Types;
    if (index < 0 || index >= static_cast<int>(types.size()))
        return;
    const FileTypeDef& type = types[static_cast<size_t>(index)];
    Text = type.Text;
    Actions = type.Actions;
    for (size_t g = 0; g < UseShell.size(); ++g)
        UseShell[g] = type.UseShell[g] == 1;
    // A stored BackColor of -1 means the standard background; BackColor then keeps the previously
    // loaded colour.
    StandardBack = type.BackColor == -1;
    if (!StandardBack)
        BackColor = type.BackColor;
    ForeColor = type.ForeColor;
}

std::vector<std::string> FileTypeEditor::DefinedActions() const {
    std::vector<std::string> lines;
    for (int g = 0; g < kGestureCount; ++g)
        lines.push_back(GestureCaption(g) + ": " + Actions[static_cast<size_t>(g)]);
    return lines;
}

// BackColor and Gesture are left as they are.
void FileTypeEditor::Clear() {
    Text.clear();
    Actions = {};
    UseShell = {};
    StandardBack = true;
    ForeColor = 0;
}

void FileTypeEditor::SetAction(const std::string& action) {
    if (Gesture >= 0 && Gesture < kGestureCount)
        Actions[static_cast<size_t>(Gesture)] = action;
}

void FileTypeEditor::FindFile() {
    FileRequest request;
    request.Title = app_.Text(222);
    request.Filter = "All Files (*.*)|*.*";
    request.MustExist = true;
    // A cancelled file request leaves the action unchanged.
    if (std::optional<std::string> chosen = app_.ui.FileRequester(request))
        SetAction(*chosen);
}

bool FileTypeEditor::Update() {
    size_t colon = Text.find(':');
    // The key must not be empty: ":abc" (colon at 0) and "abc" are refused, while "x:" is
    // accepted.
    if (colon == std::string::npos || colon < 1) {
        ShowMessage(app_, app_.Text(kNeedsColon));
        return false;
    }
    std::string key = KeyOf(Text);
    auto& types = app_.fileTypes.Types;
    FileTypeDef* target = nullptr;
    for (FileTypeDef& type : types) {
        // Keys compare without case, so ".txt" updates a ".TXT" type and takes over the new
        // spelling of the key.
        if (EqualsNoCase(type.Key, key)) {
            target = &type;
            break;
        }
    }
    if (target == nullptr) {
        if (types.size() == types.capacity())
            types.reserve(types.size() + kTableGrowth);
        // A new key is appended at the end of the table.
        target = &types.emplace_back();
    }
    target->Key = key;
    target->Text = Text;
    target->Actions = Actions;
    for (size_t g = 0; g < UseShell.size(); ++g)
        target->UseShell[g] = UseShell[g] ? 1 : 0;
    // The standard background is stored back as -1.
    target->BackColor = StandardBack ? -1 : BackColor;
    target->ForeColor = ForeColor;
    ShowChanges();
    return true;
}

void FileTypeEditor::Delete() {
    auto& types = app_.fileTypes.Types;
    // The type is found by the start of its Text (key plus ':', without case), not by its Key
    // field; only the first match is removed.
    std::string prefix = KeyOf(Text) + ":";
    // The size check stops the loop while one type is left, so the last type stays.
    for (auto it = types.begin(); it != types.end() && types.size() > 1; ++it) {
        if (StartsWithNoCase(it->Text, prefix)) {
            // erase invalidates the iterator, hence the return right after it.
            types.erase(it);
            ShowChanges();
            return;
        }
    }
}

void FileTypeEditor::ShowChanges() {
    // Lookups are forgotten before the redraw so both sides find their types in the changed table.
    ForgetFileTypeLookups(app_);
    RedisplaySide(app_, 0);
    RedisplaySide(app_, 1);
}

} // namespace tarvex
