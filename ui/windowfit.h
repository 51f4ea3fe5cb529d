#pragma once

#include <QMargins>
#include <QRect>

namespace quillrun {

// Where a window's client area goes on a screen whose work area (the screen less panels and
// docks) may be smaller than the screen its design was laid out for.
//
// A window whose designed client area and title bar lie in the work area stays exactly as
// designed. Otherwise it moves the least it must for its whole frame to lie in the work area, and
// where `scrollBarExtent` is given (a window that can scroll its contents) and the designed client
// is wider or taller than the room there, its client area shrinks to that room, keeping room
// for the scroll bars it then needs. A window wider or taller than the work area even so keeps
// its left or top edge in it.
QRect fitClientArea(const QRect& designed, const QMargins& frame, const QRect& workArea,
                    int scrollBarExtent = -1);

// The scroll bars a view of `content` needs in a client area of `client` size, each bar taking
// `scrollBarExtent` pixels of it.
struct ScrollBarsNeeded {
    bool horizontal = false;
    bool vertical = false;
};
ScrollBarsNeeded scrollBarsFor(QSize content, QSize client, int scrollBarExtent);

} // namespace quillrun
