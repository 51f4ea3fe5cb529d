/*
 * Places a window at its designed spot and refits it as its surroundings change. The first show
 * starts following the window's screen; from then on a new screen, a changed work area or a
 * changed frame leads to fitToScreen, which works from the designed rectangle kept since
 * construction. Closing the window runs the end-of-program callback.
 */
#include "designwindow.h"

#include "labels/surfacescroll.h"
#include "labels/twips.h"
#include "windowfit.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QScreen>
#include <QWindow>

namespace quillrun {

DesignWindow::DesignWindow(Colour background, const WindowDesign& design, Qt::WindowFlags flags,
                           QWidget* parent)
    : LabelSurface(background,
                   QSize(pixelsFromTwips(design.clientWidth), pixelsFromTwips(design.clientHeight)),
                   parent),
      endProgram_([] { QCoreApplication::exit(0); }),
      designed_(QPoint(pixelsFromTwips(design.left), pixelsFromTwips(design.top)), clientSize()) {
    setWindowFlags(flags);
    setGeometry(designed_);
    setWindowTitle(QString::fromUtf8(design.caption));
    // The window's own surface holds the keyboard focus whenever the window is active.
    setFocus();
}

DesignWindow::~DesignWindow() = default;

void DesignWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    endProgram();
}

void DesignWindow::showEvent(QShowEvent* event) {
    LabelSurface::showEvent(event);
    // The native window exists by the first show, not in the constructor; the flag keeps later
    // shows from connecting again.
    if (!followingScreens_ && windowHandle() != nullptr) {
        followingScreens_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, &DesignWindow::followScreen);
        followScreen(windowHandle()->screen());
    } else {
        fitToScreen();
    }
}

void DesignWindow::moveEvent(QMoveEvent* event) {
    LabelSurface::moveEvent(event);
    if (isVisible()) {
        refitForFrame();
    }
}

void DesignWindow::paintEvent(QPaintEvent* event) {
    LabelSurface::paintEvent(event);
    if (!painted_) {
        // By the first paint the window manager has framed the window.
        painted_ = true;
        // Queued, so that a refit cannot move or resize the window in the middle of its painting.
        QMetaObject::invokeMethod(this, &DesignWindow::refitForFrame, Qt::QueuedConnection);
    }
}

void DesignWindow::followScreen(QScreen* screen) {
    // Drops the previous screen's connection, so that only the current screen's work area triggers
    // a refit.
    disconnect(workAreaChanges_);
    if (screen != nullptr) {
        workAreaChanges_ =
            connect(screen, &QScreen::availableGeometryChanged, this, &DesignWindow::fitToScreen);
    }
    fitToScreen();
}

void DesignWindow::refitForFrame() {
    if (windowHandle() != nullptr && windowHandle()->frameMargins() != fittedFrame_) {
        fitToScreen();
    }
}

void DesignWindow::fitToScreen() {
    const QScreen* screen = windowHandle() != nullptr ? windowHandle()->screen() : nullptr;
    if (screen == nullptr) {
        return;
    }
    // Stored before the geometry changes: the move event this causes then finds equal margins in
    // refitForFrame and does not recurse.
    fittedFrame_ = windowHandle()->frameMargins();
    const QRect client = fitClientArea(designed_, fittedFrame_, screen->availableGeometry(),
                                       scrolls_ ? SurfaceScroll::barExtent(*this) : -1);
    // Qt bounds setGeometry by the fixed size: with 600 pixels fixed, a fitted width of 500 would
    // stay 600, so the fixed size changes first.
    if (scrolls_ && client.size() != size()) {
        setFixedSize(client.size());
    }
    if (client != geometry()) {
        setGeometry(client);
    }
}

} // namespace quillrun
