/*
 * Checks how a LabelSurface paints overlapping labels and which clicks it reports. OverlapSurface
 * lays out two coloured labels and one without a handler, and its overrides of the two click hooks
 * record what the base class passes on. The tests grab the picture or send mouse events at chosen
 * points, then compare the colours and the records.
 */
#include "ui/labels/labelsurface.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace quillrun {
namespace {

// Labels hold a pointer to their face, so the faces live at namespace scope and outlast the
// surfaces.
constexpr LabelFace Blue{"X", colours::Blue, false, colours::Blue};
constexpr LabelFace Red{"X", colours::Red, false, colours::Red};

// Two opaque labels that overlap in 10..19 x 10..19: the later one is in front.
class OverlapSurface final : public LabelSurface {
public:
    std::vector<int> clicked;
    int backgroundClicks = 0;

    OverlapSurface() : LabelSurface(colours::White, QSize(40, 40)) {
        QFont font;
        setFonts({{font, font}});
        LightLabel back;
        back.box = QRect(0, 0, 20, 20);
        back.face = &Blue;
        back.handler = 1;
        LightLabel front = back;
        front.box = QRect(10, 10, 20, 20);
        front.face = &Red;
        front.handler = 2;
        LightLabel inert = back;
        inert.box = QRect(32, 32, 6, 6);
        inert.handler = LightLabel::NoHandler;
        setLabels({back, front, inert});
    }

protected:
    void labelClicked(const LightLabel& label) override { clicked.push_back(label.handler); }
    void backgroundClicked() override { ++backgroundClicks; }
};

TEST(LabelSurface, LaterLabelsLieInFrontForPaintAndClick) {
    OverlapSurface surface;
    const QImage image = surface.grab().toImage();
    EXPECT_EQ(image.pixelColor(2, 2), QColor(0, 0, 255));
    // (15, 15) lies in both boxes, 0..19 and 10..29, so red shows that the label set later covers
    // the earlier one.
    EXPECT_EQ(image.pixelColor(15, 15), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(35, 5), QColor(255, 255, 255));

    QTest::mouseClick(&surface, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(&surface, Qt::LeftButton, {}, QPoint(15, 15));
    QTest::mouseClick(&surface, Qt::LeftButton, {}, QPoint(35, 35)); // no handler: nothing
    QTest::mouseClick(&surface, Qt::LeftButton, {}, QPoint(35, 5));  // bare background
    EXPECT_EQ(surface.clicked, (std::vector<int>{1, 2}));
    EXPECT_EQ(surface.backgroundClicks, 1);
}

TEST(LabelSurface, AClickIsAPressAndAReleaseOverTheSameTarget) {
    OverlapSurface surface;
    // The first pair goes from a label to bare background, the second from background to a label;
    // neither hook may run.
    QTest::mousePress(&surface, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(&surface, Qt::LeftButton, {}, QPoint(35, 5));
    QTest::mousePress(&surface, Qt::LeftButton, {}, QPoint(35, 5));
    QTest::mouseRelease(&surface, Qt::LeftButton, {}, QPoint(15, 15));
    QTest::mouseClick(&surface, Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_TRUE(surface.clicked.empty());
    EXPECT_EQ(surface.backgroundClicks, 0);
}

} // namespace
} // namespace quillrun
