#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QSizeF>
#include <functional>

class QPainter;

namespace quillrun {

class PrintPages;

// A PDF of `pages`, one PDF page each, all on `layout`. Each picture is scaled to fit the
// printable area with its aspect ratio kept, centred across the page and placed at the top of the
// area. It stays vector: text stays text, lines stay lines; fonts and images are embedded once
// for the whole document. Throws what drawing a page throws (a cancelled print).
QByteArray renderPdfDocument(PrintPages& pages, const QPageLayout& layout);

// A one-page PDF of the picture that `paint` draws in its own coordinates, 0,0 to `sourceSize`.
QByteArray renderPdfPage(QSizeF sourceSize, const std::function<void(QPainter&)>& paint,
                         const QPageLayout& layout);

} // namespace quillrun
