#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QObject;

namespace quillrun {

// The desktop's "open" action for a link: runs the freedesktop opener `xdg-open` with the link
// and reports its outcome the way the program reads a shell request: a result of 0 means the
// link was not opened, anything else means it was.
class LinkOpener {
public:
    struct Outcome {
        int shellResult;
        int errorCode;
    };
    using Answer = std::function<void(Outcome)>;

    static constexpr int SuccessResult = 33;
    static constexpr int FailureResult = 0;
    // "File not found": the opener is not on PATH or cannot be started.
    static constexpr int NotFoundError = 2;
    // An opener that has not returned by then is still starting the browser.
    static constexpr std::chrono::milliseconds DefaultBound{5000};

    explicit LinkOpener(std::chrono::milliseconds bound = DefaultBound);
    virtual ~LinkOpener();
    LinkOpener(const LinkOpener&) = delete;
    LinkOpener& operator=(const LinkOpener&) = delete;

    // Starts the opener and returns at once: the window goes on while it runs. `answer` is
    // called once, from the event loop of the thread that called, when the opener has exited
    // or the bound has passed, whichever comes first; never once this object is gone. No
    // outcome of the opener itself throws. The opener runs with PATH cut down to its absolute
    // entries, so that what it looks up in turn does not come from the current folder either.
    virtual void open(const QString& link, Answer answer);

    std::chrono::milliseconds bound() const { return bound_; }

private:
    const QString& program();
    void answerSoon(Answer answer, Outcome outcome);

    std::chrono::milliseconds bound_;
    // Looked up in PATH's absolute entries at the first call and kept, found or not; empty when
    // not found.
    std::optional<QString> program_;
    // Owns the watches on the openers still running, so that none answers after this is gone.
    std::unique_ptr<QObject> watches_;
};

} // namespace quillrun
