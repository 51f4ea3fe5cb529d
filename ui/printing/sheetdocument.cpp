#include "ui/printing/sheetdocument.h"

#include "sheet/sheetseries.h"
#include "ui/page/sheetpage.h"
#include "ui/printing/printrequest.h"

#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace quillrun {

namespace {

// Resolution of the page's coordinates: fine enough that no position is visibly rounded.
constexpr int PdfPageResolution = 1200;

} // namespace

DocumentStream::DocumentStream(Write write) : write_(std::move(write)) {
    open(QIODevice::WriteOnly);
}

DocumentStream::~DocumentStream() = default;

qint64 DocumentStream::readData(char* /*data*/, qint64 /*maxSize*/) {
    return -1;
}

qint64 DocumentStream::writeData(const char* data, qint64 size) {
    if (failed_ || discarding_) {
        return discarding_ ? size : -1;
    }
    pending_.append(data, size);
    return size;
}

bool DocumentStream::flushPage() {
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

QString sheetDocumentTitle(int sheets) {
    return sheets == 1 ? QStringLiteral("KESTOVAR Quillrun game form")
                       : QStringLiteral("KESTOVAR Quillrun game forms, %1 sheets").arg(sheets);
}

DocumentEnd writeSheetDocument(const PrintRequest& request, const QPageLayout& layout,
                               DocumentStream& stream, PrintControl& control) {
    DocumentEnd end = DocumentEnd::Written;
    {
        QPdfWriter writer(&stream);
        writer.setResolution(PdfPageResolution);
        writer.setPageLayout(layout);
        writer.setTitle(sheetDocumentTitle(request.sheets));
        writer.setCreator(
            QStringLiteral("KESTOVAR Quillrun %1").arg(QLatin1String(QUILLRUN_VERSION)));

        const SheetPage page(request.colours);
        SheetSeries::Reader sheets(request.series);
        QPainter painter(&writer);
        // The painter's origin is the top left corner of the printable area.
        const QSizeF area = writer.pageLayout().paintRectPixels(PdfPageResolution).size();
        const QSizeF source(SheetPage::size());
        const qreal scale =
            std::min(area.width() / source.width(), area.height() / source.height());
        control.drawingStarts();
        for (int index = 0; index < request.sheets; ++index) {
            if (control.cancelled()) {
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
            painter.translate((area.width() - source.width() * scale) / 2, 0);
            painter.scale(scale, scale);
            page.draw(painter, sheets.next());
            control.pageDrawn();
        }
        if (end != DocumentEnd::Written) {
            // The rest of the document, which the writer adds as it ends, is of no use.
            stream.discard();
        }
    }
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
    writeSheetDocument(request, layout, stream, control);
    return pdf;
}

} // namespace quillrun
