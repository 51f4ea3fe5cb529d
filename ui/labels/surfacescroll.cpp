/*
 * Scrolls a surface that is smaller than its content, with bars along its right and bottom edges.
 * The bars' values are the scroll position: the wheel, the keys and reveal only move a bar, whose
 * valueChanged signal runs follow, which stores the new offset and repaints. layout decides which
 * bars show and sets their ranges, so it has to run after each size change; before its first run
 * the others find no bar to move.
 */
#include "surfacescroll.h"

#include "ui/windowfit.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QWidget>

namespace quillrun {

namespace {

// One step of the arrows at the bars' ends, and of a notch of the wheel times the desktop's
// lines per notch: about a level of the sheet.
constexpr int StepPixels = 20;

// Shown by the scrolling, whether or not the window is on the screen yet.
bool inUse(const QScrollBar* bar) {
    return bar != nullptr && !bar->isHidden();
}

} // namespace

SurfaceScroll::SurfaceScroll(QWidget& surface, QSize content)
    : surface_(surface), content_(content) {}

SurfaceScroll::~SurfaceScroll() = default;

int SurfaceScroll::barExtent(const QWidget& surface) {
    return surface.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &surface);
}

// Makes the bar on first use and stores it in the member through the reference, so later calls
// return the same one. The surface is its parent and deletes it.
QScrollBar* SurfaceScroll::bar(Qt::Orientation orientation) {
    QScrollBar*& bar = orientation == Qt::Horizontal ? horizontal_ : vertical_;
    if (bar == nullptr) {
        bar = new QScrollBar(orientation, &surface_);
        bar->setSingleStep(StepPixels);
        // The bars serve the pointer; the keys scroll through the surface itself.
        bar->setFocusPolicy(Qt::NoFocus);
        QObject::connect(bar, &QScrollBar::valueChanged, &surface_, [this] { follow(); });
    }
    return bar;
}

QRect SurfaceScroll::viewport() const {
    QRect view = surface_.rect();
    if (inUse(vertical_)) {
        // QRect's right edge is inclusive: a bar starting at x = 384 gives a right edge of 383 and
        // a view 384 wide.
        view.setRight(vertical_->geometry().left() - 1);
    }
    if (inUse(horizontal_)) {
        view.setBottom(horizontal_->geometry().top() - 1);
    }
    return view;
}

void SurfaceScroll::layout() {
    const int extent = barExtent(surface_);
    const QSize size = surface_.size();
    const ScrollBarsNeeded needed = scrollBarsFor(content_, size, extent);
    const QSize view(size.width() - (needed.vertical ? extent : 0),
                     size.height() - (needed.horizontal ? extent : 0));
    const auto place = [&](Qt::Orientation orientation, bool shown, QRect where, int room,
                           int length) {
        QScrollBar* existing = orientation == Qt::Horizontal ? horizontal_ : vertical_;
        if (!shown) {
            if (existing != nullptr) {
                existing->hide();
                // A bar that is needed again later then starts from the beginning of the content.
                existing->setValue(0);
            }
            return;
        }
        QScrollBar* scrollBar = bar(orientation);
        scrollBar->setGeometry(where);
        // Content 600 long in a room of 400 gives the range 0 to 200, where the last pixel meets
        // the view's edge. A view that grows shortens the range, and the bar pulls its value back
        // into it.
        scrollBar->setRange(0, std::max(0, length - room));
        scrollBar->setPageStep(room);
        scrollBar->show();
    };
    place(Qt::Vertical, needed.vertical, QRect(view.width(), 0, extent, view.height()),
          view.height(), content_.height());
    place(Qt::Horizontal, needed.horizontal, QRect(0, view.height(), view.width(), extent),
          view.width(), content_.width());
    follow();
}

void SurfaceScroll::follow() {
    const QPoint offset(inUse(horizontal_) ? horizontal_->value() : 0,
                        inUse(vertical_) ? vertical_->value() : 0);
    if (offset != offset_) {
        offset_ = offset;
        surface_.update();
    }
}

bool SurfaceScroll::wheel(QWheelEvent* event) {
    // Each bar turns the wheel into its own steps, in the desktop's lines per notch; a wheel
    // turned across, or with the vertical bar absent, moves the horizontal one.
    const bool across = std::abs(event->angleDelta().x()) > std::abs(event->angleDelta().y());
    // A sideways turn with only the vertical bar shown finds no target and goes back to the
    // caller.
    QScrollBar* target = inUse(vertical_) && !across ? vertical_
                         : inUse(horizontal_)        ? horizontal_
                                                     : nullptr;
    if (target == nullptr) {
        return false;
    }
    QCoreApplication::sendEvent(target, event);
    return true;
}

void SurfaceScroll::reveal(const QRect& box) {
    const QRect view = viewport();
    // Moves by the least that brings the box in: with value 100 and room 200, a box from 290 to
    // 320 gives value 120. A box already in view moves nothing.
    const auto bring = [](QScrollBar* bar, int start, int length, int room) {
        if (!inUse(bar)) {
            return;
        }
        if (start < bar->value()) {
            bar->setValue(start);
        } else if (start + length > bar->value() + room) {
            bar->setValue(start + length - room);
        }
    };
    bring(vertical_, box.top(), box.height(), view.height());
    bring(horizontal_, box.left(), box.width(), view.width());
}

bool SurfaceScroll::key(QKeyEvent* event) {
    // The horizontal bar takes these keys only while the vertical one is not in use.
    QScrollBar* target = inUse(vertical_) ? vertical_ : inUse(horizontal_) ? horizontal_ : nullptr;
    if (target == nullptr) {
        return false;
    }
    switch (event->key()) {
    case Qt::Key_PageUp:
        target->triggerAction(QAbstractSlider::SliderPageStepSub);
        return true;
    case Qt::Key_PageDown:
        target->triggerAction(QAbstractSlider::SliderPageStepAdd);
        return true;
    case Qt::Key_Home:
        target->triggerAction(QAbstractSlider::SliderToMinimum);
        return true;
    case Qt::Key_End:
        target->triggerAction(QAbstractSlider::SliderToMaximum);
        return true;
    default:
        return false;
    }
}

} // namespace quillrun
