#include "form1design.h"

#include <array>
#include <stdexcept>
#include <string>

namespace quillrun::form1 {

namespace {

using enum TextAlign;
constexpr int NoHandler = LightLabel::NoHandler;

constexpr Colour Blue{0x00FF0000u};
constexpr Colour Red{0x000000FFu};
constexpr Colour ButtonText = colours::ButtonText;
constexpr Colour WindowText = colours::WindowText;
constexpr Colour Grey = colours::LightGrey;

constexpr SheetElement plain(std::string_view caption, Colour text) {
    return {caption, colours::Paper, text, true};
}
constexpr SheetElement boxed(std::string_view caption) {
    return {caption, Grey, WindowText, false};
}

constexpr std::array Pictures{
    PictureDesign{"Picture1", 120, 120, 10935, 750, Picture::Top},
    PictureDesign{"Picture2", 120, 13920, 10935, 750, Picture::Bottom},
};

// Plain labels: transparent, no frame, bold. Label4 and Label13 overlap by 15 twips, where
// neither draws anything.
constexpr std::array CommandsRow{
    LabelDesign{"Label2", 120, 960, 1575, 255, plain("[ Generate New ]", ButtonText), false, false,
                Left, CommandsFont, "Generate new game form", Label2Click},
    LabelDesign{"Label3", 1920, 960, 975, 255, plain("[ Printing ]", Blue), false, false, Left,
                CommandsFont, "Print New Game Form", Label3Click},
    LabelDesign{"Label4", 3000, 960, 1095, 255, plain("[ Website ]", ButtonText), false, false,
                Left, CommandsFont, "Load website to browser", Label4Click},
    LabelDesign{"Label13", 4080, 960, 855, 255, plain("[   Exit  ]", Red), false, false, Left,
                CommandsFont, "Exit from Program", Label13Click},
    LabelDesign{"Label15", 5520, 960, 5535, 255,
                plain("Optimization for Screen Resolution 1280x1024 pix.", ButtonText), false,
                false, Right, CommandsFont, nullptr, NoHandler},
};

// Boxed labels on light grey; the columns run 120-1815, 1920-6135, 6240-8175 and 8280-11055.
constexpr std::array Legend{
    LabelDesign{"Label5", 120, 13320, 1695, 255, boxed(" T - adds 500 points"), true, true, Left,
                WindowFont, nullptr, NoHandler},
    LabelDesign{"Label6", 120, 13560, 1695, 255, boxed(" P - adds 100 points"), true, true, Left,
                WindowFont, nullptr, NoHandler},
    LabelDesign{"Label7", 1920, 13320, 4215, 255,
                boxed(" 1,5,10,15,25  - add indicated points to account"), true, true, Left,
                WindowFont, nullptr, NoHandler},
    LabelDesign{"Label8", 1920, 13560, 4215, 255,
                boxed(" -1,-5,-10,-15,-25  - deduct indicated points from account"), true, true,
                Left, WindowFont, nullptr, NoHandler},
    LabelDesign{"Label9", 6240, 13320, 1935, 255, boxed(" B - deducts 200 points"), true, true,
                Left, WindowFont, nullptr, NoHandler},
    LabelDesign{"Label10", 6240, 13560, 1935, 255, boxed(" Z - zeroes your account"), true, true,
                Left, WindowFont, nullptr, NoHandler},
    LabelDesign{"Label11", 8280, 13320, 2775, 255, boxed(" END - ends game"), true, true, Left,
                WindowFont, nullptr, NoHandler},
    LabelDesign{"Label12", 8280, 13560, 2775, 255, boxed(" "), true, true, Left, WindowFont,
                nullptr, NoHandler},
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
    const int top = GridTop + RowStep * (index / SheetGrid::Stride);
    switch (kind) {
    case SheetGrid::Kind::LeftCount:
        return {720, top, 1095, ElementHeight, Left};
    case SheetGrid::Kind::GameCell: {
        const int column = index % SheetGrid::Stride - SheetGrid::FirstGameOffset;
        return {FirstGameLeft + GameStep * column, top, 375, ElementHeight, Centre};
    }
    case SheetGrid::Kind::RightCount:
        return {9720, top, 1335, ElementHeight, Left};
    default:
        return {120, top, 615, ElementHeight, Centre}; // the level number
    }
}

} // namespace quillrun::form1
