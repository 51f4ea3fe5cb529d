#pragma once

#include <QRect>

namespace quillrun {

// Window designs give every place and size in twips. At the 96 dpi the designs were made for,
// 15 twips make one pixel, and every measure in them is a multiple of 15. Pixels here are Qt's
// device-independent pixels, so a HiDPI desktop scales a whole window evenly.
inline constexpr int TwipsPerPixel = 15;

constexpr int pixelsFromTwips(int twips) {
    return twips / TwipsPerPixel;
}

constexpr QRect boxFromTwips(int left, int top, int width, int height) {
    return {pixelsFromTwips(left), pixelsFromTwips(top), pixelsFromTwips(width),
            pixelsFromTwips(height)};
}

// Font sizes in the designs are points at 96 dpi.
constexpr int pixelsFromPoints(double points) {
    return static_cast<int>(points * 96.0 / 72.0 + 0.5);
}

} // namespace quillrun
