/*
 * Paints a caller's picture into an in-memory PDF through one fitting transform.
 */
#include "pdfpicture.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace quillrun::test {

QByteArray pdfOfPicture(QSizeF size, const std::function<void(QPainter&)>& paint,
                        const QPageLayout& layout) {
    constexpr int Resolution = 1200;
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        // This scope ends painter, then writer, so the PDF is complete before it is returned.
        QPdfWriter writer(&buffer);
        writer.setResolution(Resolution);
        writer.setPageLayout(layout);
        QPainter painter(&writer);
        const QSizeF area = writer.pageLayout().paintRectPixels(Resolution).size();
        const qreal scale = std::min(area.width() / size.width(), area.height() / size.height());
        // Shifted before scaling, so in device pixels: 400 x 300 in 1600 x 900 gives scale 3,
        // shift 200.
        painter.translate((area.width() - size.width() * scale) / 2, 0);
        painter.scale(scale, scale);
        paint(painter);
    }
    return pdf;
}

} // namespace quillrun::test
