#pragma once

#include "labels/labeldesign.h"
#include "labels/labelsurface.h"

#include <functional>

namespace quillrun {

// What both windows share: a surface of light labels with its designed client size, placed at
// its designed spot with its designed caption, and ending the program when the user closes it,
// even though the other window still exists hidden.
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

private:
    std::function<void()> endProgram_;
};

} // namespace quillrun
