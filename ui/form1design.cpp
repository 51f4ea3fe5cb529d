#include "form1design.h"

#include <array>
#include <stdexcept>
#include <string>

namespace quillrun::form1 {

namespace {

using enum TextAlign;
using namespace colours;

// Where a design says "label default": the desktop's button-text colour.
constexpr Colour LabelDefault = ButtonText;

// The commands row: plain labels (transparent, no frame) in the bold commands font, all at
// Top 960 and 255 high.
constexpr LabelDesign command(const char* name, std::string_view caption, int left, int width,
                              Colour text, TextAlign align, const char* toolTip, int handler) {
    return {.name = name,
            .left = left,
            .top = 960,
            .width = width,
            .height = 255,
            .face = {caption, Paper, true, text},
            .align = align,
            .font = CommandsFont,
            .toolTip = toolTip,
            .handler = handler};
}

// The legend: boxed labels on light grey in the window's font, 255 high, on two lines.
enum LegendLine : int { Line1 = 13320, Line2 = 13560 };
constexpr LabelDesign legendBox(const char* name, LegendLine top, std::string_view caption,
                                int left, int width) {
    return {.name = name,
            .left = left,
            .top = top,
            .width = width,
            .height = 255,
            .face = {caption, LightGrey, false, WindowText},
            .opaque = true,
            .framed = true,
            .font = WindowFont};
}

constexpr std::array Pictures{
    PictureDesign{"Picture1", 120, 120, 10935, 750, Picture::Top},
    PictureDesign{"Picture2", 120, 13920, 10935, 750, Picture::Bottom},
};

// Control, caption, left, width, text colour, alignment, tooltip, click. Label4 and Label13
// overlap by 15 twips, where neither draws anything.
constexpr std::array CommandsRow{
    command("Label2", "[ Generate New ]", 120, 1575, LabelDefault, Left, //
            "Generate new game form", Label2Click),
    command("Label3", "[ Printing ]", 1920, 975, Blue, Left, //
            "Print New Game Form", Label3Click),
    command("Label4", "[ Website ]", 3000, 1095, LabelDefault, Left, //
            "Load website to browser", Label4Click),
    command("Label13", "[   Exit  ]", 4080, 855, Red, Left, //
            "Exit from Program", Label13Click),
    command("Label15", "Optimization for Screen Resolution 1280x1024 pix.", 5520, 5535,
            LabelDefault, Right, nullptr, LightLabel::NoHandler),
};

// Control, line, caption, left, width. The columns run 120-1815, 1920-6135, 6240-8175 and
// 8280-11055.
constexpr std::array Legend{
    legendBox("Label5", Line1, " T - adds 500 points", 120, 1695),
    legendBox("Label6", Line2, " P - adds 100 points", 120, 1695),
    legendBox("Label7", Line1, " 1,5,10,15,25  - add indicated points to account", 1920, 4215),
    legendBox("Label8", Line2, " -1,-5,-10,-15,-25  - deduct indicated points from account", 1920,
              4215),
    legendBox("Label9", Line1, " B - deducts 200 points", 6240, 1935),
    legendBox("Label10", Line2, " Z - zeroes your account", 6240, 1935),
    legendBox("Label11", Line1, " END - ends game", 8280, 2775),
    legendBox("Label12", Line2, " ", 8280, 2775),
};

// The sheet grid: rows advance by 240 but are 255 high, game cells advance by 360 but are 375
// wide, so neighbours overlap by one pixel and their frames share it.
constexpr int GridTop = 1200;
constexpr int RowStep = 240;
constexpr int ElementHeight = 255;
constexpr int FooterTop = 12960;
constexpr int FirstGameLeft = 1800;
constexpr int GameStep = 360;

} // namespace

std::span<const PictureDesign> pictures() {
    return Pictures;
}
std::span<const LabelDesign> commandsRow() {
    return CommandsRow;
}
std::span<const LabelDesign> legend() {
    return Legend;
}

ElementDesign gridElement(int index) {
    const SheetGrid::Kind kind = SheetGrid::kindOf(index);
    if (kind == SheetGrid::Kind::None) {
        throw std::out_of_range("The sheet grid has no element at index " + std::to_string(index));
    }
    if (kind == SheetGrid::Kind::Footer) {
        switch (index - SheetGrid::FooterFirstIndex) {
        case 0:
            return {120, FooterTop, 1695, ElementHeight, Left};
        case 1:
            return {1800, FooterTop, 7935, ElementHeight, Centre};
        default:
            return {9720, FooterTop, 1335, ElementHeight, Centre};
        }
    }
    // In a level row, left, width and alignment depend on the offset alone.
    const int top = GridTop + RowStep * SheetGrid::rowOf(index);
    switch (kind) {
    case SheetGrid::Kind::LeftCount:
        return {720, top, 1095, ElementHeight, Left};
    case SheetGrid::Kind::GameCell: {
        const int column = SheetGrid::offsetOf(index) - SheetGrid::FirstGameOffset;
        return {FirstGameLeft + GameStep * column, top, 375, ElementHeight, Centre};
    }
    case SheetGrid::Kind::RightCount:
        return {9720, top, 1335, ElementHeight, Left};
    default:
        return {120, top, 615, ElementHeight, Centre}; // the level number
    }
}

} // namespace quillrun::form1
