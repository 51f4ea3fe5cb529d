#pragma once

class QString;
class QWidget;

namespace quillrun {

// Lets screen readers read and work both windows: installs the factory through which Qt's
// accessibility asks for the windows' interfaces. Nothing is built until a reader (or Qt's
// bridge on its behalf) first asks, so a program without one pays for nothing but this call.
void installAccessibility();

// Tells screen readers `text` about `window` (a window of light labels), once, in the way the
// running Qt's readers honour: a short confirmation of a command whose result the window's
// screen shows no differently, such as a new sheet. Nothing while no reader listens.
void announce(QWidget* window, const QString& text);

} // namespace quillrun
