/*
 * Holds the live state of a requester script's window: a cycle index for each button, a text for
 * each text field and a flag for each check box. Each vector runs parallel to its element table.
 * Pressing a command button expands its function text, replacing codes such as {B3}, {C2} and {T1}
 * with current values and applying conditional blocks, then closes the window with that result.
 * StateLines writes the state, date line first, and LoadState reads it back in the same order,
 * only when the date line matches.
 */
#include "commands/RequesterScriptWindow.h"

#include <algorithm>
#include <cmath>

#include "core/App.h"
#include "core/Messages.h"
#include "core/TextUtil.h"

namespace tarvex {

namespace {

const RequesterElement* FindById(const std::vector<RequesterElement>& table, int id) {
    // Identifier 0 never matches, so elements without an ID cannot be referred to.
    if (id == 0)
        return nullptr;
    for (const RequesterElement& element : table) {
        if (element.Id == id)
            return &element;
    }
    return nullptr;
}

int IndexOf(const std::vector<RequesterElement>& table, const RequesterElement* element) {
    // The pointer must point into the same vector; the difference is then its index.
    return element ? static_cast<int>(element - table.data()) : -1;
}

bool IsCodeLetter(char c) {
    return c == 'B' || c == 'C' || c == 'T' || c == 'E';
}

// A code's name: its letter and decimal identifier ("C12" -> 'C', 12).
int CodeId(std::string_view name) {
    return static_cast<int>(LeadingNumber(name.substr(1)));
}

} // namespace

// Items have the form "shown/value": "Large/-l" shows Large and yields -l, and an item without a
// slash is both.
std::string CycleShown(const std::string& item) {
    size_t slash = item.find('/');
    return slash == std::string::npos ? item : item.substr(0, slash);
}

std::string CycleValue(const std::string& item) {
    size_t slash = item.find('/');
    return slash == std::string::npos ? item : item.substr(slash + 1);
}

std::string ExpandFunctionText(std::string_view text, const void* context, ElementValue value,
                               std::string& missing) {
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t open = text.find('{', pos);
        // A "{" without a later "}" ends the scan, and the rest is copied as it is.
        size_t close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) {
            out.append(text.substr(pos));
            break;
        }
        out.append(text.substr(pos, open - pos));
        std::string_view code = text.substr(open + 1, close - open - 1);
        pos = close + 1;
        // Braces that do not start with B, C, T or E are copied unchanged, e.g. "{x}".
        if (code.empty() || !IsCodeLetter(code[0])) {
            out.append(text.substr(open, close - open + 1));
            continue;
        }
        size_t colon = code.find(':');
        std::string_view name = code.substr(0, colon);
        if (colon == std::string_view::npos) {
            // A bare {E...} marks the end of a block and inserts nothing; an unknown identifier
            // also inserts nothing.
            if (name[0] != 'E')
                out += value(context, name[0], CodeId(name)).value_or("");
            continue;
        }
        std::string_view compared = code.substr(colon + 1);
        // With {T1:abc}, the text that follows is kept when field 1 holds "abc"; otherwise
        // everything up to and including the matching {ET1} is skipped.
        if (name[0] != 'E' && value(context, name[0], CodeId(name)).value_or("") == compared)
            continue;
        std::string end = "{E" + std::string(name) + "}";
        size_t at = text.find(end, pos);
        if (at == std::string_view::npos) {
            // A missing end marker aborts the whole expansion: the result is empty and `missing`
            // holds the marker's text.
            missing = end;
            return {};
        }
        pos = at + end.size();
    }
    return out;
}

RequesterScriptWindow::RequesterScriptWindow(App& app, RequesterScript script,
                                             std::string scriptPath)
    : app_(app), script_(std::move(script)), path_(std::move(scriptPath)) {
    for (const RequesterElement& button : script_.Elements(ElementKind::Button))
        cycle_.push_back(std::max(0, static_cast<int>(LeadingNumber(button.Default))));
    for (const RequesterElement& field : script_.Elements(ElementKind::Text))
        texts_.push_back(field.Caption);
    for (const RequesterElement& check : script_.Elements(ElementKind::Check))
        checks_.push_back(LeadingNumber(check.Default) != 0);
    // A starting index past the end of the items falls back to the first item.
    for (size_t i = 0; i < cycle_.size(); ++i) {
        if (IsCycle(static_cast<int>(i)) && CycleItems(static_cast<int>(i)).empty())
            cycle_[i] = 0;
        else if (IsCycle(static_cast<int>(i)) &&
                 cycle_[i] >= static_cast<int>(CycleItems(static_cast<int>(i)).size()))
            cycle_[i] = 0;
    }
}

const RequesterElement& RequesterScriptWindow::Button(int button) const {
    return script_.Elements(ElementKind::Button)[static_cast<size_t>(button)];
}

bool RequesterScriptWindow::IsCycle(int button) const {
    return EqualsNoCase(Button(button).Type, "CYCLE");
}

bool RequesterScriptWindow::IsCommand(int button) const {
    return EqualsNoCase(Button(button).Type, "COMMAND");
}

std::vector<std::string> RequesterScriptWindow::CycleItems(int button) const {
    return SplitText(Button(button).Caption, ',');
}

int RequesterScriptWindow::CycleIndex(int button) const {
    return cycle_[static_cast<size_t>(button)];
}

std::string RequesterScriptWindow::ButtonCaption(int button) const {
    if (!IsCycle(button))
        return Button(button).Caption;
    std::vector<std::string> items = CycleItems(button);
    size_t index = static_cast<size_t>(CycleIndex(button));
    return index < items.size() ? CycleShown(items[index]) : "";
}

void RequesterScriptWindow::PressButton(int button) {
    // Ignored once the window is closed, and for indexes outside the button table.
    if (closed_ || button < 0 || button >= static_cast<int>(cycle_.size()))
        return;
    if (IsCycle(button)) {
        std::vector<std::string> items = CycleItems(button);
        size_t next = static_cast<size_t>(CycleIndex(button)) + 1;
        // Wraps to the first item after the last one or at an empty item; with two items, presses
        // give 0, 1, 0.
        bool empty = next >= items.size() || items[next].empty();
        cycle_[static_cast<size_t>(button)] = empty ? 0 : static_cast<int>(next);
    } else if (IsCommand(button)) {
        Command(button);
    }
}

void RequesterScriptWindow::PressCancel() {
    result_.clear();
    closed_ = true;
}

std::optional<std::string> RequesterScriptWindow::ValueOf(char letter, int id) const {
    if (letter == 'B') {
        const auto& table = script_.Elements(ElementKind::Button);
        int index = IndexOf(table, FindById(table, id));
        if (index < 0)
            return std::nullopt;
        // A plain button's code yields its caption, and a cycle button's code yields the value
        // part of its current item.
        if (!IsCycle(index))
            return table[static_cast<size_t>(index)].Caption;
        std::vector<std::string> items = CycleItems(index);
        size_t item = static_cast<size_t>(CycleIndex(index));
        return item < items.size() ? CycleValue(items[item]) : "";
    }
    ElementKind kind = letter == 'C' ? ElementKind::Check : ElementKind::Text;
    const auto& table = script_.Elements(kind);
    int index = IndexOf(table, FindById(table, id));
    if (index < 0)
        return std::nullopt;
    if (letter == 'C')
        return checks_[static_cast<size_t>(index)] ? "1" : "0";
    return texts_[static_cast<size_t>(index)];
}

void RequesterScriptWindow::Command(int button) {
    std::string missing;
    // The window goes in as the untyped context and is cast back inside, so ExpandFunctionText can
    // read current values.
    auto value = [](const void* self, char letter, int id) {
        return static_cast<const RequesterScriptWindow*>(self)->ValueOf(letter, id);
    };
    result_ = ExpandFunctionText(Button(button).Function, this, value, missing);
    // The window closes even when expansion fails; the result is then cleared, so the caller sees
    // the same as Cancel.
    closed_ = true;
    if (!missing.empty()) {
        result_.clear();
        ShowMessage(app_, "An Error occured !\r" + missing + " not found !");
    }
}

void RequesterScriptWindow::SetText(int field, std::string text) {
    texts_[static_cast<size_t>(field)] = std::move(text);
}

int RequesterScriptWindow::KeyReleased(int field, int caret) {
    const RequesterElement& element =
        script_.Elements(ElementKind::Text)[static_cast<size_t>(field)];
    // Fields with MIN and MAX both 0 are free text; any other pair clamps the value at each key
    // release.
    if (element.Min == 0 && element.Max == 0)
        return caret;
    std::string& text = texts_[static_cast<size_t>(field)];
    double number = LeadingNumber(text);
    // The leading number is truncated toward zero and held within 1e15; "12.9x" with MIN 0 and MAX
    // 10 becomes "10". MAX is applied last, so it wins when MIN exceeds it.
    long long value = std::isfinite(number)
                          ? static_cast<long long>(std::trunc(std::clamp(number, -1e15, 1e15)))
                          : 0;
    value = std::max<long long>(value, element.Min);
    value = std::min<long long>(value, element.Max);
    text = std::to_string(value);
    // The caret stays where it was but never goes past the new text's length in characters.
    return std::min(caret, CharCount(text));
}

int RequesterScriptWindow::ChooseFile(int field, int caret) {
    FileRequest request;
    request.Title = "Select file";
    request.Filter = "All Files (*.*)|*.*";
    request.ProposedFile = texts_[static_cast<size_t>(field)];
    request.MustExist = true;
    std::optional<std::string> chosen = app_.ui.FileRequester(request);
    // Cancelling or choosing nothing leaves text and caret unchanged; otherwise the caret moves to
    // the end of the chosen path.
    if (!chosen || chosen->empty())
        return caret;
    texts_[static_cast<size_t>(field)] = *chosen;
    return CharCount(*chosen);
}

int RequesterScriptWindow::InsertName(int field, NameSource source, NameScope scope, int caret) {
    NameInserter::Result inserted =
        names_.Insert(app_, source, scope, texts_[static_cast<size_t>(field)], caret);
    texts_[static_cast<size_t>(field)] = inserted.Text;
    return inserted.Caret;
}

void RequesterScriptWindow::SetChecked(int check, bool checked) {
    checks_[static_cast<size_t>(check)] = checked;
    const RequesterElement& element =
        script_.Elements(ElementKind::Check)[static_cast<size_t>(check)];
    if (!checked || element.Picture.empty())
        return;
    const auto& table = script_.Elements(ElementKind::Check);
    // The EXCLUDE list names check boxes to clear when this one is set; it stops at the first 0,
    // and a box never clears itself.
    for (double number : CommaNumbers(element.Picture)) {
        int id = static_cast<int>(number);
        if (id == 0)
            break;
        int other = IndexOf(table, FindById(table, id));
        if (other >= 0 && other != check)
            checks_[static_cast<size_t>(other)] = false;
    }
}

std::vector<std::string> RequesterScriptWindow::StateLines(const std::string& dateLine) const {
    // The order is the date line, the cycle index of every button (plain ones included), the
    // texts, then the check flags as 1 or 0.
    std::vector<std::string> lines = {dateLine};
    for (int index : cycle_)
        lines.push_back(std::to_string(index));
    lines.insert(lines.end(), texts_.begin(), texts_.end());
    for (bool checked : checks_)
        lines.push_back(checked ? "1" : "0");
    return lines;
}

void RequesterScriptWindow::LoadState(const std::vector<std::string>& lines,
                                      const std::string& dateLine) {
    // State whose first line differs from the given date line is ignored entirely.
    if (lines.empty() || lines[0] != dateLine)
        return;
    size_t at = 1;
    // Every button uses up a line so the later sections stay aligned, but only a cycle button
    // takes it, and only a non-empty index within its items.
    for (size_t i = 0; i < cycle_.size() && at < lines.size(); ++i, ++at) {
        int count = static_cast<int>(CycleItems(static_cast<int>(i)).size());
        int index = static_cast<int>(LeadingNumber(lines[at]));
        if (IsCycle(static_cast<int>(i)) && !lines[at].empty() && index >= 0 && index < count)
            cycle_[i] = index;
    }
    // A short file leaves the remaining values as they were.
    for (size_t i = 0; i < texts_.size() && at < lines.size(); ++i, ++at)
        texts_[i] = lines[at];
    for (size_t i = 0; i < checks_.size() && at < lines.size(); ++i, ++at)
        checks_[i] = LeadingNumber(lines[at]) != 0;
}

} // namespace tarvex
