/*
 * Works out where a printed sheet must stand on a page and checks the text of a PDF against it.
 * The placement is plain arithmetic on the paper size. The anchors are measured, not written down:
 * a sheet is drawn on A4, its words are looked up, and their boxes are turned back from points
 * into design pixels. The check then projects those boxes onto the placement it is given and
 * compares edges, so it tests position and scale, not the look of the sheet.
 */
#include "sheetplacement.h"

#include "ui/page/sheetpage.h"
#include "ui/printing/paper.h"
#include "ui/printing/printrequest.h"
#include "ui/printing/sheetdocument.h"

#include <algorithm>

namespace quillrun::test {

namespace {

constexpr qreal PointsPerMillimetre = 72 / 25.4;
constexpr qreal MarginPoints = 10 * PointsPerMillimetre;

// Glyph boxes follow the font's own ascent and descent: their place is exact across, looser
// down.
constexpr qreal Across = 1.0;
constexpr qreal Down = 1.5;

} // namespace

QRectF placedSheet(const QSizeF& paper) {
    const QRectF area(MarginPoints, MarginPoints, paper.width() - 2 * MarginPoints,
                      paper.height() - 2 * MarginPoints);
    const QSizeF source(SheetPage::size());
    // The smaller ratio keeps both sides inside the area. On A4, 595 by 842 points, the area is
    // about 538 by 785: a source of 1000 by 1000 would get min(0.538, 0.785) = 0.538 and fill the
    // width.
    const qreal scale = std::min(area.width() / source.width(), area.height() / source.height());
    return {area.left() + (area.width() - source.width() * scale) / 2, area.top(),
            source.width() * scale, source.height() * scale};
}

std::vector<SheetAnchor> sheetAnchors() {
    PrintRequest request;
    const QPageSize a4(QPageSize::A4);
    const PdfTextLayer page = readPdfText(sheetDocument(request, sheetPageLayout(a4)));
    const QRectF placed = placedSheet(a4.size(QPageSize::Point));
    const qreal scale = placed.width() / SheetPage::size().width();
    std::vector<SheetAnchor> anchors;
    for (const QString& word : {QStringLiteral("pix."), QStringLiteral("0")}) {
        // A word that is missing is left out, not reported here; callers must check that they got
        // both.
        const auto found = page.word(word);
        if (!found) {
            continue;
        }
        // Points back to design pixels: take off the sheet's corner, then divide by the scale.
        // showsSheetAt applies the inverse.
        anchors.push_back({word, QRectF((found->box.topLeft() - placed.topLeft()) / scale,
                                        found->box.size() / scale)});
    }
    return anchors;
}

std::vector<PdfWord> wordsUnder(const PdfTextLayer& page, const QRectF& placed) {
    std::vector<PdfWord> under;
    for (const PdfWord& word : page.words) {
        // A word that straddles or just touches the sheet's bottom edge does not count as under
        // it.
        if (word.box.top() > placed.bottom()) {
            under.push_back(word);
        }
    }
    return under;
}

testing::AssertionResult showsSheetAt(const PdfTextLayer& page, const QRectF& placed) {
    const std::vector<SheetAnchor> anchors = sheetAnchors();
    if (anchors.size() != 2) {
        return testing::AssertionFailure() << "the sheet's own page lacks its anchor words";
    }
    const qreal scale = placed.width() / SheetPage::size().width();
    for (const SheetAnchor& anchor : anchors) {
        const auto found = page.word(anchor.word);
        if (!found) {
            return testing::AssertionFailure()
                   << anchor.word.toStdString()
                   << " not on the page: " << page.texts().join(' ').left(300).toStdString();
        }
        const QRectF expected(placed.topLeft() + anchor.designBox.topLeft() * scale,
                              anchor.designBox.size() * scale);
        // All four edges are compared, so a wrong size fails as well as a wrong place.
        if (std::abs(found->box.left() - expected.left()) > Across ||
            std::abs(found->box.right() - expected.right()) > Across ||
            std::abs(found->box.top() - expected.top()) > Down ||
            std::abs(found->box.bottom() - expected.bottom()) > Down) {
            return testing::AssertionFailure()
                   << anchor.word.toStdString() << " at " << found->box.left() << ","
                   << found->box.top() << " to " << found->box.right() << "," << found->box.bottom()
                   << ", expected " << expected.left() << "," << expected.top() << " to "
                   << expected.right() << "," << expected.bottom();
        }
    }
    return testing::AssertionSuccess();
}

} // namespace quillrun::test
