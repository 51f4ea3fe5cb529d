/*
 * Resolves design colours against the palette passed in and, for desktop text on a fixed
 * background, measures the contrast before keeping it. Nothing is cached, so each call follows its
 * palette.
 */
#include "designcolour.h"

#include <algorithm>
#include <cmath>

namespace quillrun {

namespace {

// Relative luminance of an sRGB colour, as WCAG 2 defines it.
double luminance(const QColor& colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

} // namespace

QColor resolveColour(Colour colour, const QPalette& palette) {
    if (!colour.isSystem()) {
        return {colour.red(), colour.green(), colour.blue()};
    }
    switch (colour.systemIndex()) {
    case colours::ButtonFace.systemIndex():
        return palette.color(QPalette::Button);
    case colours::ButtonText.systemIndex():
        return palette.color(QPalette::ButtonText);
    // A system index without a case of its own also resolves to the window text colour.
    case colours::WindowText.systemIndex():
    default:
        return palette.color(QPalette::WindowText);
    }
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // Ordering the luminances makes the argument order irrelevant, and 0.05 keeps the divisor
    // above zero for black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor textColour(Colour text, Colour under, const QPalette& palette) {
    const QColor ink = resolveColour(text, palette);
    if (!text.isSystem() || under.isSystem()) {
        return ink;
    }
    // White ink on white gives 1.05 / 1.05 = 1, below 4.5, so black is returned.
    if (contrastRatio(ink, resolveColour(under, palette)) >= LegibleContrast) {
        return ink;
    }
    return Qt::black;
}

} // namespace quillrun
