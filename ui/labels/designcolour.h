#pragma once

#include "sheet/colour.h"

#include <QColor>
#include <QPalette>

namespace quillrun {

// The colour a design value stands for: a fixed RGB value, or for a desktop colour the matching
// role of the application's palette at the moment of painting.
QColor resolveColour(Colour colour, const QPalette& palette);

} // namespace quillrun
