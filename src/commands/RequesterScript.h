#pragma once
// The reader of requester scripts: text files that describe a small dialog ("TARVEX
// REQUESTER" ... "END TARVEX REQUESTER") with drawings and four kinds of elements.
// Coordinates in the file are pixels; the records hold twips.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvex {

enum class ElementKind { Button, Label, Text, Check };
constexpr int kElementKindCount = 4;
constexpr int kElementTableStep = 10; // room for records, and its growth

struct RequesterElement {
    double Left = 0; // twips
    double Top = 0;
    double Width = 0;
    double Height = 0;
    std::string Caption;  // caption (buttons, labels, check boxes) or text (text fields)
    std::string Function; // buttons
    std::string Type;     // buttons: "COMMAND", "CYCLE"
    int16_t Id = 0;
    std::string Picture; // buttons' picture, check boxes' exclude list
    std::string Default; // a cycle button's item index, a check box's state
    int32_t Min = 0;     // text fields
    int32_t Max = 0;
};

struct ElementTable {
    std::vector<RequesterElement> Records; // the completed elements
    int Room = kElementTableStep;
};

struct RequesterDrawing {
    enum class Shape { Line, Rectangle } shape = Shape::Line;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0; // twips
};

struct RequesterScript {
    bool HeaderOk = false;
    std::string FirstLine; // for "Error reading requester : "
    std::string Title;
    bool HasSize = false;
    double Width = 0; // window size in twips
    double Height = 0;
    std::vector<RequesterDrawing> Drawings;
    std::string StateFile; // a name in the temporary folder; empty: none
    std::array<ElementTable, kElementKindCount> Tables;

    const std::vector<RequesterElement>& Elements(ElementKind kind) const {
        return Tables[static_cast<size_t>(kind)].Records;
    }
};

constexpr double kRequesterMinimumTwips = 1000;

// Reads a script. Never fails: a wrong header gives HeaderOk false, unknown keywords are
// ignored, malformed numbers read as 0.
RequesterScript ReadRequesterScript(std::string_view text, double twipsPerPixelX = 15,
                                    double twipsPerPixelY = 15);

// The numbers of a comma-separated list, taken one at a time ("10,20,x" -> 10, 20, 0).
std::vector<double> CommaNumbers(std::string_view text);

} // namespace tarvex
