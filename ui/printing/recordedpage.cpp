#include "ui/printing/recordedpage.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <algorithm>
#include <climits>
#include <utility>

namespace quillrun {

namespace {

// The page is recorded at twice the design's resolution, as paper has at least, so that what a
// window draws to suit the resolution (its banners come in two sizes) is chosen for paper.
constexpr qreal RecordingScale = 2;

// The image of a pixmap, the same image for the same pixmap from one page to the next: a PDF of
// many pages then embeds a banner once, not once a page, since Qt's PDF writer keeps an image it
// has written by the image's cache key. Only the window's few pictures pass through here.
QImage imageOf(const QPixmap& pixmap) {
    static constexpr std::size_t Kept = 8;
    thread_local std::vector<std::pair<qint64, QImage>> images;
    for (const auto& [key, image] : images) {
        if (key == pixmap.cacheKey()) {
            return image;
        }
    }
    if (images.size() >= Kept) {
        images.erase(images.begin());
    }
    images.emplace_back(pixmap.cacheKey(), pixmap.toImage());
    return images.back().second;
}

// The paint engine a page is recorded with. What a window's painting mostly draws, solid fills
// and text, it keeps as such; every other figure (lines, outlines, ellipses, polygons) reaches it
// as a path, which it keeps with the pen and brush it was drawn with.
class RecordingEngine final : public QPaintEngine {
public:
    RecordingEngine(std::vector<RecordedPage::Step>& steps, std::vector<QFont>& fonts)
        : QPaintEngine(QPaintEngine::AllFeatures), steps_(steps), fonts_(fonts) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override {
        const QPaintEngine::DirtyFlags dirty = state.state();
        if (dirty & DirtyTransform) {
            transform_ = state.transform();
        }
        if (dirty & DirtyBrush) {
            brush_ = state.brush();
        }
        if (dirty & DirtyPen) {
            pen_ = state.pen();
        }
        if (dirty & DirtyHints) {
            lossless_ = state.renderHints().testFlag(QPainter::LosslessImageRendering);
        }
    }

    void drawRects(const QRectF* rects, int count) override {
        const bool fill = pen_.style() == Qt::NoPen && brush_.style() == Qt::SolidPattern &&
                          brush_.transform().isIdentity();
        for (int i = 0; i < count; ++i) {
            if (fill) {
                steps_.push_back({.kind = RecordedPage::Step::Kind::Fill,
                                  .transform = transform_,
                                  .box = rects[i],
                                  .colour = brush_.color()});
            } else {
                QPainterPath path;
                path.addRect(rects[i]);
                drawPath(path);
            }
        }
    }
    void drawRects(const QRect* rects, int count) override {
        for (int i = 0; i < count; ++i) {
            const QRectF rect(rects[i]);
            drawRects(&rect, 1);
        }
    }

    void drawPath(const QPainterPath& path) override {
        steps_.push_back({.kind = RecordedPage::Step::Kind::Shape,
                          .transform = transform_,
                          .shape = path,
                          .pen = pen_,
                          .brush = brush_});
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        if (mode == PolylineMode) {
            // An open line: stroked, never filled.
            const QBrush brush = std::exchange(brush_, QBrush());
            drawPath(path);
            brush_ = brush;
            return;
        }
        path.closeSubpath();
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        drawPath(path);
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override {
        const QList<QPointF> exact(points, points + count);
        drawPolygon(exact.constData(), count, mode);
    }

    void drawPixmap(const QRectF& box, const QPixmap& pixmap, const QRectF& source) override {
        drawImage(box, imageOf(pixmap), source, Qt::AutoColor);
    }
    void drawImage(const QRectF& box, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags) override {
        steps_.push_back({.kind = RecordedPage::Step::Kind::Image,
                          .transform = transform_,
                          .box = box,
                          .image = image,
                          .source = source,
                          .lossless = lossless_});
    }

    void drawTextItem(const QPointF& baseline, const QTextItem& item) override {
        const QFont font = item.font();
        if (fonts_.empty() || fonts_[std::size_t(fontIndex_)] != font) {
            const auto known = std::find(fonts_.begin(), fonts_.end(), font);
            fontIndex_ = int(known - fonts_.begin());
            if (known == fonts_.end()) {
                fonts_.push_back(font);
            }
        }
        steps_.push_back({.kind = RecordedPage::Step::Kind::Text,
                          .transform = transform_,
                          .colour = pen_.color(),
                          .baseline = baseline,
                          .text = item.text(),
                          .font = fontIndex_});
    }

private:
    std::vector<RecordedPage::Step>& steps_;
    std::vector<QFont>& fonts_;
    QTransform transform_;
    QBrush brush_;
    QPen pen_;
    bool lossless_ = false;
    int fontIndex_ = 0;
};

// What a page is recorded on: a device of the screen's resolution.
class RecordingDevice final : public QPaintDevice {
public:
    RecordingDevice(std::vector<RecordedPage::Step>& steps, std::vector<QFont>& fonts)
        : engine_(steps, fonts) {}
    ~RecordingDevice() override = default;
    RecordingDevice(const RecordingDevice&) = delete;
    RecordingDevice& operator=(const RecordingDevice&) = delete;

    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 1 << 16;
        case PdmWidthMM:
        case PdmHeightMM:
            return (1 << 16) * 254 / 960;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // Where Qt reads a fractional ratio from (6.8 on): the same ratio of 1.
        case PdmDevicePixelRatioF_EncodedA:
        case PdmDevicePixelRatioF_EncodedB:
            return encodeMetricF(metric, 1.0);
#endif
        }
        return 0;
    }

private:
    mutable RecordingEngine engine_;
};

} // namespace

RecordedPage::RecordedPage(const std::function<void(QPainter&)>& paint) {
    RecordingDevice device(steps_, fonts_);
    QPainter painter(&device);
    painter.scale(RecordingScale, RecordingScale);
    paint(painter);
}

void RecordedPage::draw(QPainter& painter) const {
    painter.save();
    // Back from the recording's scale to the painter's own coordinates.
    const QTransform base =
        QTransform::fromScale(1 / RecordingScale, 1 / RecordingScale) * painter.transform();
    const QTransform* transform = nullptr;
    int font = -1;
    for (const Step& step : steps_) {
        if (transform == nullptr || step.transform != *transform) {
            transform = &step.transform;
            painter.setTransform(step.transform * base);
        }
        switch (step.kind) {
        case Step::Kind::Fill:
            painter.fillRect(step.box, step.colour);
            break;
        case Step::Kind::Shape:
            painter.setPen(step.pen);
            painter.setBrush(step.brush);
            painter.drawPath(step.shape);
            break;
        case Step::Kind::Image:
            painter.setRenderHint(QPainter::LosslessImageRendering, step.lossless);
            painter.drawImage(step.box, step.image, step.source);
            break;
        case Step::Kind::Text:
            if (step.font != font) {
                font = step.font;
                painter.setFont(fonts_[std::size_t(font)]);
            }
            painter.setPen(step.colour);
            painter.drawText(step.baseline, step.text);
            break;
        }
    }
    painter.restore();
}

} // namespace quillrun
