#pragma once

#include <QColor>
#include <optional>

namespace quillrun::test {

// The desktop theme a run of the theme tests is under, and what the program's desktop colours
// must come out as there.
struct Theme {
    const char* name;
    // Whether the theme's text colours are light: then every desktop-coloured text on the
    // design's light boxes must come out black.
    bool dark;
    // The window text the theme gives, when known exactly.
    std::optional<QColor> windowText;
    // The KDE session's kdeglobals that sets the theme up; nullptr for a GTK theme.
    const char* kdeglobals;
};

const Theme& currentTheme();

} // namespace quillrun::test
