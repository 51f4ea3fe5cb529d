#pragma once

namespace quillrun {

// Lets screen readers read and work both windows: installs the factory through which Qt's
// accessibility asks for the windows' interfaces. Nothing is built until a reader (or Qt's
// bridge on its behalf) first asks, so a program without one pays for nothing but this call.
void installAccessibility();

} // namespace quillrun
