#include "form2design.h"

#include <array>

namespace quillrun::form2 {

namespace {

using namespace colours;

constexpr std::array Fonts{
    FontDesign{24.0, true},   // "Arial" 24 pt bold
    FontDesign{14.25, false}, // "Arial" 14.25 pt
    FontDesign{8.25, false},  // "Arial" 8.25 pt
};

// Every label of the splash is transparent, frameless and left-aligned, with no tooltip: only
// its place, caption, colour, font and click differ. Its weight is its font's; the face's
// background is never painted.
constexpr LabelDesign label(const char* name, int left, int top, int width, int height,
                            std::string_view caption, Colour text, Font font,
                            int handler = LightLabel::NoHandler) {
    return {.name = name,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .face = {caption, ButtonFace, Fonts[font].bold, text},
            .font = font,
            .handler = handler};
}

// The three logo boxes step by 480 across and 360 down: black top left, blue in the middle,
// red bottom right. Control, left, top, width, height, caption, text colour, font, click.
constexpr std::array Labels{
    label("Label1(0)", 840, 1080, 3255, 615, "KESTOVAR", Blue, LogoFont),
    label("Label1(1)", 360, 720, 3255, 615, "KESTOVAR", Black, LogoFont),
    label("Label1(2)", 1320, 1440, 3255, 615, "KESTOVAR", Red, LogoFont),
    label("Label2", 240, 2640, 1095, 375, "Load ::", Grey, LoadFont, Label2Click),
    label("Label3", 3120, 0, 1455, 255, "Ver 1.00 Betta", Grey, VersionFont),
};

} // namespace

std::span<const LabelDesign> labels() {
    return Labels;
}
std::span<const FontDesign> fonts() {
    return Fonts;
}

} // namespace quillrun::form2
