#pragma once

#include "sheet/sheetgrid.h"

#include <QPixmap>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>

namespace quillrun {

// The fixed image of a picture box, from a PNG at the window's size and one at twice it (HiDPI
// screens, paper). Each is decoded when it is first drawn, not when the window is built, so a
// window loaded hidden costs no image decoding until it shows.
class LabelPicture {
public:
    explicit LabelPicture(QString standardPath, QString doubledPath)
        : paths_{std::move(standardPath), std::move(doubledPath)} {}

    const QPixmap& pixmap(bool doubled) const {
        const auto which = static_cast<std::size_t>(doubled);
        if (!loaded_[which]) {
            pixmaps_[which].load(paths_[which]);
            loaded_[which] = true;
        }
        return pixmaps_[which];
    }

private:
    std::array<QString, 2> paths_;
    mutable std::array<QPixmap, 2> pixmaps_;
    mutable std::array<bool, 2> loaded_{};
};

enum class TextAlign : std::uint8_t { Left, Centre, Right };

// A label drawn by its window: no widget of its own, no focus. What it shows (caption, colours,
// bold) is read from `face` at every paint, so whoever owns the face, the sheet grid above all,
// changes the label by writing there and asking the window to repaint.
struct LightLabel {
    static constexpr int NoHandler = -1;

    QRect box;
    const LabelFace* face = nullptr;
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
