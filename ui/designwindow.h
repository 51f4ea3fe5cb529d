#pragma once

#include "labels/labeldesign.h"
#include "labels/labelsurface.h"

#include <QMargins>
#include <QMetaObject>
#include <QRect>
#include <functional>

class QScreen;

namespace quillrun {

// What both windows share: a surface of light labels with its designed client size, placed at
// its designed spot with its designed caption, and ending the program when the user closes it,
// even though the other window still exists hidden. On a screen whose work area is too small for
// the design, the window is placed inside it (see fitClientArea), on whatever screen it is on
// and whenever that screen changes.
class DesignWindow : public LabelSurface {
    Q_OBJECT

public:
    // `flags` are the window's frame; they are set before the window is placed, since setting
    // them later makes Qt forget that the designed spot is the client area's and not the frame's.
    DesignWindow(Colour background, const WindowDesign& design, Qt::WindowFlags flags = Qt::Window,
                 QWidget* parent = nullptr);
    ~DesignWindow() override;

    // What ending the program means; by default the event loop ends with status 0.
    void setEndProgram(std::function<void()> endProgram) { endProgram_ = std::move(endProgram); }

protected:
    void endProgram() { endProgram_(); }
    void closeEvent(QCloseEvent* event) override;

    // A window whose client area may shrink to a scrolled view of its design where the screen
    // is too small for it; otherwise it only moves.
    void setScrollsWhenCramped() { scrolls_ = true; }

    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void followScreen(QScreen* screen);
    void fitToScreen();
    // The window manager's frame shows only once the window is on the screen; a frame other
    // than the one the window was last fitted with calls for fitting it again.
    void refitForFrame();

    std::function<void()> endProgram_;
    QRect designed_;
    bool scrolls_ = false;
    bool followingScreens_ = false;
    bool painted_ = false;
    QMargins fittedFrame_;
    QMetaObject::Connection workAreaChanges_;
};

} // namespace quillrun
