#pragma once

#include "support/pdftext.h"

#include <QPageSize>
#include <QRectF>
#include <QString>
#include <gtest/gtest.h>
#include <vector>

namespace quillrun::test {

// Where the sheet stands on a page of `paper` with the margins of every printed sheet, in
// points from the page's top left corner: scaled into the printable area with its shape kept,
// centred across it, at its top.
QRectF placedSheet(const QSizeF& paperPoints);

// Two words of the first sheet that mark its extent, as boxes in the design's pixels: the note
// at the right end of the commands row, and the number of level 0 at the bottom left. They are
// read back from a page of the sheet drawn here.
struct SheetAnchor {
    QString word;
    QRectF designBox;
};
std::vector<SheetAnchor> sheetAnchors();

// The words of `page` that stand wholly below the sheet placed at `placed`, in the order read:
// the line under the sheet.
std::vector<PdfWord> wordsUnder(const PdfTextLayer& page, const QRectF& placed);

// Whether `page` shows the anchors where a sheet placed at `placed` has them, within a point.
testing::AssertionResult showsSheetAt(const PdfTextLayer& page, const QRectF& placed);

} // namespace quillrun::test
