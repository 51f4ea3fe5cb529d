#pragma once

#include "sheet/colour.h"

#include <QColor>
#include <QPalette>

namespace quillrun {

// The colour a design value stands for: a fixed RGB value, or for a desktop colour the matching
// role of the application's palette at the moment of painting.
QColor resolveColour(Colour colour, const QPalette& palette);

// The WCAG 2 contrast ratio of two opaque colours, from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// The least contrast with which text still reads: WCAG 2's level AA for normal text.
inline constexpr double LegibleContrast = 4.5;

// The colour that text of design colour `text` is drawn in over the design colour `under`. A
// desktop colour on a background the design fixes keeps the desktop's colour while it stays
// legible there; a dark desktop theme's light text on the design's white or light grey boxes
// would not, and is drawn black instead, on the screen and on paper alike. Fixed text colours,
// and any text over a desktop background, are the design's or the desktop's to choose.
QColor textColour(Colour text, Colour under, const QPalette& palette);

} // namespace quillrun
