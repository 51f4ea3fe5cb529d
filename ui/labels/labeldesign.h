#pragma once

#include "lightlabel.h"

namespace quillrun {

// One label as a window design states it: place and size in twips, and everything it shows.
// Unless a design says otherwise, a label is transparent, frameless, left-aligned, in the
// window's first font, without tooltip and without click handler.
struct LabelDesign {
    const char* name;
    int left, top, width, height;
    LabelFace face;
    bool opaque = false;
    bool framed = false;
    TextAlign align = TextAlign::Left;
    std::uint8_t font = 0;
    const char* toolTip = nullptr;
    int handler = LightLabel::NoHandler;
};

// A window as its design gives it, in twips: the client area's size, where its top-left corner
// is put on the screen when the window is first shown, and the caption it is shown with.
struct WindowDesign {
    int clientWidth, clientHeight;
    int left, top;
    const char* caption;
};

// The light label that draws `design`; it reads its face from the design, which must outlive it.
LightLabel lightLabel(const LabelDesign& design);

} // namespace quillrun
