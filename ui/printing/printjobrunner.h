#pragma once

#include "ui/printing/pageprinter.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTransform>
#include <functional>
#include <vector>

class QPainter;
class QWidget;

namespace quillrun {

// A page as a window paints it, recorded on the window's thread so that a print can draw it on
// another thread while the window goes on painting itself: its fills, figures, images and runs
// of text, each with its own copy of colour, font and place. Text stays text and figures stay
// vectors.
class RecordedPage {
public:
    struct Step {
        enum class Kind { Fill, Shape, Image, Text } kind = Kind::Fill;
        QTransform transform{};
        QRectF box{}; // the fill, or where the image goes
        QColor colour{};
        QPainterPath shape{}; // any other figure, drawn with its pen and brush
        QPen pen{};
        QBrush brush{};
        QImage image{};
        QRectF source{}; // the part of the image drawn
        bool lossless = false;
        QPointF baseline{};
        QString text{};
        int font = 0; // in the page's fonts
    };

    explicit RecordedPage(const std::function<void(QPainter&)>& paint);

    // Draws the page as `paint` drew it, in the same coordinates.
    void draw(QPainter& painter) const;

private:
    std::vector<Step> steps_;
    std::vector<QFont> fonts_;
};

// What the user asked of the program's windows while a print held them and that is carried out
// once the print has settled: only a close, never a click or a key.
struct HeldRequests {
    // The window the user asked to close (the window manager's close button or close key).
    QPointer<QWidget> closed;
};

// Runs `job` on the print thread and returns what it returned (or throws what it threw) once it
// has ended; `meanwhile` runs on the calling thread as soon as the job has started. Meanwhile
// the program's windows keep painting and answering the window manager, but take no input from
// the user: every click, key, wheel turn, shortcut and context menu is dropped, not kept for
// later. A close asked for meanwhile is kept in `held`, and the window stays open until the
// caller carries it out.
PrintResult runPrintJob(const std::function<PrintResult()>& job, HeldRequests& held,
                        const std::function<void()>& meanwhile = {});

// Whether a print holds the program's windows at the moment: no command may start then.
bool printHoldsTheWindows();

} // namespace quillrun
