/*
 * Turns a key press into shortcut text such as "SHIFT CTRL F5" and runs the first button
 * definition whose shortcut matches it. RunShortcut builds the text, and FindShortcut searches
 * both button sets in order. When the command needs entries but none are selected, the entry under
 * the cursor is selected for the command and released afterwards.
 */
#include "commands/Shortcuts.h"

#include "commands/CommandTable.h"
#include "commands/Executor.h"
#include "core/NumberText.h"
#include "core/TextUtil.h"
#include "lister/Display.h"

namespace tarvex {

namespace {

struct NamedKey {
    int code;
    const char* name;
};

constexpr NamedKey kNamedKeys[] = {
    {Key::Backspace, "BackSpace"},
    {Key::Insert, "Insert"},
    {Key::Delete, "Delete"},
    {Key::Home, "Pos1"},
    {Key::End, "End"},
    {Key::Left, "Left"},
    {Key::Up, "Up"},
    {Key::Right, "Right"},
    {Key::Down, "Down"},
};

std::string KeyName(int code) {
    // Only F1 to F12 are covered, since F1 + 11 gives "F12".
    if (code >= Key::F1 && code <= Key::F1 + 11)
        return "F" + std::to_string(code - Key::F1 + 1);
    if (code >= Key::Keypad0 && code <= Key::Keypad0 + 9)
        return "Keypad " + std::to_string(code - Key::Keypad0);
    for (const NamedKey& named : kNamedKeys) {
        if (named.code == code)
            return named.name;
    }
    // Codes 21 to 127 name the character itself, so 65 gives "A".
    if (code >= 21 && code < 128)
        return std::string(1, static_cast<char>(code));
    // Codes above 127 name the character of that number in the 8-bit character set the
    // key codes come from, written here in UTF-8 (190, the period key, is "\u00BE").
    if (code >= 128 && code < 256)
        return {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
    return "";
}

struct Match {
    int set = -1;
    int index = 0;
};

Match FindShortcut(const App& app, const std::string& text) {
    const ButtonBank& bank = app.buttons;
    // Set 0 is searched before set 1, and the first match wins.
    for (int set = 0; set < 2; ++set) {
        const auto& buttons = bank.Sets[static_cast<size_t>(set)];
        // Indices run up to ButtonCount inclusive, but never past the set's size.
        for (int i = 0; i <= bank.ButtonCount && i < static_cast<int>(buttons.size()); ++i) {
            const std::string& shortcut = buttons[static_cast<size_t>(i)].Shortcut;
            if (!shortcut.empty() && ShortcutsEqual(shortcut, text))
                return {set, i};
        }
    }
    return {};
}

} // namespace

std::string ShortcutText(const KeyPress& key) {
    std::string name = KeyName(key.code);
    if (name.empty())
        return "";
    std::string prefix;
    // Modifiers always come in the order SHIFT, CTRL, ALT, and ShortcutsEqual keeps the order. So
    // a definition written "CTRL SHIFT F5" never matches, while "ctrl  f5" does match "CTRL F5".
    if (key.Has(ShiftKey))
        prefix += "SHIFT ";
    if (key.Has(CtrlKey))
        prefix += "CTRL ";
    if (key.Has(AltKey))
        prefix += "ALT ";
    return prefix + name;
}

bool ShortcutsEqual(std::string_view a, std::string_view b) {
    return UpperCase(CRemoveSpaces(a)) == UpperCase(CRemoveSpaces(b));
}

bool RunShortcut(App& app, const KeyPress& key) {
    std::string text = ShortcutText(key);
    if (text.empty())
        return false;
    Match match = FindShortcut(app, text);
    if (match.set < 0)
        return false;
    const ButtonDef& button =
        app.buttons.Sets[static_cast<size_t>(match.set)][static_cast<size_t>(match.index)];
    Side& side = app.Active();
    // The cursor's position in the whole list is the top shown entry plus the cursor row.
    int cursorEntry = side.TopIndex + side.CursorRow;
    bool selectCursor = CommandNeedsEntries(button.CommandCode) && !AnySelected(side) &&
                        !side.IsEmpty && cursorEntry <= side.LastIndex;
    if (selectCursor)
        side.Entries[static_cast<size_t>(cursorEntry)].Selected = true;
    // A previous command's argument must not carry over into this one.
    app.commands.CommandArgumentGiven = false;
    app.commands.CommandArgument.clear();
    // The side and its path are recorded before the command runs, because it may change the active
    // side or its folder.
    int sideIndex = app.ActiveSide;
    std::string path = side.CurrentPath;
    // match.index is passed along as the button's number.
    ExecuteCommand(app, button.CommandCode, match.index);
    // The entry selected for the command is let go again, if it is still shown.
    Side& after = app.Sides[sideIndex];
    // The entry is released only when the same folder is still shown and the index is still inside
    // the list.
    if (selectCursor && after.CurrentPath == path && !after.IsEmpty &&
        cursorEntry <= after.LastIndex)
        after.Entries[static_cast<size_t>(cursorEntry)].Selected = false;
    return true;
}

} // namespace tarvex
