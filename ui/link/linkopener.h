#pragma once

#include <QString>
#include <chrono>
#include <optional>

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

    static constexpr int SuccessResult = 33;
    static constexpr int FailureResult = 0;
    // "File not found": the opener is not on PATH or cannot be started.
    static constexpr int NotFoundError = 2;
    // An opener that has not returned by then is still starting the browser.
    static constexpr std::chrono::milliseconds DefaultBound{5000};

    explicit LinkOpener(std::chrono::milliseconds bound = DefaultBound);
    virtual ~LinkOpener() = default;
    LinkOpener(const LinkOpener&) = delete;
    LinkOpener& operator=(const LinkOpener&) = delete;

    // Blocks until the opener exits or the bound has passed. Does not throw for any outcome of
    // the opener itself. The opener runs with PATH cut down to its absolute entries, so that
    // what it looks up in turn does not come from the current folder either.
    virtual Outcome open(const QString& link);

    std::chrono::milliseconds bound() const { return bound_; }

private:
    const QString& program();

    std::chrono::milliseconds bound_;
    // Looked up in PATH's absolute entries at the first call and kept, found or not; empty when
    // not found.
    std::optional<QString> program_;
};

} // namespace quillrun
