#pragma once

#include "lightlabel.h"

namespace quillrun {

// One label as a window design states it: place and size in twips, and everything it shows.
struct LabelDesign {
    const char* name;
    int left, top, width, height;
    SheetElement face;
    bool opaque;
    bool framed;
    TextAlign align;
    std::uint8_t font;
    const char* toolTip;
    int handler;
};

// The light label that draws `design`; it reads its face from the design, which must outlive it.
LightLabel lightLabel(const LabelDesign& design);

} // namespace quillrun
