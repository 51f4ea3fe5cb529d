// The printed page: the sheet placed on its paper, the document's pages streamed as they are
// drawn, a failed write or a cancel stopping the drawing, and what the document says it is.
#include "sheetplacement.h"
#include "support/pdftext.h"
#include "ui/page/sheetpage.h"
#include "ui/printing/paper.h"
#include "ui/printing/printrequest.h"
#include "ui/printing/sheetdocument.h"

#include <QPageSize>
#include <gtest/gtest.h>

namespace quillrun::test {
namespace {

// A text of the document's information as the PDF writer writes it: UTF-16 in brackets.
QByteArray infoEntry(const char* key, const QString& text) {
    QByteArray entry = QByteArray("/") + key + " (\xfe\xff";
    for (const QChar c : text) {
        entry.append(char(c.unicode() >> 8));
        entry.append(char(c.unicode() & 0xff));
    }
    return entry + ")";
}

PrintRequest sheets(int count) {
    PrintRequest request;
    request.sheets = count;
    return request;
}

// The sheet on every paper: as large as the margins allow, its shape kept, centred across.
TEST(SheetDocument, PlacesTheSheetInThePrintableAreaOfEachPaper) {
    const std::vector<SheetAnchor> anchors = sheetAnchors();
    ASSERT_EQ(anchors.size(), 2u);
    // The note ends at the sheet's right edge; level 0 stands in the grid's last row.
    EXPECT_NEAR(anchors[0].designBox.right(), SheetPage::size().width() - 9, 1.5);
    EXPECT_NEAR(anchors[1].designBox.top(), 849, 2);

    for (const QPageSize::PageSizeId paper :
         {QPageSize::A4, QPageSize::Letter, QPageSize::A5, QPageSize::Legal}) {
        SCOPED_TRACE(QPageSize::name(paper).toStdString());
        const QPageSize size(paper);
        const PdfTextLayer page = readPdfText(sheetDocument(sheets(1), sheetPageLayout(size)));
        ASSERT_TRUE(page.read) << page.error.toStdString();
        EXPECT_NEAR(page.pageSize.width(), size.size(QPageSize::Point).width(), 0.5);
        EXPECT_NEAR(page.pageSize.height(), size.size(QPageSize::Point).height(), 0.5);
        EXPECT_TRUE(showsSheetAt(page, placedSheet(size.size(QPageSize::Point))));
    }
}

// Text stays text and lines stay vectors; the banners and the font are in the file once, however
// many pages use them; the document says what it holds and who made it.
TEST(SheetDocument, KeepsTextAndEmbedsImagesAndFontsOnce) {
    const QByteArray one = sheetDocument(sheets(1), sheetPageLayout(QPageSize(QPageSize::A4)));
    const QByteArray three = sheetDocument(sheets(3), sheetPageLayout(QPageSize(QPageSize::A4)));
    const PdfTextLayer page = readPdfText(three, 2);
    ASSERT_TRUE(page.read) << page.error.toStdString();
    EXPECT_EQ(page.pageCount, 3);
    for (const char* word : {"Generate", "Printing", "Optimization", "48", "Level", "deducts"}) {
        EXPECT_TRUE(page.word(QString::fromLatin1(word))) << word;
    }
    EXPECT_EQ(one.count("/Subtype /Image"), 2) << "the two banners";
    EXPECT_EQ(three.count("/Subtype /Image"), 2) << "the same two banners";
    EXPECT_EQ(one.count("/FontFile"), three.count("/FontFile"));
    EXPECT_TRUE(one.contains(infoEntry("Title", QStringLiteral("KESTOVAR Quillrun game form"))));
    EXPECT_TRUE(three.contains(
        infoEntry("Title", QStringLiteral("KESTOVAR Quillrun game forms, 3 sheets"))));
    EXPECT_TRUE(three.contains(
        infoEntry("Creator", QStringLiteral("KESTOVAR Quillrun " QUILLRUN_VERSION))));
}

// Each page goes on as soon as it is drawn, so the receiver has the first pages long before the
// last is drawn; what reaches it is the whole document.
TEST(SheetDocument, HandsEachPageOnAsItIsDrawn) {
    constexpr int Pages = 12;
    PrintControl control;
    std::vector<int> drawnAtWrite;
    QByteArray received;
    DocumentStream stream([&](const char* data, qint64 size) {
        drawnAtWrite.push_back(control.pagesDrawn());
        received.append(data, size);
        return QString();
    });
    const DocumentEnd end = writeSheetDocument(
        sheets(Pages), sheetPageLayout(QPageSize(QPageSize::A4)), stream, control);
    EXPECT_EQ(end, DocumentEnd::Written);
    ASSERT_FALSE(drawnAtWrite.empty());
    EXPECT_EQ(drawnAtWrite.front(), 1) << "the first page went on before the second was drawn";
    EXPECT_GE(drawnAtWrite.size(), std::size_t(Pages));
    EXPECT_EQ(stream.handedOn(), received.size());
    EXPECT_EQ(readPdfText(received, Pages - 1).pageCount, Pages);
}

// A write that fails (a full disk, a print system that took no more) stops the drawing there,
// and so does a cancel: the rest of the sheets is never drawn.
TEST(SheetDocument, StopsAtTheFirstFailedWriteOrAtACancel) {
    constexpr int Pages = 200;
    const struct {
        const char* what;
        int failAtWrite;
        int cancelAfterPage;
        DocumentEnd end;
    } cases[] = {
        {"the first write fails", 1, 0, DocumentEnd::WriteFailed},
        {"the third write fails", 3, 0, DocumentEnd::WriteFailed},
        {"cancelled after two pages", 0, 2, DocumentEnd::Cancelled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PrintControl control;
        int writes = 0;
        int writesAfterFailure = 0;
        bool failed = false;
        DocumentStream stream([&](const char*, qint64) {
            if (failed) {
                ++writesAfterFailure;
            }
            if (++writes == c.failAtWrite) {
                failed = true;
                return QStringLiteral("no space left on the device");
            }
            if (c.cancelAfterPage > 0 && control.pagesDrawn() >= c.cancelAfterPage) {
                control.cancel();
            }
            return QString();
        });
        const DocumentEnd end = writeSheetDocument(
            sheets(Pages), sheetPageLayout(QPageSize(QPageSize::A4)), stream, control);
        EXPECT_EQ(end, c.end);
        EXPECT_LE(control.pagesDrawn(), std::max(c.failAtWrite, c.cancelAfterPage) + 2);
        EXPECT_EQ(writesAfterFailure, 0);
        if (c.failAtWrite > 0) {
            EXPECT_TRUE(stream.failed());
            EXPECT_EQ(stream.failure(), QStringLiteral("no space left on the device"));
        }
    }
}

// A numbered page names its sheet in one small line under the sheet's picture, centred across
// it; an unnumbered page is the sheet alone. Copies come out collated: A B A B.
TEST(SheetDocument, MarksEachSheetUnderItAndCollatesItsCopies) {
    PrintRequest request;
    request.series = SheetSeries(7, 12);
    request.sheets = 2;
    request.copies = 2;
    request.numbered = true;
    const QPageSize a4(QPageSize::A4);
    const QByteArray pdf = sheetDocument(request, sheetPageLayout(a4));
    const QRectF placed = placedSheet(a4.size(QPageSize::Point));
    const char* const marks[] = {"12", "13", "12", "13"};
    QStringList pageTexts;
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(testing::Message() << "page " << page + 1);
        const PdfTextLayer text = readPdfText(pdf, page);
        ASSERT_TRUE(text.read) << text.error.toStdString();
        ASSERT_EQ(text.pageCount, 4);
        // The words under the sheet's picture are the mark, and nothing else is there.
        QStringList under;
        QRectF markBox;
        for (const PdfWord& word : wordsUnder(text, placed)) {
            under << word.text;
            markBox |= word.box;
        }
        EXPECT_EQ(under.join(' '),
                  QStringLiteral("Set 7 \u00b7 Sheet %1").arg(QLatin1String(marks[page])));
        EXPECT_LT(markBox.bottom(), placed.bottom() + 10 * 72 / 25.4) << "within the margin";
        EXPECT_NEAR(markBox.center().x(), placed.center().x(), 1.5) << "centred under it";
        pageTexts << text.texts().join(' ');
    }
    EXPECT_EQ(pageTexts[0], pageTexts[2]) << "the second copy starts again from sheet 12";
    EXPECT_EQ(pageTexts[1], pageTexts[3]);
    EXPECT_NE(pageTexts[0], pageTexts[1]);

    // Unnumbered, the page is the sheet alone: the same words, and nothing under it.
    request.numbered = false;
    request.copies = 1;
    const PdfTextLayer plain = readPdfText(sheetDocument(request, sheetPageLayout(a4)));
    ASSERT_TRUE(plain.read) << plain.error.toStdString();
    EXPECT_FALSE(plain.word(QStringLiteral("Set")));
    for (const PdfWord& word : plain.words) {
        EXPECT_LE(word.box.bottom(), placed.bottom()) << word.text.toStdString();
    }
}

} // namespace
} // namespace quillrun::test
