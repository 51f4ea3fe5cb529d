#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace quillrun::test {

// What the first modal box showed, as the user saw it.
struct SeenBox {
    bool shown = false;
    bool isMessageBox = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons standardButtons;
    qsizetype buttonCount = 0;
    bool modal = false;
    // No override pointer (a wait cursor, say) was left over the box.
    bool pointerClearedWhileShown = false;
};

// Answers every modal box that opens while it is alive, as a user pressing OK would (any other
// modal dialog is rejected), and keeps what the first one showed. A box that nobody answers
// would leave the test hanging in the box's own event loop.
class BoxWatcher {
public:
    BoxWatcher();
    BoxWatcher(const BoxWatcher&) = delete;
    BoxWatcher& operator=(const BoxWatcher&) = delete;

    const SeenBox& seen() const { return seen_; }

private:
    void look();

    // Owns the pending look, so none runs after the watcher is gone.
    QObject guard_;
    SeenBox seen_;
};

// Runs `action`, answering every modal box it opens; returns what the first one showed.
SeenBox answerModalBox(const std::function<void()>& action);

// Runs `action`, handing each modal window it opens, in turn, to the next of `steps`, which
// answers it; returns how many were answered. A window is handed over once it is the active
// window, as a user would find it. A modal window left over when the steps run out is closed,
// and so is one still open 10 s after its step (a failure of the test), so that a test never
// hangs on a window it did not expect; but a print's progress window that a step leaves open
// stays until the print closes it.
int answerModals(const std::function<void()>& action,
                 std::vector<std::function<void(QWidget*)>> steps);

// A step of answerModals: the window must be a message box; its text goes into `text`, and it is
// answered with OK.
std::function<void(QWidget*)> readBoxAndPressOk(QString& text);

} // namespace quillrun::test
