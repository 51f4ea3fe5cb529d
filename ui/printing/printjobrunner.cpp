#include "ui/printing/printjobrunner.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPainter>
#include <QWidget>
#include <exception>
#include <thread>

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

RecordedPage::RecordedPage(const std::function<void(QPainter&)>& paint) {
    QPainter painter(&picture_);
    painter.scale(RecordingScale, RecordingScale);
    paint(painter);
}

void RecordedPage::draw(QPainter& painter) const {
    painter.save();
    // A picture plays itself back scaled from the screen's resolution to the device's; the page
    // keeps the painter's own coordinates instead.
    const QPaintDevice& device = *painter.device();
    painter.scale(qreal(picture_.logicalDpiX()) / device.logicalDpiX() / RecordingScale,
                  qreal(picture_.logicalDpiY()) / device.logicalDpiY() / RecordingScale);
    // A picture does not keep this hint; every image of a page is flat colour and lettering,
    // which a lossless image keeps sharper and smaller than the JPEG a PDF would otherwise get.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    picture_.play(&painter);
    painter.restore();
}

PrintResult runPrintJob(const std::function<PrintResult()>& job, HeldRequests& held) {
    const InputHold hold(held);
    QEventLoop loop;
    PrintResult result;
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            result = job();
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // Painting, the window manager's pings and timers go on in here. Should the event loop be
    // told to end regardless (the program ending), the print is still waited for: it is bounded
    // by its own deadline.
    loop.exec();
    worker.join();
    if (failure) {
        std::rethrow_exception(failure);
    }
    return result;
}

bool printHoldsTheWindows() {
    return holding;
}

} // namespace quillrun
