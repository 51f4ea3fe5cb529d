#include "app/program.h"
#include "sheet/randomsource.h"
#include "support/gamecaptions.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/form2design.h"
#include "ui/labels/designfont.h"
#include "ui/labels/twips.h"

#include <QCloseEvent>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quillrun {
namespace {

using test::gameCaptions;

struct SplashFixture : ::testing::Test {
    Program program;
    Form2& splash = program.splashWindow();
    int ends = 0;
    SplashFixture() {
        program.setEndProgram([this] { ++ends; });
    }
    // Where "Load ::" is on the splash window.
    static constexpr QPoint Load{30, 185};
};

TEST_F(SplashFixture, LoadingTheSplashLoadsTheMainWindowHiddenWithItsFirstSheet) {
    Form1& main = program.mainWindow();
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(main.sheetsGenerated(), 1);
    EXPECT_EQ(main.generator().rowBase(), 1421);
    EXPECT_EQ(splash.windowTitle(), "KESTOVAR Quillrun");
    EXPECT_EQ(splash.geometry(), QRect(258, 437, 312, 213));

    ProgramRandomSource fresh;
    SheetGrid expected;
    SheetGenerator(fresh).GenerateSheet(expected);
    EXPECT_EQ(gameCaptions(main.sheet()), gameCaptions(expected))
        << "the first sheet is the stream's first sheet";
}

TEST_F(SplashFixture, LoadShowsTheMainWindowWithTheSameSheetAndHidesTheSplash) {
    splash.show();
    const auto before = gameCaptions(program.mainWindow().sheet());
    QTest::mouseClick(&splash, Qt::LeftButton, {}, Load);
    EXPECT_TRUE(program.mainWindow().isVisible());
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(program.mainWindow().sheetsGenerated(), 1);
    EXPECT_EQ(gameCaptions(program.mainWindow().sheet()), before);
}

TEST_F(SplashFixture, ClicksElsewhereOnTheSplashDoNothing) {
    splash.show();
    for (QPoint point :
         {QPoint(100, 70), QPoint(250, 5), QPoint(300, 200), QPoint(5, 5), QPoint(150, 110)}) {
        QTest::mouseClick(&splash, Qt::LeftButton, {}, point);
        EXPECT_TRUE(splash.isVisible()) << point.x() << "," << point.y();
        EXPECT_FALSE(program.mainWindow().isVisible());
    }
    EXPECT_EQ(ends, 0);
}

TEST_F(SplashFixture, ClosingTheVisibleWindowEndsTheProgram) {
    splash.show();
    splash.close();
    EXPECT_EQ(ends, 1);

    Program second;
    int secondEnds = 0;
    second.setEndProgram([&] { ++secondEnds; });
    second.start();
    QTest::mouseClick(&second.splashWindow(), Qt::LeftButton, {}, Load);
    second.mainWindow().close();
    EXPECT_EQ(secondEnds, 1);
}

// Each logo word shows in its colour wherever its letters are, and the words are painted blue,
// black, red, so where letters meet, red lies in front of black in front of blue. (With the
// designed places the boxes overlap only in the blank space above the capitals; the painter's
// front-to-back rule itself is tested on a surface whose labels do overlap.)
TEST_F(SplashFixture, LogoWordsShowInTheirColoursInTheirOrder) {
    const QImage shot = splash.grab().toImage();
    const auto labels = form2::labels();
    const struct {
        std::size_t label;
        QColor colour;
    } words[] = {{0, QColor(0, 0, 255)}, {1, QColor(0, 0, 0)}, {2, QColor(255, 0, 0)}};
    for (const auto& word : words) {
        const auto& design = labels[word.label];
        EXPECT_EQ(design.face.caption, "KESTOVAR");
        QImage mask(shot.size(), QImage::Format_ARGB32);
        mask.fill(Qt::transparent);
        QPainter painter(&mask);
        painter.setFont(splash.fontPair(form2::LogoFont).bold);
        painter.drawStaticText(QPoint(pixelsFromTwips(design.left), pixelsFromTwips(design.top)),
                               QStaticText(QStringLiteral("KESTOVAR")));
        painter.end();
        int solid = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                if (qAlpha(mask.pixel(x, y)) == 255) {
                    ++solid;
                    ASSERT_EQ(shot.pixelColor(x, y), word.colour) << x << "," << y;
                }
            }
        }
        EXPECT_GT(solid, 500) << "the word is drawn in full";
    }
    // The painter paints the design's labels first to last: blue, then black, then red on top.
    const auto painted = splash.labels();
    ASSERT_EQ(painted.size(), 5u);
    EXPECT_EQ(painted[0].face->textColour, Colour(0x00FF0000u));
    EXPECT_EQ(painted[1].face->textColour, Colour(0x00000000u));
    EXPECT_EQ(painted[2].face->textColour, Colour(0x000000FFu));
}

TEST_F(SplashFixture, EnlargingTheSplashLeavesTheLabelsInPlace) {
    splash.show();
    const QImage before = splash.grab().toImage();
    splash.resize(500, 400);
    const QImage after = splash.grab().toImage();
    EXPECT_EQ(after.copy(0, 0, 312, 213), before);
    EXPECT_EQ(after.pixelColor(450, 350), splash.palette().color(QPalette::Button));
}

} // namespace
} // namespace quillrun
