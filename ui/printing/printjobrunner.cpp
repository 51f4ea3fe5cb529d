#include "ui/printing/printjobrunner.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <condition_variable>
#include <exception>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

namespace quillrun {

namespace {

// The page is recorded at twice the design's resolution, as paper has at least, so that what a
// window draws to suit the resolution (its banners come in two sizes) is chosen for paper.
constexpr qreal RecordingScale = 2;

bool holding = false;

// Input that the user makes: whatever Qt counts as such (mouse, keys, wheel, touch, tablet,
// context menu, hover), and what Qt makes of it (shortcuts, tooltips) or takes besides.
bool isUserInput(const QEvent& event) {
    if (event.isInputEvent()) {
        return true;
    }
    switch (event.type()) {
    case QEvent::Shortcut:
    case QEvent::ToolTip:
    case QEvent::WhatsThis:
    case QEvent::QueryWhatsThis:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// Keeps user input from every object of the program while it lives, and keeps a close that the
// window system asks for instead of letting it close the window.
class InputHold final : public QObject {
public:
    explicit InputHold(HeldRequests& held) : held_(held) {
        holding = true;
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~InputHold() override {
        QCoreApplication::instance()->removeEventFilter(this);
        holding = false;
    }
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::Close && event->spontaneous() && receiver->isWidgetType() &&
            static_cast<QWidget*>(receiver)->isWindow()) {
            held_.closed = static_cast<QWidget*>(receiver);
            event->ignore();
            return true;
        }
        return isUserInput(*event);
    }

private:
    HeldRequests& held_;
};

} // namespace

namespace {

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
        drawImage(box, pixmap.toImage(), source, Qt::AutoColor);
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

namespace {

// The one thread that prints run on, for the program's whole life. What Qt's fonts and the print
// system's library keep per thread (loaded faces, the client's settings) then stays from one
// print to the next, as it does on the window's thread, and a print is no slower there. It is
// never ended: when the program ends it waits, idle, for a print that does not come.
class PrintThread {
public:
    static PrintThread& instance() {
        static PrintThread* const thread = new PrintThread;
        return *thread;
    }

    void start(std::function<void()> job) {
        const std::lock_guard lock(mutex_);
        job_ = std::move(job);
        wake_.notify_one();
    }

private:
    PrintThread() : thread_([this] { serve(); }) {}

    [[noreturn]] void serve() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return bool(job_); });
                job = std::exchange(job_, {});
            }
            job();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::function<void()> job_;
    std::thread thread_;
};

} // namespace

PrintResult runPrintJob(const std::function<PrintResult()>& job, HeldRequests& held,
                        const std::function<void()>& meanwhile) {
    const InputHold hold(held);
    QEventLoop loop;
    PrintResult result;
    std::exception_ptr failure;
    std::promise<void> finished;
    PrintThread::instance().start([&] {
        try {
            result = job();
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        finished.set_value();
    });
    std::exception_ptr failedMeanwhile;
    if (meanwhile) {
        try {
            meanwhile();
        } catch (...) {
            failedMeanwhile = std::current_exception();
        }
    }
    // Painting, the window manager's pings and timers go on in here. Should the event loop be
    // told to end regardless (the program ending), the print is still waited for: it is bounded
    // by its own deadline.
    loop.exec();
    finished.get_future().wait();
    if (failedMeanwhile) {
        std::rethrow_exception(failedMeanwhile);
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    return result;
}

bool printHoldsTheWindows() {
    return holding;
}

} // namespace quillrun
