#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <functional>
#include <vector>

class QPainter;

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

} // namespace quillrun
