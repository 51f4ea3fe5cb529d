/*
 * Turns a print request into one PDF, passing it on page by page as it is drawn. The drawing loop
 * paints through a PDF writer into a stream that gathers bytes until a flush hands them to the
 * caller's write function. A control object shared with another thread carries progress out and a
 * cancel in, and the loop looks at it before each sheet. The writer finishes the PDF as it is
 * destroyed, so the last flush has to come after that.
 */
#include "ui/printing/sheetdocument.h"

#include "sheet/sheetseries.h"
#include "ui/page/sheetpage.h"
#include "ui/printing/deadline.h"
#include "ui/printing/printrequest.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace quillrun {

namespace {

// Resolution of the page's coordinates: fine enough that no position is visibly rounded.
constexpr int PdfPageResolution = 1200;
// The mark under a sheet: a small line, a little below the sheet's picture.
constexpr qreal MarkPoints = 8;
constexpr qreal MarkGapMillimetres = 2.5;

// The mark's font: the sheet's own face, at its size on paper.
QFont markFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    // At 1200 dots an inch, 8 points are 8 / 72 * 1200 = 133.3, which rounds to 133 pixels.
    font.setPixelSize(int(MarkPoints / 72 * PdfPageResolution + 0.5));
    return font;
}

} // namespace

void PrintControl::cancel() {
    // Set before the lock is taken, so that a cancel and a starting Talking cannot miss each
    // other: either the deadline is already registered and is broken off here, or Talking
    // registers it later and finds the flag set.
    cancelled_ = true;
    const std::lock_guard lock(deadlineMutex_);
    if (deadline_ != nullptr) {
        deadline_->breakOff();
    }
}

std::chrono::milliseconds PrintControl::printSystemWait() const {
    const std::lock_guard lock(deadlineMutex_);
    return deadline_ == nullptr
               ? std::chrono::milliseconds::zero()
               : std::chrono::duration_cast<std::chrono::milliseconds>(deadline_->waitingFor());
}

PrintControl::Talking::Talking(PrintControl& control, Deadline& deadline) : control_(control) {
    const std::lock_guard lock(control.deadlineMutex_);
    control.deadline_ = &deadline;
    if (control.cancelled_) {
        deadline.breakOff();
    }
}

// Clearing the pointer under the lock keeps cancel() and printSystemWait() from using a deadline
// that has gone. The deadline must therefore outlive its Talking.
PrintControl::Talking::~Talking() {
    const std::lock_guard lock(control_.deadlineMutex_);
    control_.deadline_ = nullptr;
}

DocumentStream::DocumentStream(Write write) : write_(std::move(write)) {
    open(QIODevice::WriteOnly);
}

DocumentStream::~DocumentStream() = default;

qint64 DocumentStream::readData(char* /*data*/, qint64 /*maxSize*/) {
    return -1;
}

qint64 DocumentStream::writeData(const char* data, qint64 size) {
    if (failed_ || discarding_) {
        // Discarding wins over failure: the bytes are reported as taken, so the writer can end its
        // document without meeting an error. After a failure alone, the writer gets -1.
        return discarding_ ? size : -1;
    }
    pending_.append(data, size);
    return size;
}

bool DocumentStream::flushPage() {
    // With nothing pending, `write_` is not called and the result is still true unless a write
    // failed earlier.
    if (failed_ || discarding_ || pending_.isEmpty()) {
        pending_.clear();
        return !failed_;
    }
    const QString failure = write_(pending_.constData(), pending_.size());
    if (failure.isEmpty()) {
        handedOn_ += pending_.size();
    } else {
        failed_ = true;
        failure_ = failure;
    }
    pending_.clear();
    return !failed_;
}

QString sheetMark(std::int64_t set, std::int64_t sheet) {
    return QCoreApplication::translate("SheetDocument", "Set %1 · Sheet %2").arg(set).arg(sheet);
}

QString sheetDocumentTitle(int sheets) {
    // The many form says its number, and is said only of two and more.
    return sheets == 1 ? QCoreApplication::translate("SheetDocument", "KESTOVAR Quillrun game form")
                       : QCoreApplication::translate("SheetDocument",
                                                     "KESTOVAR Quillrun game forms, %n sheets",
                                                     nullptr, sheets);
}

DocumentEnd writeSheetDocument(const PrintRequest& request, const QPageLayout& layout,
                               DocumentStream& stream, PrintControl& control) {
    DocumentEnd end = DocumentEnd::Written;
    {
        // This inner scope sets the order of the ending: the painter goes first, then the writer,
        // and what they add to close the PDF reaches `stream` before the final flush below.
        QPdfWriter writer(&stream);
        writer.setResolution(PdfPageResolution);
        writer.setPageLayout(layout);
        writer.setTitle(sheetDocumentTitle(request.sheets));
        writer.setCreator(
            QStringLiteral("KESTOVAR Quillrun %1").arg(QLatin1String(QUILLRUN_VERSION)));

        const SheetPage page(request.colours);
        QPainter painter(&writer);
        // The painter's origin is the top left corner of the printable area.
        const QSizeF area = writer.pageLayout().paintRectPixels(PdfPageResolution).size();
        const QSizeF source(SheetPage::size());
        const qreal scale =
            std::min(area.width() / source.width(), area.height() / source.height());
        const QRectF placed((area.width() - source.width() * scale) / 2, 0, source.width() * scale,
                            source.height() * scale);
        const QFont mark = markFont();
        const QFontMetricsF markMetrics(mark, &writer);
        // The gap is 2.5 / 25.4 * 1200 = 118 pixels; adding the ascent turns the top of the text
        // into the baseline that drawText() expects.
        const qreal markBaseline =
            placed.bottom() + MarkGapMillimetres / 25.4 * PdfPageResolution + markMetrics.ascent();
        control.drawingStarts();
        // Counts pages across all copies, so that a new page is begun before each one but the
        // first: 2 copies of 3 sheets run from 0 to 5 and call newPage() five times.
        int index = 0;
        for (int copy = 0; copy < request.copies && end == DocumentEnd::Written; ++copy) {
            // Each copy the series again from its first sheet: copies come out collated.
            SheetSeries::Reader sheets(request.series);
            for (int sheet = 0; sheet < request.sheets; ++sheet, ++index) {
                if (control.cancelled()) {
                    // A cancel seen at index 2 leaves page 0 handed on, while page 1, drawn but
                    // still pending, is dropped.
                    end = DocumentEnd::Cancelled;
                    break;
                }
                if (index > 0) {
                    writer.newPage();
                    // newPage() has written the page before: it goes on now.
                    if (!stream.flushPage()) {
                        end = DocumentEnd::WriteFailed;
                        break;
                    }
                }
                painter.resetTransform();
                painter.translate(placed.topLeft());
                painter.scale(scale, scale);
                page.draw(painter, sheets.next());
                if (request.numbered) {
                    // The mark is placed in page pixels, so the sheet's offset and scale must not
                    // apply to it.
                    painter.resetTransform();
                    painter.setFont(mark);
                    painter.setPen(Qt::black);
                    const QString text = sheetMark(request.series.set(), sheets.number());
                    painter.drawText(
                        QPointF(placed.center().x() - markMetrics.horizontalAdvance(text) / 2,
                                markBaseline),
                        text);
                }
                control.pageDrawn();
            }
        }
        if (end != DocumentEnd::Written) {
            // The rest of the document, which the writer adds as it ends, is of no use.
            stream.discard();
        }
    }
    // No newPage() follows the last sheet, so its page is still pending here together with the
    // PDF's closing part. A failure at this point still spoils the whole document.
    if (end == DocumentEnd::Written && !stream.flushPage()) {
        end = DocumentEnd::WriteFailed;
    }
    return end;
}

QByteArray sheetDocument(const PrintRequest& request, const QPageLayout& layout) {
    QByteArray pdf;
    DocumentStream stream([&pdf](const char* data, qint64 size) {
        pdf.append(data, size);
        return QString();
    });
    PrintControl control;
    // The result can be ignored: the write function above reports no failure, and nothing else
    // holds `control` to cancel it.
    writeSheetDocument(request, layout, stream, control);
    return pdf;
}

} // namespace quillrun
