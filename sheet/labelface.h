#pragma once

#include "colour.h"

#include <string_view>

namespace quillrun {

// What a label shows: its caption, background colour, bold flag and text colour. The symbol
// table's rows, the sheet's elements and the window designs' labels are all faces, so a drawn
// symbol becomes a cell's face in one assignment, its members copied in this order. Captions
// always refer to text with static storage, so a face copies no string.
struct LabelFace {
    std::string_view caption;
    Colour background;
    bool bold = false;
    Colour textColour;

    friend constexpr bool operator==(const LabelFace&, const LabelFace&) = default;
};

} // namespace quillrun
