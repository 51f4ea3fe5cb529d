/*
 * Draws a set of pages into an in-memory PDF, scaling each to fit the layout's printable area; a
 * single picture is wrapped as a one-page set and takes the same path.
 */
#include "ui/printing/pdfpage.h"

#include "ui/printing/printpages.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace quillrun {

namespace {

// Resolution of the page's coordinates: fine enough that no position is visibly rounded.
constexpr int PdfPageResolution = 1200;

} // namespace

QByteArray renderPdfDocument(PrintPages& pages, const QPageLayout& layout) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        // This scope ends the painter, then the writer, before the return: the PDF's closing part
        // is written only when painting ends.
        QPdfWriter writer(&buffer);
        writer.setResolution(PdfPageResolution);
        writer.setPageLayout(layout);
        QPainter painter(&writer);
        // The painter's origin is the top left corner of the printable area.
        const QSizeF area = writer.pageLayout().paintRectPixels(PdfPageResolution).size();
        const QSizeF source = pages.size();
        for (int page = 0; page < pages.count(); ++page) {
            // The writer starts with its first page open.
            if (page > 0) {
                writer.newPage();
            }
            // An empty size would divide by zero below; the page stays in the document, blank.
            if (source.isEmpty()) {
                continue;
            }
            // Area 9000 x 13000, source 600 x 1000: min(15, 13) = 13, so 7800 wide, shifted right
            // by 600.
            const qreal scale =
                std::min(area.width() / source.width(), area.height() / source.height());
            // Otherwise the previous page's scale would compound.
            painter.resetTransform();
            painter.translate((area.width() - source.width() * scale) / 2, 0);
            painter.scale(scale, scale);
            pages.draw(page, painter);
        }
    }
    return pdf;
}

QByteArray renderPdfPage(QSizeF sourceSize, const std::function<void(QPainter&)>& paint,
                         const QPageLayout& layout) {
    SinglePage page(sourceSize, paint);
    return renderPdfDocument(page, layout);
}

} // namespace quillrun
