/*
 * Renders pictures with renderPdfPage, reads the PDF back through readPdfText and checks what
 * landed where. The placement cases work out scale and position independently from paper, margins
 * and source size, then compare them with the boxes of two corner words. The other tests check
 * that the sample sheet stays text and vectors, and that a picture without area leaves a blank
 * page of the right size. Expected positions are in points, counted from the top left corner of
 * the page.
 */
#include "samplesheet.h"
#include "support/pdftext.h"
#include "ui/printing/pdfpage.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <gtest/gtest.h>

namespace quillrun::test {
namespace {

constexpr qreal PointsPerMillimetre = 72 / 25.4;

struct PlacementCase {
    const char* name;
    QSizeF source;
    QPageSize::PageSizeId paper;
    // In the order left, top, right, bottom, which matters for the case with uneven margins.
    QMarginsF marginsMm;
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

class PdfPagePlacement : public testing::TestWithParam<PlacementCase> {};

// One word at the source's top left corner, one ending exactly at its bottom right corner: where
// they land shows the scale, the aspect ratio, the centring and the margins together.
TEST_P(PdfPagePlacement, ScalesThePictureIntoThePrintableAreaKeepingItsShape) {
    const PlacementCase& c = GetParam();
    const QPageLayout layout(QPageSize(c.paper), QPageLayout::Portrait, c.marginsMm,
                             QPageLayout::Millimeter);
    QFont font(QStringLiteral("Liberation Sans"));
    // Sized from the source so that the words suit every case: a height of 987 gives 49 pixels, a
    // height of 300 gives 15.
    font.setPixelSize(int(c.source.height() / 20));
    const QString first = QStringLiteral("Alpha");
    const QString last = QStringLiteral("Omega");

    const QByteArray pdf = renderPdfPage(
        c.source,
        [&](QPainter& painter) {
            painter.setFont(font);
            // Measured for the device being painted on, so that the advance used to right-align
            // the last word matches the text as drawn. That device is only known inside the
            // callback.
            const QFontMetricsF metrics(font, painter.device());
            painter.drawText(QPointF(0, metrics.ascent()), first);
            // drawText takes the left end of the baseline, so the word's advance and the font's
            // descent are subtracted to make its box end at the corner.
            painter.drawText(QPointF(c.source.width() - metrics.horizontalAdvance(last),
                                     c.source.height() - metrics.descent()),
                             last);
        },
        layout);
    const PdfTextLayer text = readPdfText(pdf);
    ASSERT_TRUE(text.read) << text.error.toStdString();

    const QSizeF paper = QPageSize(c.paper).size(QPageSize::Point);
    EXPECT_NEAR(text.pageSize.width(), paper.width(), 0.5);
    EXPECT_NEAR(text.pageSize.height(), paper.height(), 0.5);

    const QRectF area(
        c.marginsMm.left() * PointsPerMillimetre, c.marginsMm.top() * PointsPerMillimetre,
        paper.width() - (c.marginsMm.left() + c.marginsMm.right()) * PointsPerMillimetre,
        paper.height() - (c.marginsMm.top() + c.marginsMm.bottom()) * PointsPerMillimetre);
    // The tighter direction decides, so the picture fits both ways and keeps its shape. On Letter
    // with 12.7 mm (36 point) margins the area is 540x720; a 300x1000 source gives ratios of 1.8
    // and 0.72, so 0.72 is used.
    const qreal scale =
        std::min(area.width() / c.source.width(), area.height() / c.source.height());
    const QSizeF placed = c.source * scale;
    // Spare width is split evenly, while spare height all stays at the bottom. The Letter case is
    // 216 points wide when placed, so it starts at 36 + (540 - 216) / 2 = 198.
    const qreal left = area.left() + (area.width() - placed.width()) / 2;

    const auto alpha = text.word(first);
    const auto omega = text.word(last);
    // Both boxes are dereferenced below, so a missing word must end the test here, with the words
    // that were found.
    ASSERT_TRUE(alpha && omega) << text.texts().join(' ').toStdString();
    // Glyph boxes follow the font's own ascent and descent, hence the looser vertical bound.
    EXPECT_NEAR(alpha->box.left(), left, 0.5);
    EXPECT_NEAR(alpha->box.top(), area.top(), 1.5);
    EXPECT_NEAR(omega->box.right(), left + placed.width(), 0.5);
    EXPECT_NEAR(omega->box.bottom(), area.top() + placed.height(), 1.5);
}

// Between them the cases let either direction limit the scale: width for the window, the wide and
// the small picture, height for the tall one. The small one needs a scale of about 5.4, so a
// renderer that only shrinks would fail.
INSTANTIATE_TEST_SUITE_P(
    Pages, PdfPagePlacement,
    testing::Values(
        PlacementCase{"WindowOnA4", {746, 987}, QPageSize::A4, {10, 10, 10, 10}},
        PlacementCase{
            "TallPictureOnLetter", {300, 1000}, QPageSize::Letter, {12.7, 12.7, 12.7, 12.7}},
        PlacementCase{"WidePictureOnA5UnevenMargins", {1000, 300}, QPageSize::A5, {20, 15, 5, 30}},
        PlacementCase{"SmallPictureIsEnlarged", {100, 120}, QPageSize::A4, {10, 10, 10, 10}}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

TEST(PdfPage, KeepsTextAsTextAndLinesAsVectors) {
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                             QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    const QByteArray pdf = renderPdfPage(SampleSheetSize, paintSampleSheet, layout);

    const PdfTextLayer text = readPdfText(pdf);
    ASSERT_TRUE(text.read) << text.error.toStdString();
    for (const QString& word : sampleSheetWords()) {
        EXPECT_TRUE(text.word(word)) << word.toStdString();
    }
    // A rasterised page carries an image and no font.
    EXPECT_FALSE(pdf.contains("/Subtype /Image"));
    // As a prefix this also matches /FontFile2 and /FontFile3, so the kind of embedded font does
    // not matter.
    EXPECT_TRUE(pdf.contains("/FontFile"));
}

TEST(PdfPage, AnEmptyPictureGivesABlankPage) {
    bool painted = false;
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                             QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    const auto paint = [&](QPainter&) {
        painted = true;
    };
    // A zero width would make the width ratio a division by zero. The painting must not be called
    // at all, yet the page must still come out as A4.
    const QByteArray pdf = renderPdfPage(QSizeF(0, 987), paint, layout);

    const PdfTextLayer text = readPdfText(pdf);
    ASSERT_TRUE(text.read) << text.error.toStdString();
    EXPECT_FALSE(painted);
    EXPECT_TRUE(text.words.empty());
    EXPECT_NEAR(text.pageSize.width(), QPageSize(QPageSize::A4).size(QPageSize::Point).width(),
                0.5);
}

} // namespace
} // namespace quillrun::test
