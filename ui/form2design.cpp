#include "form2design.h"

#include <array>

namespace quillrun::form2 {

namespace {

constexpr Colour Blue{0x00FF0000u};
constexpr Colour Black{0x00000000u};
constexpr Colour Red{0x000000FFu};
constexpr Colour Grey{0x00808080u};

constexpr SheetElement text(std::string_view caption, Colour colour, bool bold) {
    return {caption, colours::ButtonFace, colour, bold};
}

constexpr int NoHandler = LightLabel::NoHandler;

// Transparent, frameless and left-aligned, with no tooltip.
constexpr LabelDesign label(const char* name, int left, int top, int width, int height,
                            SheetElement face, Font font, int handler) {
    return {name, left,    top,    width, height, face, false, false, TextAlign::Left,
            font, nullptr, handler};
}

// The three logo boxes step by 480 across and 360 down: black top left, blue in the middle,
// red bottom right.
constexpr std::array Labels{
    label("Label1(0)", 840, 1080, 3255, 615, text("KESTOVAR", Blue, true), LogoFont, NoHandler),
    label("Label1(1)", 360, 720, 3255, 615, text("KESTOVAR", Black, true), LogoFont, NoHandler),
    label("Label1(2)", 1320, 1440, 3255, 615, text("KESTOVAR", Red, true), LogoFont, NoHandler),
    label("Label2", 240, 2640, 1095, 375, text("Load ::", Grey, false), LoadFont, Label2Click),
    label("Label3", 3120, 0, 1455, 255, text("Ver 1.00 Betta", Grey, false), VersionFont,
          NoHandler),
};

constexpr std::array Fonts{
    FontDesign{24.0, true},   // "Arial" 24 pt bold
    FontDesign{14.25, false}, // "Arial" 14.25 pt
    FontDesign{8.25, false},  // "Arial" 8.25 pt
};

} // namespace

std::span<const LabelDesign> labels() {
    return Labels;
}
std::span<const FontDesign> fonts() {
    return Fonts;
}

} // namespace quillrun::form2
