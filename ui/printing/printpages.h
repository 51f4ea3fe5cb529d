#pragma once

#include "ui/printing/recordedpage.h"

#include <QObject>
#include <QSizeF>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>

class QPainter;

namespace quillrun {

// What a print sends: pages of one size, each a picture in the window's own coordinates, 0,0 to
// `pageSize`. Nothing here knows where the pages go.
struct PrintDocument {
    // Paints one page after another: the first call the first page, each further call the next.
    using PagePainter = std::function<void(QPainter&)>;

    int pageCount = 1;
    QSizeF pageSize;
    // Starts a painting of the document at its first page. Each call starts afresh, so the same
    // pages can be sent again (the failure box's PDF). Runs on the window's thread.
    std::function<PagePainter()> begin;

    // A document of one page, the picture `paint` draws.
    static PrintDocument onePage(QSizeF size, std::function<void(QPainter&)> paint);
};

// The user cancelled a print before it was sent.
class PrintCancelled : public std::runtime_error {
public:
    PrintCancelled() : std::runtime_error("the print was cancelled") {}
};

// The pages of a print as the print side draws them, in order, page by page.
class PrintPages {
public:
    virtual ~PrintPages() = default;

    virtual int count() const = 0;
    virtual QSizeF size() const = 0;
    // Draws page `index`, 0 first; pages are drawn in order, each once. Throws PrintCancelled
    // when the print was cancelled meanwhile.
    virtual void draw(int index, QPainter& painter) = 0;
};

// A document's pages, each recorded on the thread that made the feed (the window's) and drawn
// wherever the print runs. Recording keeps a few pages ahead of the drawing and no more, so a
// print of many pages holds a handful of them at a time, whatever their number. A feed drawn on
// its own thread records each page as it is asked for.
class PageFeed final : public PrintPages {
public:
    explicit PageFeed(const PrintDocument& document);
    ~PageFeed() override;
    PageFeed(const PageFeed&) = delete;
    PageFeed& operator=(const PageFeed&) = delete;

    int count() const override { return count_; }
    QSizeF size() const override { return size_; }
    void draw(int index, QPainter& painter) override;

    // The window's side: records pages up to a few ahead of the drawing, one each time the
    // window's thread is free, until all are recorded or the feed is cancelled.
    void start();
    // Stops the recording; a draw waiting for a page, or asking for one later, throws
    // PrintCancelled.
    void cancel();
    bool cancelled() const { return cancelled_; }
    // Whether the print side has begun to draw, and how many pages it has drawn so far.
    bool drawingStarted() const { return started_; }
    int pagesDrawn() const { return drawn_; }

private:
    static constexpr std::size_t Ahead = 4;

    // Records the next page where there is room for it, and asks for another turn while there
    // is more room.
    void recordNext();
    void askForMore();

    int count_;
    QSizeF size_;
    PrintDocument::PagePainter painter_;
    std::thread::id owner_;
    // Lives on the window's thread: the print side asks it for more pages through its queue.
    QObject pump_;
    bool morePending_ = false; // guarded by mutex_

    std::mutex mutex_;
    std::condition_variable recorded_;
    std::deque<RecordedPage> waiting_;
    int recordedCount_ = 0;
    std::exception_ptr failure_;
    std::atomic<bool> cancelled_ = false;
    std::atomic<bool> started_ = false;
    std::atomic<int> drawn_ = 0;
};

// One page drawn straight from a picture, on whatever thread draws it.
class SinglePage final : public PrintPages {
public:
    SinglePage(QSizeF size, std::function<void(QPainter&)> paint)
        : size_(size), paint_(std::move(paint)) {}

    int count() const override { return 1; }
    QSizeF size() const override { return size_; }
    void draw(int, QPainter& painter) override { paint_(painter); }

private:
    QSizeF size_;
    std::function<void(QPainter&)> paint_;
};

} // namespace quillrun
