#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QKeyEvent;
class QScrollBar;
class QWheelEvent;
class QWidget;

namespace quillrun {

// The scrolling of a surface that is smaller than its designed content: the offset of the
// content's point shown at the surface's top left corner, and scroll bars of the desktop's
// style along the right and bottom edges where the content runs past them. The content is drawn
// at its designed size, never scaled. The bars are made the first time they are needed, so a
// surface that shows its whole content pays nothing for them.
class SurfaceScroll {
public:
    SurfaceScroll(QWidget& surface, QSize content);
    ~SurfaceScroll();
    SurfaceScroll(const SurfaceScroll&) = delete;
    SurfaceScroll& operator=(const SurfaceScroll&) = delete;

    QPoint offset() const { return offset_; }
    // The part of the surface that shows content, between the bars.
    QRect viewport() const;

    // Places the bars for the surface's present size and keeps the offset in range.
    void layout();

    // The wheel, and Page Up, Page Down, Home and End; false for what they leave alone.
    bool wheel(QWheelEvent* event);
    bool key(QKeyEvent* event);
    // Scrolls the least that brings `box`, in content coordinates, into the view.
    void reveal(const QRect& box);

    // The extent of a scroll bar in the surface's style.
    static int barExtent(const QWidget& surface);

private:
    QScrollBar* bar(Qt::Orientation orientation);
    void follow();

    QWidget& surface_;
    QSize content_;
    QPoint offset_;
    QScrollBar* horizontal_ = nullptr;
    QScrollBar* vertical_ = nullptr;
};

} // namespace quillrun
