/*
 * Hands the pages of a document from the thread that owns the feed, which records them, to the
 * print thread, which draws them in order. Recording starts with start() and goes on through
 * queued calls, while draw() waits for a page, takes it and asks for the next. The queue and the
 * state that steers recording are shared under one mutex.
 */
#include "ui/printing/printpages.h"

#include <QMetaObject>
#include <cassert>
#include <optional>

namespace quillrun {

// Each call of begin makes a new painter from the kept function, so one document can feed several
// prints.
PrintDocument PrintDocument::onePage(QSizeF size, std::function<void(QPainter&)> paint) {
    return {.pageCount = 1, .pageSize = size, .begin = [paint = std::move(paint)] {
                return PagePainter(paint);
            }};
}

PageFeed::PageFeed(const PrintDocument& document)
    : count_(document.pageCount), size_(document.pageSize), painter_(document.begin()),
      owner_(std::this_thread::get_id()) {}

PageFeed::~PageFeed() = default;

void PageFeed::start() {
    recordNext();
}

void PageFeed::cancel() {
    {
        const std::lock_guard lock(mutex_);
        cancelled_ = true;
        waiting_.clear();
    }
    recorded_.notify_all();
}

void PageFeed::recordNext() {
    {
        // The queued call has arrived, so askForMore() may post another.
        const std::lock_guard lock(mutex_);
        morePending_ = false;
        if (cancelled_ || failure_ || recordedCount_ >= count_ || waiting_.size() >= Ahead) {
            return;
        }
    }
    // Recorded outside the lock: the print side goes on drawing the pages before it meanwhile.
    std::optional<RecordedPage> page;
    std::exception_ptr failure;
    try {
        page.emplace(painter_);
    } catch (...) {
        failure = std::current_exception();
    }
    {
        const std::lock_guard lock(mutex_);
        if (failure) {
            failure_ = failure;
        } else if (!cancelled_) {
            waiting_.push_back(std::move(*page));
        }
        ++recordedCount_;
    }
    recorded_.notify_all();
    askForMore();
}

// One page a turn of the window's event loop, so that the window paints and answers between
// pages however many there are.
void PageFeed::askForMore() {
    {
        const std::lock_guard lock(mutex_);
        // At most one call is pending, and recording pauses at Ahead waiting pages until draw()
        // takes one.
        if (morePending_ || cancelled_ || failure_ || recordedCount_ >= count_ ||
            waiting_.size() >= Ahead) {
            return;
        }
        morePending_ = true;
    }
    const auto recordMore = [this] {
        recordNext();
    };
    // Runs on the thread pump_ lives in, even when draw() asks from the print thread.
    QMetaObject::invokeMethod(&pump_, recordMore, Qt::QueuedConnection);
}

void PageFeed::draw(int index, QPainter& painter) {
    assert(index == drawn_);
    (void)index;
    started_ = true;
    if (std::this_thread::get_id() == owner_) {
        if (cancelled_) {
            throw PrintCancelled();
        }
        // Nothing to hand over: the page is painted straight onto the print's painter.
        painter_(painter);
        ++drawn_;
        return;
    }
    std::optional<RecordedPage> page;
    {
        std::unique_lock lock(mutex_);
        recorded_.wait(lock, [this] { return cancelled_ || failure_ || !waiting_.empty(); });
        if (cancelled_) {
            throw PrintCancelled();
        }
        // Pages recorded before a failure are still drawn: if the third fails with two waiting,
        // the third draw() rethrows.
        if (waiting_.empty()) {
            std::rethrow_exception(failure_);
        }
        page.emplace(std::move(waiting_.front()));
        waiting_.pop_front();
    }
    // Asked before drawing, so the next page can be recorded while this one is drawn.
    askForMore();
    page->draw(painter);
    ++drawn_;
}

} // namespace quillrun
