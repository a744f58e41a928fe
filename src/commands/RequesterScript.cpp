/*
 * Parses a requester script line by line after a "TARVEX REQUESTER" header and stops at the end
 * marker. A Reader carries the script being filled, the pixel-to-twip scales and the element
 * currently open. Outside an element, window keywords set the title, size, drawings and state
 * file, and element keywords open a new record. Inside one, property keywords fill the record
 * until END appends it to its kind's table. Pixel values are clamped and scaled as they are read,
 * so the result holds twips only.
 */
#include "commands/RequesterScript.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/TextUtil.h"

namespace tarvex {

namespace {

constexpr std::string_view kHeader = "TARVEX REQUESTER";
constexpr std::string_view kEnd = "END TARVEX REQUESTER";
// Pixel values beyond this are certainly mistakes; they are held there.
constexpr double kPixelLimit = 100000;

struct Reader {
    RequesterScript& script;
    double tx;
    double ty;
    std::optional<ElementKind> open; // the element being described
    RequesterElement record;
};

// Splits on CR, LF or CRLF and keeps empty lines between breaks; a last line without a break is
// added as well, so "a\r\nb" gives two lines and "a\n" gives one.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

std::string_view LeftTrimmed(std::string_view line) {
    size_t first = line.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view() : line.substr(first);
}

// A case-insensitive prefix test, so "TITLES x" also matches TITLE, and the first matching keyword
// in a list wins.
bool Is(std::string_view line, std::string_view keyword) {
    return StartsWithNoCase(line, keyword);
}

// The text after the keyword and one further character.
std::string TextValue(std::string_view line, std::string_view keyword) {
    // Skips exactly one separator after the keyword: "TITLE My box" gives "My box", and a line no
    // longer than the keyword plus one character gives "".
    return line.size() > keyword.size() + 1 ? std::string(line.substr(keyword.size() + 1)) : "";
}

double Pixels(double value) {
    if (!std::isfinite(value))
        return 0;
    return std::clamp(value, -kPixelLimit, kPixelLimit);
}

// A numeric value: the number after the line's first blank.
double NumberValue(std::string_view line) {
    size_t blank = line.find(' ');
    // A line without a blank reads as 0, e.g. "LEFT=10".
    return blank == std::string_view::npos ? 0 : LeadingNumber(line.substr(blank + 1));
}

// Clamps to the target type's range and then rounds to nearest, so 40000.0 becomes 32767 for
// int16_t and NaN becomes 0.
template <typename Int> Int Whole(double value) {
    if (!std::isfinite(value))
        return 0;
    double limited = std::clamp(value, double(std::numeric_limits<Int>::min()),
                                double(std::numeric_limits<Int>::max()));
    return static_cast<Int>(std::lround(limited));
}

void SetSize(Reader& r, std::string_view value) {
    std::vector<double> numbers = CommaNumbers(value);
    // Missing numbers count as 0, so "SIZE 200" gives a height of 0 before the frame is added.
    numbers.resize(2, 0);
    bool titled = !r.script.Title.empty();
    // The frame allowance depends on whether a TITLE came before this line: with a title, 200,100
    // pixels become 207 by 125, which is 3105 by 1875 twips at 15 per pixel.
    double width = Pixels(numbers[0]) + (titled ? 7 : 3);
    double height = Pixels(numbers[1]) + (titled ? 25 : 3);
    r.script.HasSize = true;
    r.script.Width = std::max(width * r.tx, kRequesterMinimumTwips);
    r.script.Height = std::max(height * r.ty, kRequesterMinimumTwips);
}

void AddDrawing(Reader& r, std::string_view value, RequesterDrawing::Shape shape) {
    std::vector<double> n = CommaNumbers(value);
    n.resize(4, 0);
    r.script.Drawings.push_back({shape, Pixels(n[0]) * r.tx, Pixels(n[1]) * r.ty,
                                 Pixels(n[2]) * r.tx, Pixels(n[3]) * r.ty});
}

void Outside(Reader& r, std::string_view line) {
    struct Begin {
        std::string_view keyword;
        ElementKind kind;
    };
    static constexpr Begin kBegins[] = {{"BUTTON", ElementKind::Button},
                                        {"LABEL", ElementKind::Label},
                                        {"TEXT", ElementKind::Text},
                                        {"CHECK", ElementKind::Check}};
    if (Is(line, "TITLE"))
        r.script.Title = TextValue(line, "TITLE");
    else if (Is(line, "SIZE"))
        SetSize(r, TextValue(line, "SIZE"));
    else if (Is(line, "LINE"))
        AddDrawing(r, TextValue(line, "LINE"), RequesterDrawing::Shape::Line);
    else if (Is(line, "RECTANGLE"))
        AddDrawing(r, TextValue(line, "RECTANGLE"), RequesterDrawing::Shape::Rectangle);
    else if (Is(line, "FILE"))
        r.script.StateFile = TextValue(line, "FILE");
    for (const Begin& begin : kBegins) {
        if (Is(line, begin.keyword)) {
            r.open = begin.kind;
            // Opening resets the record, so values from an earlier element never carry over.
            r.record = RequesterElement();
            return;
        }
    }
}

void Complete(Reader& r) {
    // The open kind indexes Tables directly, so the ElementKind order must match the table order.
    ElementTable& table = r.script.Tables[static_cast<size_t>(*r.open)];
    table.Records.push_back(std::move(r.record));
    // Room grows by kElementTableStep once the record count reaches it; it does not limit Records.
    if (static_cast<int>(table.Records.size()) >= table.Room)
        table.Room += kElementTableStep;
    r.record = RequesterElement();
    r.open.reset();
}

// Which keywords each kind knows besides the four places and "END".
bool Knows(ElementKind kind, std::string_view keyword) {
    using K = ElementKind;
    // Inside skips a keyword its kind does not know, so an ID line inside a LABEL is ignored.
    if (keyword == "ID")
        return kind != K::Label;
    if (keyword == "CAPTION")
        return kind != K::Text;
    if (keyword == "TYPE" || keyword == "FUNCTION" || keyword == "PICTURE")
        return kind == K::Button;
    if (keyword == "DEFAULT")
        return kind == K::Button || kind == K::Check;
    if (keyword == "EXCLUDE")
        return kind == K::Check;
    if (keyword == "TEXT" || keyword == "MIN" || keyword == "MAX")
        return kind == K::Text;
    return true;
}

void Inside(Reader& r, std::string_view line) {
    static constexpr std::string_view kKeywords[] = {
        "LEFT", "TOP",     "HEIGHT",  "WIDTH",   "ID",  "TYPE", "CAPTION", "FUNCTION",
        "TEXT", "DEFAULT", "PICTURE", "EXCLUDE", "MIN", "MAX",  "END"};
    RequesterElement& e = r.record;
    // The first keyword that prefixes the line and is known to the open kind handles it, and the
    // line ends there; since matching is by prefix, "MINIMUM 5" still reads as MIN.
    for (std::string_view keyword : kKeywords) {
        if (!Is(line, keyword) || !Knows(*r.open, keyword))
            continue;
        std::string text = TextValue(line, keyword);
        double number = NumberValue(line);
        if (keyword == "LEFT")
            e.Left = Pixels(number) * r.tx;
        else if (keyword == "TOP")
            e.Top = Pixels(number) * r.ty;
        else if (keyword == "HEIGHT")
            e.Height = Pixels(number) * r.ty;
        else if (keyword == "WIDTH")
            e.Width = Pixels(number) * r.tx;
        else if (keyword == "ID")
            e.Id = Whole<int16_t>(number);
        else if (keyword == "TYPE")
            e.Type = text;
        else if (keyword == "CAPTION" || keyword == "TEXT")
            e.Caption = text;
        else if (keyword == "FUNCTION")
            e.Function = text;
        else if (keyword == "DEFAULT")
            e.Default = text;
        else if (keyword == "PICTURE" || keyword == "EXCLUDE")
            e.Picture = text;
        else if (keyword == "MIN")
            e.Min = Whole<int32_t>(number);
        else if (keyword == "MAX")
            e.Max = Whole<int32_t>(number);
        else
            Complete(r);
        return;
    }
}

} // namespace

std::vector<double> CommaNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (;;) {
        size_t comma = text.find(',');
        // An unreadable piece such as "x" reads as 0 and still takes its place in the list.
        numbers.push_back(LeadingNumber(text.substr(0, comma)));
        if (comma == std::string_view::npos)
            return numbers;
        text.remove_prefix(comma + 1);
    }
}

RequesterScript ReadRequesterScript(std::string_view text, double twipsPerPixelX,
                                    double twipsPerPixelY) {
    RequesterScript script;
    std::vector<std::string_view> lines = Lines(text);
    script.FirstLine = lines.empty() ? "" : std::string(LeftTrimmed(lines[0]));
    std::string_view header = script.FirstLine;
    while (!header.empty() && (header.back() == ' ' || header.back() == '\t'))
        header.remove_suffix(1);
    // The whole trimmed line must equal the header, case aside, so any text after it fails the
    // check.
    script.HeaderOk = EqualsNoCase(header, kHeader);
    if (!script.HeaderOk)
        return script;
    Reader reader{script, twipsPerPixelX, twipsPerPixelY, std::nullopt, {}};
    for (size_t i = 1; i < lines.size(); ++i) {
        std::string_view line = LeftTrimmed(lines[i]);
        // The end marker is tested before dispatch, so it also ends the script inside an
        // unfinished element, whose record is then dropped.
        if (Is(line, kEnd))
            break;
        if (reader.open)
            Inside(reader, line);
        else
            Outside(reader, line);
    }
    return script;
}

} // namespace tarvex
