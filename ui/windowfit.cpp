#include "windowfit.h"

#include <algorithm>

namespace quillrun {

namespace {

// The least move of [start, start + length) into [low, high): none where it lies inside, and
// the low edge where it cannot fit at all.
int movedInto(int start, int length, int low, int high) {
    return std::max(low, std::min(start, high - length));
}

} // namespace

ScrollBarsNeeded scrollBarsFor(QSize content, QSize client, int scrollBarExtent) {
    ScrollBarsNeeded bars;
    bars.vertical = content.height() > client.height();
    bars.horizontal = content.width() > client.width() - (bars.vertical ? scrollBarExtent : 0);
    // A horizontal bar takes height, which may call for the vertical one after all.
    if (bars.horizontal && !bars.vertical) {
        bars.vertical = content.height() > client.height() - scrollBarExtent;
    }
    return bars;
}

QRect fitClientArea(const QRect& designed, const QMargins& frame, const QRect& workArea,
                    int scrollBarExtent) {
    const QRect withTitle = designed.adjusted(0, -frame.top(), 0, 0);
    if (workArea.contains(withTitle)) {
        return designed;
    }
    QSize client = designed.size();
    if (scrollBarExtent >= 0) {
        const QSize room = workArea.size().shrunkBy(frame);
        const QSize design = designed.size();
        // The bars the room calls for, and the room they take.
        bool vertical = design.height() > room.height();
        bool horizontal = design.width() + (vertical ? scrollBarExtent : 0) > room.width();
        if (horizontal && !vertical) {
            vertical = design.height() + scrollBarExtent > room.height();
        }
        client.setWidth(horizontal ? room.width()
                                   : design.width() + (vertical ? scrollBarExtent : 0));
        client.setHeight(vertical ? room.height()
                                  : design.height() + (horizontal ? scrollBarExtent : 0));
        client = client.expandedTo(QSize(1, 1));
    }
    const QSize outer = client.grownBy(frame);
    const int left = movedInto(designed.left() - frame.left(), outer.width(), workArea.left(),
                               workArea.right() + 1);
    const int top = movedInto(designed.top() - frame.top(), outer.height(), workArea.top(),
                              workArea.bottom() + 1);
    return {QPoint(left + frame.left(), top + frame.top()), client};
}

} // namespace quillrun
