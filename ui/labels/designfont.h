#pragma once

#include <QFont>

namespace quillrun {

// The face for every font the designs name: "Arial" and "MS Sans Serif" alike become Liberation
// Sans, metric-compatible with Arial and covering Cyrillic, at the design's size taken at 96 dpi.
inline constexpr const char* DesignFace = "Liberation Sans";

QFont designFont(int pixelSize, bool bold);

} // namespace quillrun
