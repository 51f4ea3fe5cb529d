#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QPageLayout>
#include <QString>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>

namespace quillrun {

class Deadline;
struct PrintRequest;

// How a print and whoever waits for it meet while it runs: how far the drawing has got, how long
// the print system has kept it waiting, and a cancel that stops the drawing at the next page and
// breaks off a wait for the print system at once. Shared between the thread that draws and the
// window's (or the one that hears the signals of the command line).
class PrintControl {
public:
    void cancel();
    bool cancelled() const { return cancelled_; }
    // How long the print system has kept the print waiting in one stretch; zero while it does
    // not (the pages are being drawn, or nothing is asked of it).
    std::chrono::milliseconds printSystemWait() const;

    // While one lives, the print talks to the print system under `deadline`, which a cancel
    // ends at once; a cancel that came before breaks it off as it begins.
    class Talking {
    public:
        Talking(PrintControl& control, Deadline& deadline);
        ~Talking();
        Talking(const Talking&) = delete;
        Talking& operator=(const Talking&) = delete;

    private:
        PrintControl& control_;
    };

    // Whether the drawing of the pages has begun, and how many are drawn so far.
    bool drawingStarted() const { return started_; }
    int pagesDrawn() const { return drawn_; }

    void drawingStarts() { started_ = true; }
    void pageDrawn() { ++drawn_; }

private:
    std::atomic<bool> cancelled_ = false;
    std::atomic<bool> started_ = false;
    std::atomic<int> drawn_ = 0;
    mutable std::mutex deadlineMutex_;
    Deadline* deadline_ = nullptr;
};

// Where a document goes as it is written: each page, once drawn, is handed on to `write` (a
// file being written, the print system's document stream) instead of being kept. The first
// write that fails is remembered with its reason, and nothing is handed on after it.
class DocumentStream final : public QIODevice {
public:
    // Writes the whole of `size` bytes at `data`; empty on success, else why not.
    using Write = std::function<QString(const char* data, qint64 size)>;

    explicit DocumentStream(Write write);
    ~DocumentStream() override;

    // Hands on what was written since the last flush; false once a write has failed.
    bool flushPage();
    bool failed() const { return failed_; }
    const QString& failure() const { return failure_; }
    // From now on what is written is dropped: the document stopped before its end.
    void discard() { discarding_ = true; }
    // How many bytes were handed on.
    qint64 handedOn() const { return handedOn_; }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    Write write_;
    QByteArray pending_;
    QString failure_;
    qint64 handedOn_ = 0;
    bool failed_ = false;
    bool discarding_ = false;
};

// How the writing of a document ended.
enum class DocumentEnd { Written, Cancelled, WriteFailed };

// Writes the sheets of `request` into `stream` as one PDF, one sheet a page on `layout`, its
// copies collated: each sheet drawn from the design, scaled to fit the printable area with its
// shape kept, centred across it and at its top, text as text and frames as lines; fonts and
// images embedded once. A numbered request marks each sheet with its set and number in a small
// line under it (in the bottom margin where the sheet fills the printable area).
// Each page is handed on as soon as it is drawn. Stops at the first failed write, or at the
// page after a cancel; what it wrote then is no whole document.
DocumentEnd writeSheetDocument(const PrintRequest& request, const QPageLayout& layout,
                               DocumentStream& stream, PrintControl& control);

// The same document whole, in memory (for the tests and benchmarks that read it).
QByteArray sheetDocument(const PrintRequest& request, const QPageLayout& layout);

// The line that names a sheet under it on paper: "Set 7 · Sheet 12".
QString sheetMark(std::int64_t set, std::int64_t sheet);

// The document's title: what it holds, for the print queue and a PDF viewer.
QString sheetDocumentTitle(int sheets);

} // namespace quillrun
