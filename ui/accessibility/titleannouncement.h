#pragma once

#include <QString>

class QAccessibleInterface;

namespace quillrun {

// Tells screen readers that `window` has a new title, its accessible name, where Qt does not
// do so itself. From Qt 6.8 a widget's new window title reaches readers through Qt alone. Before
// it, Qt's AT-SPI bridge sends a name change with the window object where readers look for the
// new name as text (Orca fails on it), so the window sends the new name itself, on Qt's own
// connection to the accessibility bus, as the AT-SPI signal readers expect.
void announceWindowTitle(QAccessibleInterface* window);

// Whether the running Qt announces a widget's new window title itself.
bool qtAnnouncesWindowTitles();

// Where the announcements go instead of the accessibility bus, for tests; nullptr restores the
// bus.
using TitleAnnouncementSink = void (*)(QAccessibleInterface* window, const QString& title);
void setTitleAnnouncementSink(TitleAnnouncementSink sink);

} // namespace quillrun
