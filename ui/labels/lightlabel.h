#pragma once

#include "sheet/sheetgrid.h"

#include <QPixmap>
#include <QRect>
#include <cstdint>

namespace quillrun {

// The fixed image of a picture box, at the window's size and at twice it, for HiDPI screens
// and for paper.
struct LabelPicture {
    QPixmap standard;
    QPixmap doubled;
};

enum class TextAlign : std::uint8_t { Left, Centre, Right };

// A label drawn by its window: no widget of its own, no focus. What it shows (caption, colours,
// bold) is read from `face` at every paint, so whoever owns the face, the sheet grid above all,
// changes the label by writing there and asking the window to repaint.
struct LightLabel {
    static constexpr int NoHandler = -1;

    QRect box;
    const SheetElement* face = nullptr;
    // A picture box shows this image at its top-left corner instead of a caption.
    const LabelPicture* picture = nullptr;
    bool opaque = true;
    bool framed = false;
    TextAlign align = TextAlign::Left;
    // Index into the window's font table; the face's bold flag picks the weight.
    std::uint8_t font = 0;
    const char* toolTip = nullptr;
    // Which of the window's click handlers the label raises, or NoHandler: a click on a label
    // without a handler does nothing, and does not reach the window's background either.
    int handler = NoHandler;
    // For elements of a control array: the element's index, passed to the handler.
    std::int16_t arrayIndex = 0;
};

} // namespace quillrun
