#include "designwindow.h"

#include "labels/twips.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace quillrun {

DesignWindow::DesignWindow(Colour background, const WindowDesign& design, Qt::WindowFlags flags,
                           QWidget* parent)
    : LabelSurface(background,
                   QSize(pixelsFromTwips(design.clientWidth), pixelsFromTwips(design.clientHeight)),
                   parent),
      endProgram_([] { QCoreApplication::exit(0); }) {
    setWindowFlags(flags);
    setGeometry(
        QRect(QPoint(pixelsFromTwips(design.left), pixelsFromTwips(design.top)), clientSize()));
    setWindowTitle(QString::fromUtf8(design.caption));
    // The window's own surface holds the keyboard focus whenever the window is active.
    setFocus();
}

DesignWindow::~DesignWindow() = default;

void DesignWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    endProgram();
}

} // namespace quillrun
