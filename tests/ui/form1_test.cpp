/*
 * Drives the main window with synthetic clicks and help events and checks what it paints, which
 * action each spot triggers, and what its title and tooltips say. Every test gets its own window
 * from the fixture, which also records prints, opened links and exits so that a click can be
 * judged by its effects. Points are written in window pixels, so the tables here depend on the
 * designed layout and must change along with it. Colours are compared exactly, on a grab of the
 * window as it stands at that moment.
 */
#include "sheet/symboltable.h"
#include "support/modalbox.h"
#include "ui/form1.h"
#include "ui/form1design.h"
#include "ui/labels/designcolour.h"
#include "windowfixture.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QImage>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace quillrun {
namespace {

using test::answerModalBox;
using test::MainWindowFixture;

const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
const QColor LightGrey(224, 224, 224);
// Fills the window wherever no box is drawn: the margins and the gaps between blocks.
const QColor Paper(240, 244, 232);

// Top-left pixel of the game cell in level row `row` and game column `column`.
QPoint cellOrigin(int row, int column) {
    // Columns are 24 pixels apart and rows 16, so row 48, column 21 starts at (624, 848). That
    // pixel lies on the grid line itself, so callers step inside the cell before reading its
    // colour.
    return {120 + 24 * column, 80 + 16 * row};
}

QColor pixel(const QImage& image, QPoint point) {
    return image.pixelColor(point);
}

class Form1Test : public ::testing::Test {
protected:
    // Must stay declared before the reference below: members are initialised in declaration order,
    // and the reference binds to the window this one holds.
    MainWindowFixture f;
    Form1& window = *f.window;

    // Renders the widget without it having to be on screen, so the pixel tests never show the
    // window.
    QImage grab() { return window.grab().toImage(); }
    // The event goes to the window itself, so the window has to work out from the point alone what
    // was hit.
    void click(QPoint point) { QTest::mouseClick(&window, Qt::LeftButton, {}, point); }
};

TEST_F(Form1Test, ClientAreaIsFixedAtItsDesignedPlace) {
    EXPECT_EQ(window.size(), QSize(746, 987));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.geometry().topLeft(), QPoint(47, 33));
    // The first 41 characters are the fixed part, counting both trailing spaces; the next check
    // only asks that something follows them.
    EXPECT_EQ(window.windowTitle().left(41), "KESTOVAR Quillrun - Game Form Generator  ");
    EXPECT_GT(window.windowTitle().size(), 41);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(Form1Test, GridLinesFallOnTheDesignedPixels) {
    const QImage image = grab();
    // Stops here if the grab is scaled, since the points below match image pixels only at one
    // pixel per unit.
    ASSERT_EQ(image.size(), QSize(746, 987));
    // Neighbouring boxes share one line instead of drawing two. Row 48 starts at 80 + 16 * 48 =
    // 848 and ends on 864, which is also the footer's top line; the footer's bottom line follows
    // at 880. Points on both sides of an edge catch a shift of a single pixel.
    const struct {
        QPoint point;
        QColor colour;
        const char* what;
    } cases[] = {
        {{500, 79}, Paper, "above row 0"},
        {{130, 80}, Black, "top line of row 0"},
        {{130, 96}, Black, "line shared by rows 0 and 1"},
        {{130, 848}, Black, "top line of row 48"},
        {{130, 864}, Black, "top line of the footer, shared with row 48"},
        {{130, 880}, Black, "bottom line of the footer"},
        {{130, 881}, Paper, "gap under the footer"},
        {{120, 85}, Black, "column shared by the left count box and the first cell"},
        {{119, 85}, LightGrey, "inside the left count box"},
        {{48, 85}, Black, "column shared by the level number and the left count box"},
        {{648, 85}, Black, "column shared by the last cell and the right count box"},
        {{736, 85}, Black, "right edge of the grid"},
        {{737, 85}, Paper, "margin right of the grid"},
        {{7, 85}, Paper, "margin left of the grid"},
        {{8, 85}, Black, "left edge of the grid"},
        {{9, 82}, White, "level number"},
        {{50, 82}, LightGrey, "left count box"},
        {{650, 82}, LightGrey, "right count box"},
        {{300, 870}, LightGrey, "footer's middle box"},
        {{9, 890}, LightGrey, "legend"},
        {{125, 890}, Paper, "gap between legend columns"},
        {{3, 500}, Paper, "window background"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pixel(image, c.point), c.colour)
            << c.what << " at " << c.point.x() << "," << c.point.y();
    }
}

TEST_F(Form1Test, GameCellsShowTheColoursOfTheirSymbols) {
    const QImage image = grab();
    for (int row = 0; row < SheetGrid::LevelRows; ++row) {
        for (int column = 0; column < SheetGrid::GameColumns; ++column) {
            const LabelFace& cell = window.sheet().element(SheetGrid::gameCellIndex(row, column));
            // One pixel in from the corner clears the grid line.
            const QPoint inside = cellOrigin(row, column) + QPoint(1, 1);
            // Ends the test at the first wrong cell, so a general colour mistake doesn't report
            // every cell of the sheet.
            ASSERT_EQ(pixel(image, inside), resolveColour(cell.background, window.palette()))
                << "row " << row << " column " << column << " " << cell.caption;
        }
    }
}

TEST_F(Form1Test, EveryCaptionFitsItsBoxOnOneLine) {
    for (const LightLabel& label : window.labels()) {
        if (label.face == nullptr) {
            continue;
        }
        const auto& fonts = window.fontPair(label.font);
        // Asks for the font actually in use, not the one requested. With a substitute font the
        // widths measured below would say nothing about the designed one.
        EXPECT_EQ(QFontInfo(fonts.regular).family(), "Liberation Sans");
        // A framed label loses two pixels in each direction to its border, so the text has that
        // much less room.
        const int frame = label.framed ? 2 : 0;
        // Game cells must take every caption of the table, in its own weight.
        std::vector<std::pair<std::string_view, bool>> captions{
            {label.face->caption, label.face->bold}};
        // The current sheet shows just one caption per cell, while a later one may put another
        // there. A game cell is therefore measured against the whole symbol table instead of its
        // present caption.
        if (label.handler == form1::Label1Click &&
            SheetGrid::kindOf(label.arrayIndex) == SheetGrid::Kind::GameCell) {
            captions.clear();
            for (const LabelFace& row : SymbolTable::rows()) {
                captions.emplace_back(row.caption, row.bold);
            }
        }
        for (const auto& [caption, bold] : captions) {
            const QFontMetricsF metrics(bold ? fonts.bold : fonts.regular);
            // The length is passed along because a string view need not end in a null character.
            const QString text = QString::fromUtf8(caption.data(), qsizetype(caption.size()));
            EXPECT_LE(metrics.horizontalAdvance(text), label.box.width() - frame)
                << text.toStdString();
            EXPECT_LE(metrics.height(), label.box.height() - frame) << text.toStdString();
        }
    }
}

// The single outcome expected of a click. Each click is checked against all the counters and the
// title, so one that triggers a second action fails too.
enum class Effect { Nothing, NewSheet, Print, Credits, Website, Exit };

TEST_F(Form1Test, ClicksReachTheirHandlers) {
    const struct {
        QPoint point;
        Effect effect;
        const char* what;
    } cases[] = {
        {{20, 70}, Effect::NewSheet, "[ Generate New ]"},
        {{140, 70}, Effect::Print, "[ Printing ]"},
        {{210, 70}, Effect::Website, "[ Website ]"},
        {{280, 70}, Effect::Exit, "[   Exit  ]"},
        {{600, 70}, Effect::Nothing, "Label15"},
        {{123, 70}, Effect::Print, "between the commands"},
        {{130, 85}, Effect::Credits, "first game cell"},
        {{640, 860}, Effect::Credits, "last game cell"},
        {{20, 500}, Effect::Credits, "level number"},
        {{60, 500}, Effect::Credits, "left count box"},
        {{700, 500}, Effect::Credits, "right count box"},
        {{60, 870}, Effect::Credits, "footer, first box"},
        {{300, 870}, Effect::Credits, "footer, middle box"},
        {{700, 870}, Effect::Credits, "footer, last box"},
        {{60, 890}, Effect::Nothing, "legend, first column"},
        {{700, 910}, Effect::Nothing, "legend, empty box"},
        {{124, 890}, Effect::Print, "gap between legend columns"},
        {{300, 20}, Effect::Nothing, "top banner"},
        {{300, 950}, Effect::Nothing, "bottom banner"},
        {{3, 500}, Effect::Print, "left margin"},
        {{742, 500}, Effect::Print, "right margin"},
        {{300, 984}, Effect::Print, "bottom margin"},
        {{300, 3}, Effect::Print, "top margin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new window for each case: a title left by an earlier print or credits click would
        // otherwise hide a click that wrongly changes it, or fails to.
        MainWindowFixture fresh;
        Form1& w = *fresh.window;
        const QString caption = w.windowTitle();
        const std::string before(w.sheet().element(2).caption);
        const int sheets = w.sheetsGenerated();
        QTest::mouseClick(&w, Qt::LeftButton, {}, c.point);

        EXPECT_EQ(w.sheetsGenerated() - sheets, c.effect == Effect::NewSheet ? 1 : 0);
        EXPECT_EQ(fresh.prints, c.effect == Effect::Print ? 1 : 0);
        EXPECT_EQ(fresh.links.size(), c.effect == Effect::Website ? 1u : 0u);
        EXPECT_EQ(fresh.exits, c.effect == Effect::Exit ? 1 : 0);
        // Only printing and credits change the title; a new sheet, the website and exit leave it
        // as it was.
        const QString expected = c.effect == Effect::Print     ? form1::PrintingCaption
                                 : c.effect == Effect::Credits ? form1::CreditsCaption
                                                               : caption;
        EXPECT_EQ(w.windowTitle(), expected);
    }
    // The outer fixture's window was never clicked, so a link here would mean that fixtures share
    // their records.
    EXPECT_EQ(f.links.size(), 0u);
}

TEST_F(Form1Test, WebsiteOpensTheProductPage) {
    click({210, 70});
    ASSERT_EQ(f.links.size(), 1u);
    EXPECT_TRUE(f.links[0].startsWith("http://"));
    EXPECT_TRUE(f.links[0].endsWith("/ee/"));
    EXPECT_EQ(f.links[0], Form1::WebsiteAddress());
}

TEST_F(Form1Test, CaptionFollowsPrintsAndCredits) {
    const QString design = window.windowTitle();
    const QPoint generate{20, 70}, print{140, 70}, background{3, 500}, cell{130, 85};
    // The order matters, as each step starts from the title the last one left. Generating keeps
    // whichever title is showing, and repeating a print or credits click keeps its title instead
    // of switching back.
    const struct {
        QPoint click;
        QString caption;
    } steps[] = {
        {generate, design},
        {print, form1::PrintingCaption},
        {generate, form1::PrintingCaption},
        {print, form1::PrintingCaption},
        {cell, form1::CreditsCaption},
        {cell, form1::CreditsCaption},
        {generate, form1::CreditsCaption},
        {background, form1::PrintingCaption},
        {cell, form1::CreditsCaption},
    };
    for (const auto& step : steps) {
        click(step.click);
        EXPECT_EQ(window.windowTitle(), step.caption);
    }
}

TEST_F(Form1Test, FailedPrintExplainsItselfAndKeepsTheCaption) {
    // Sets the result that the next print click will get, so no printer is involved.
    f.nextPrint = test::refusedBy(QStringLiteral("Office"), QStringLiteral("out of paper"));
    const QString caption = window.windowTitle();
    window.show();
    // The click runs inside the helper because the message box is modal and has to be answered
    // before the click can return.
    const auto box = answerModalBox([&] { click({140, 70}); });
    EXPECT_TRUE(box.shown);
    EXPECT_EQ(box.text, f.nextPrint.message());
    EXPECT_EQ(window.windowTitle(), caption);

    // The window still answers.
    f.nextPrint = PrintResult::taken(7, QStringLiteral("Office"));
    click({140, 70});
    EXPECT_EQ(window.windowTitle(), form1::PrintingCaption);
}

TEST_F(Form1Test, GenerateNewChangesOnlyTheGameCells) {
    // Owned copies of the captions, so that generating a sheet can't alter what is compared
    // against.
    std::vector<std::string> before;
    for (int index = 0; index < SheetGrid::IndexCount; ++index) {
        if (SheetGrid::holdsElement(index)) {
            before.emplace_back(window.sheet().element(index).caption);
        }
    }
    click({20, 70});
    int changedCells = 0;
    std::size_t i = 0;
    for (int index = 0; index < SheetGrid::IndexCount; ++index) {
        if (!SheetGrid::holdsElement(index)) {
            continue;
        }
        // The saved list has no entries for indices without an element, so it needs its own
        // counter. That counter must advance for every element, game cell or not, or all later
        // comparisons would be off by one.
        const bool changed = window.sheet().element(index).caption != before[i++];
        if (SheetGrid::kindOf(index) == SheetGrid::Kind::GameCell) {
            changedCells += changed;
        } else {
            EXPECT_FALSE(changed) << index;
        }
    }
    // A cell may get the same caption again, so the test sets a lower bound and does not expect
    // every cell to change.
    EXPECT_GT(changedCells, 500) << "a new sheet differs from the last in most cells";
    // The sheet the window opens with counts as the first.
    EXPECT_EQ(window.sheetsGenerated(), 2);
}

TEST_F(Form1Test, OnlyTheCommandsShowTooltips) {
    window.show();
    const struct {
        QPoint point;
        const char* tip;
    } cases[] = {
        {{20, 70}, "Generate new game form"},
        {{140, 70}, "Print New Game Form"},
        {{210, 70}, "Load website to browser"},
        {{280, 70}, "Exit from Program"},
        {{600, 70}, nullptr},
        {{130, 85}, nullptr},
        {{20, 500}, nullptr},
        {{60, 890}, nullptr},
        {{300, 20}, nullptr},
    };
    for (const auto& c : cases) {
        QToolTip::hideText();
        // Tooltips are shared by the whole application and may take a moment to disappear. Without
        // this wait, the tip of the previous case could be taken for one shown by this point.
        ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
        // Sending the help event directly avoids resting the pointer and waiting for the hover
        // delay. It carries the point in both window and screen coordinates.
        QHelpEvent help(QEvent::ToolTip, c.point, window.mapToGlobal(c.point));
        QApplication::sendEvent(&window, &help);
        if (c.tip != nullptr) {
            EXPECT_TRUE(QToolTip::isVisible()) << c.tip;
            EXPECT_EQ(QToolTip::text(), c.tip);
        } else {
            EXPECT_FALSE(QToolTip::isVisible()) << c.point.x() << "," << c.point.y();
        }
    }
    // Keeps the last tip from outliving this test.
    QToolTip::hideText();
}

} // namespace
} // namespace quillrun
