#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

namespace quillrun::testing {

// Runs `action`, handing each modal window it opens, in turn, to the next of `steps`, which
// answers it; returns how many were answered. A modal window left over when the steps run out
// is closed, so that a test never hangs on a window it did not expect.
inline int answerModals(const std::function<void()>& action,
                        std::vector<std::function<void(QWidget*)>> steps) {
    std::size_t next = 0;
    QWidget* answered = nullptr;
    QTimer poll;
    poll.setInterval(10);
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

} // namespace quillrun::testing
