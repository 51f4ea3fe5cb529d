#include "modalbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace quillrun::test {

namespace {

constexpr int PollMilliseconds = 10;
// How long a window may take to come up with the focus before it is answered all the same, and
// how long one may stay open after its answer before it counts as left open.
constexpr int ActivationMilliseconds = 1000;
constexpr int LeftOpenMilliseconds = 10000;

} // namespace

BoxWatcher::BoxWatcher() {
    QTimer::singleShot(0, &guard_, [this] { look(); });
}

void BoxWatcher::look() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!seen_.shown) {
            seen_.shown = true;
            seen_.title = modal->windowTitle();
            seen_.modal = modal->isModal();
            seen_.pointerClearedWhileShown = QGuiApplication::overrideCursor() == nullptr;
            if (box != nullptr) {
                seen_.isMessageBox = true;
                seen_.text = box->text();
                seen_.icon = box->icon();
                seen_.standardButtons = box->standardButtons();
                seen_.buttonCount = box->buttons().size();
            }
        }
        QAbstractButton* ok = box != nullptr ? box->button(QMessageBox::Ok) : nullptr;
        if (ok != nullptr) {
            ok->click();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->done(0);
        } else {
            modal->close();
        }
    }
    QTimer::singleShot(PollMilliseconds, &guard_, [this] { look(); });
}

SeenBox answerModalBox(const std::function<void()>& action) {
    const BoxWatcher watcher;
    action();
    return watcher.seen();
}

int answerModals(const std::function<void()>& action,
                 std::vector<std::function<void(QWidget*)>> steps) {
    std::size_t next = 0;
    // A window deleted once answered may leave its address to the next one, which is new.
    QPointer<QWidget> answered;
    QPointer<QWidget> shown;
    QElapsedTimer shownFor;
    QTimer poll;
    poll.setInterval(PollMilliseconds);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // A print's progress window is no modal one (the print holds every other window's
        // input itself), but the one the user meets.
        if (modal == nullptr) {
            modal = qobject_cast<QProgressDialog*>(QApplication::activeWindow());
        }
        if (modal == nullptr || !modal->isVisible()) {
            return;
        }
        if (modal != shown) {
            shown = modal;
            shownFor.start();
        }
        if (modal == answered) {
            // A print's progress window is the program's to close, once the print has settled.
            if (shownFor.hasExpired(LeftOpenMilliseconds) &&
                qobject_cast<QProgressDialog*>(modal) == nullptr) {
                ADD_FAILURE() << "the window \"" << modal->windowTitle().toStdString()
                              << "\" is still open after its answer; closed";
                modal->close();
            }
            return;
        }
        // A user answers a window once it has come up with the keyboard focus in it; a key
        // sent before would go to the window behind.
        if (!modal->isActiveWindow() && !shownFor.hasExpired(ActivationMilliseconds)) {
            return;
        }
        answered = modal;
        shownFor.start();
        if (next < steps.size()) {
            steps[next++](modal);
        } else {
            modal->close();
        }
    });
    poll.start();
    action();
    poll.stop();
    return int(next);
}

std::function<void(QWidget*)> readBoxAndPressOk(QString& text) {
    return [&text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr) << modal->metaObject()->className();
        text = box->text();
        box->done(QMessageBox::Ok);
    };
}

} // namespace quillrun::test
