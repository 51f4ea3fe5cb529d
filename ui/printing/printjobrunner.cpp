#include "ui/printing/printjobrunner.h"

#include "ui/printing/endsignals.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>
#include <QWindow>
#include <condition_variable>
#include <exception>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

namespace quillrun {

namespace {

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

// The key that ends the program (the main window's Exit): during a print it ends it too.
bool isTheExitKey(const QEvent& event) {
    if (event.type() != QEvent::KeyPress && event.type() != QEvent::ShortcutOverride) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(event);
    return key.keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Q);
}

bool isKeyFromTheKeyboard(const QEvent& event) {
    return event.spontaneous() &&
           (event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease);
}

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

// Keeps user input from every object of the program while it lives, and keeps a close that the
// window system asks for instead of letting it close the window. It is installed on the
// application as the print begins, so it runs before every application filter that was there
// already, Qt's accessibility bridge's among them (see installProgramFilters() in
// app/program.cpp for the program's whole order).
class InputHold::Filter final : public QObject {
public:
    explicit Filter(HeldRequests& held) : held_(held) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~Filter() override { QCoreApplication::instance()->removeEventFilter(this); }
    Filter(const Filter&) = delete;
    Filter& operator=(const Filter&) = delete;

    HeldRequests& held() const { return held_; }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        // Ctrl+Q ends the program, from the print's progress window too: the print is given
        // up, and the window it was pressed in (the progress window's parent, for that) closes.
        if (isTheExitKey(*event) && receiver->isWidgetType()) {
            // Taken as no shortcut, so that the key itself comes.
            event->accept();
            if (event->type() == QEvent::KeyPress && event->spontaneous()) {
                QWidget* window = static_cast<QWidget*>(receiver)->window();
                endAsked(window == held_.progress && window->parentWidget() != nullptr
                             ? window->parentWidget()->window()
                             : window);
            }
            // A key come back from a screen reader was heard already.
            return true;
        }
        if (isForTheProgressWindow(receiver)) {
            return false;
        }
        if (event->type() == QEvent::Close && event->spontaneous() && receiver->isWidgetType() &&
            static_cast<QWidget*>(receiver)->isWindow()) {
            endAsked(static_cast<QWidget*>(receiver));
            event->ignore();
            return true;
        }
        if (isKeyFromTheKeyboard(*event) && QAccessible::isActive()) {
            // A screen reader's keys (its review, where-am-I) stay the reader's: Qt's bridge,
            // an application filter that runs after this one, hands each key from the keyboard
            // to the reader and keeps it; a key the reader leaves comes back to the window
            // posted anew, which this filter keeps. One that the bridge does not take goes no
            // further than the receiver's own filter.
            receiver->installEventFilter(&keyTrap_);
            return false;
        }
        return isUserInput(*event);
    }

private:
    // A close of `window` asked for: the print is given up now, and the window closes once it
    // has settled.
    void endAsked(QWidget* window) {
        if (!held_.closed) {
            held_.closed = window;
        }
        if (held_.stop) {
            held_.stop();
        }
    }

    bool isForTheProgressWindow(QObject* receiver) const {
        QWidget* progress = held_.progress;
        if (progress == nullptr) {
            return false;
        }
        // Input reaches a window's QWindow before its widgets.
        if (receiver == static_cast<QObject*>(progress->windowHandle())) {
            return true;
        }
        // A widget of the window, or what belongs to one: its Escape key is a shortcut.
        for (QObject* object = receiver; object != nullptr; object = object->parent()) {
            if (object->isWidgetType()) {
                return static_cast<QWidget*>(object)->window() == progress;
            }
        }
        return false;
    }

    // Keeps the keys from the keyboard from the objects it filters.
    class KeyTrap final : public QObject {
    protected:
        bool eventFilter(QObject* /*receiver*/, QEvent* event) override {
            return isKeyFromTheKeyboard(*event);
        }
    };

    HeldRequests& held_;
    KeyTrap keyTrap_;
};

InputHold::InputHold(QObject* application) : QObject(application) {}

InputHold::~InputHold() = default;

InputHold& InputHold::instance() {
    static QPointer<InputHold> hold;
    if (hold == nullptr) {
        hold = new InputHold(QCoreApplication::instance());
    }
    return *hold;
}

void InputHold::begin(HeldRequests& held) {
    filters_.push_back(std::make_unique<Filter>(held));
    if (filters_.size() == 1) {
        emit began();
    }
}

bool InputHold::endBySignal(int signal) {
    if (filters_.empty()) {
        return false;
    }
    // The outermost print is the one that ends the hold.
    HeldRequests& held = filters_.front()->held();
    if (held.signal == 0) {
        held.signal = signal;
    }
    if (held.stop) {
        held.stop();
    }
    return true;
}

void InputHold::end() {
    filters_.pop_back();
    if (filters_.empty()) {
        emit ended();
    }
}

// The hold for as long as it lives, however the job and what runs meanwhile end.
class InputHold::Scope {
public:
    explicit Scope(HeldRequests& held) { instance().begin(held); }
    ~Scope() { instance().end(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

PrintResult runPrintJob(const std::function<PrintResult()>& job, HeldRequests& held,
                        const std::function<void()>& meanwhile) {
    PrintResult result;
    runHeld([&] { result = job(); }, held, meanwhile);
    return result;
}

void runHeld(const std::function<void()>& job, HeldRequests& held,
             const std::function<void()>& meanwhile) {
    std::exception_ptr failure;
    std::exception_ptr failedMeanwhile;
    {
        const InputHold::Scope holding(held);
        QEventLoop loop;
        std::promise<void> finished;
        PrintThread::instance().start([&] {
            try {
                job();
            } catch (...) {
                failure = std::current_exception();
            }
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
            finished.set_value();
        });
        if (meanwhile) {
            try {
                meanwhile();
            } catch (...) {
                failedMeanwhile = std::current_exception();
            }
        }
        // Painting, the window manager's pings and timers go on in here. Should the event loop
        // be told to end regardless (the program ending), the print is still waited for: it is
        // bounded by its own deadline.
        loop.exec();
        finished.get_future().wait();
    }
    // The job has settled (a print given up has cancelled its job): the program ends as the
    // signal asked, before anything else is shown.
    if (held.signal != 0 && !InputHold::instance().holding()) {
        endBySignal(held.signal);
    }
    if (failedMeanwhile) {
        std::rethrow_exception(failedMeanwhile);
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

WaitPointer::WaitPointer() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

// The default pointer means no override at all.
WaitPointer::~WaitPointer() {
    while (QGuiApplication::overrideCursor() != nullptr) {
        QGuiApplication::restoreOverrideCursor();
    }
}

bool printHoldsTheWindows() {
    return QCoreApplication::instance() != nullptr && InputHold::instance().holding();
}

} // namespace quillrun
