#include "ui/printing/pdfpage.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace quillrun {

namespace {

// Resolution of the page's coordinates: fine enough that no position is visibly rounded.
constexpr int PdfPageResolution = 1200;

} // namespace

QByteArray renderPdfPage(QSizeF sourceSize, const std::function<void(QPainter&)>& paint,
                         const QPageLayout& layout) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(PdfPageResolution);
        writer.setPageLayout(layout);
        QPainter painter(&writer);
        // The painter's origin is the top left corner of the printable area.
        const QSizeF area = writer.pageLayout().paintRectPixels(PdfPageResolution).size();
        if (!sourceSize.isEmpty()) {
            const qreal scale =
                std::min(area.width() / sourceSize.width(), area.height() / sourceSize.height());
            painter.translate((area.width() - sourceSize.width() * scale) / 2, 0);
            painter.scale(scale, scale);
            paint(painter);
        }
    }
    return pdf;
}

} // namespace quillrun
