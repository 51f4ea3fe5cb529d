#include "designcolour.h"

namespace quillrun {

QColor resolveColour(Colour colour, const QPalette& palette) {
    if (!colour.isSystem()) {
        return {colour.red(), colour.green(), colour.blue()};
    }
    switch (colour.systemIndex()) {
    case colours::ButtonFace.systemIndex():
        return palette.color(QPalette::Button);
    case colours::ButtonText.systemIndex():
        return palette.color(QPalette::ButtonText);
    case colours::WindowText.systemIndex():
    default:
        return palette.color(QPalette::WindowText);
    }
}

} // namespace quillrun
