#pragma once

#include <cstddef>
#include <vector>

namespace quillrun {

// Which of a window's commands holds the keyboard focus, and whether the window shows it yet. The
// commands are labels of the window, named by their place in its design order; Tab and the arrows
// walk them in that order and wrap round at either end. As desktops do, the focus is shown only
// once a key has moved or used it, and from then on.
class CommandFocus {
public:
    void setCommands(std::vector<std::size_t> labels) {
        labels_ = std::move(labels);
        current_ = 0;
    }
    bool empty() const { return labels_.empty(); }
    // The focused command's label, or -1 when the window has no commands.
    std::ptrdiff_t label() const {
        return labels_.empty() ? -1 : static_cast<std::ptrdiff_t>(labels_[current_]);
    }
    bool shown() const { return shown_; }
    void show() { shown_ = true; }

    // Moves to the next command (or the previous one) and shows the focus.
    void move(bool next) {
        shown_ = true;
        if (labels_.empty()) {
            return;
        }
        const std::size_t count = labels_.size();
        current_ = next ? (current_ + 1) % count : (current_ + count - 1) % count;
    }

private:
    std::vector<std::size_t> labels_;
    std::size_t current_ = 0;
    bool shown_ = false;
};

} // namespace quillrun
