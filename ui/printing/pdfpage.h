#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QSizeF>
#include <functional>

class QPainter;

namespace quillrun {

// A one-page PDF of the picture that `paint` draws in its own coordinates, 0,0 to `sourceSize`.
// The picture is scaled to fit the printable area of `layout` with its aspect ratio kept, centred
// across the page and placed at the top of the area. It stays vector: text stays text, lines
// stay lines.
QByteArray renderPdfPage(QSizeF sourceSize, const std::function<void(QPainter&)>& paint,
                         const QPageLayout& layout);

} // namespace quillrun
