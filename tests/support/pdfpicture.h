#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QSizeF>
#include <functional>

class QPainter;

namespace quillrun::test {

// A one-page PDF of the picture that `paint` draws in its own coordinates, 0,0 to `size`, placed
// on `layout` as a printed sheet is: scaled into the printable area with its shape kept, centred
// across it, at its top. For comparing a window's own painting with the pages a print sends.
QByteArray pdfOfPicture(QSizeF size, const std::function<void(QPainter&)>& paint,
                        const QPageLayout& layout);

} // namespace quillrun::test
