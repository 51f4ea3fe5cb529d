#include "modalbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

namespace quillrun::test {

namespace {

constexpr int PollMilliseconds = 10;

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
    QWidget* answered = nullptr;
    QTimer poll;
    poll.setInterval(PollMilliseconds);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == answered || !modal->isVisible()) {
            return;
        }
        answered = modal;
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

} // namespace quillrun::test
