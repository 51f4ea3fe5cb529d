/*
 * Checks the contrast ratio of two colours and the text colour chosen for a given background. The
 * first table pins contrastRatio for known pairs; the second builds a palette per row, passes it
 * to textColour and compares the colour that comes back. The greys 0x76 and 0x77 stand in both
 * tables, so the first explains the second: on white, 4.54 keeps the grey and 4.48 turns it black.
 */
#include "ui/labels/designcolour.h"

#include <gtest/gtest.h>

namespace quillrun {
namespace {

TEST(ContrastRatio, FollowsTheWcag2Formula) {
    // Black and white appear in both orders because the ratio must not depend on which colour is
    // the text. Equal colours give 1.0, the lowest ratio there is.
    const struct {
        QColor a;
        QColor b;
        double ratio;
    } rows[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0},
        {Qt::white, Qt::white, 1.0},
        {QColor(0x76, 0x76, 0x76), Qt::white, 4.54},          // the lightest grey that passes
        {QColor(0x77, 0x77, 0x77), Qt::white, 4.48},          // and the next one
        {QColor(252, 252, 252), Qt::white, 1.03},             // Breeze Dark's text
        {QColor(240, 240, 240), QColor(240, 244, 232), 1.02}, // GTK dark text on the window
        {QColor(0, 0, 255), Qt::white, 8.59},
        {QColor(255, 0, 0), Qt::white, 4.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.a.name().toStdString() + " on " + row.b.name().toStdString());
        // The expected ratios are rounded to two decimals, so the tolerance is half of the last
        // digit. It still keeps 4.48 and 4.54 apart.
        EXPECT_NEAR(contrastRatio(row.a, row.b), row.ratio, 0.005);
    }
}

TEST(TextColour, ADesktopColourOnAFixedBackgroundStaysOnlyWhileLegible) {
    const QColor black(0, 0, 0);
    // The desktop role that a row does not test is black. If textColour read the wrong role, the
    // dark blue button text would come back black and the row would fail.
    const struct {
        const char* what;
        QColor windowText;
        QColor buttonText;
        Colour text;
        Colour under;
        QColor drawn;
    } rows[] = {
        {"dark theme's window text on a white cell", QColor(252, 252, 252), black,
         colours::WindowText, colours::White, black},
        {"dark theme's button text on the window background", black, QColor(240, 240, 240),
         colours::ButtonText, colours::Paper, black},
        {"dark theme's window text on a light grey box", QColor(240, 240, 240), black,
         colours::WindowText, colours::LightGrey, black},
        {"dark blue window text on white", QColor(0, 0, 139), black, colours::WindowText,
         colours::White, QColor(0, 0, 139)},
        {"dark blue button text on the window background", black, QColor(0, 0, 128),
         colours::ButtonText, colours::Paper, QColor(0, 0, 128)},
        {"grey at 4.54 on white", QColor(0x76, 0x76, 0x76), black, colours::WindowText,
         colours::White, QColor(0x76, 0x76, 0x76)},
        {"grey at 4.48 on white", QColor(0x77, 0x77, 0x77), black, colours::WindowText,
         colours::White, black},
        {"the same grey on light grey", QColor(0x76, 0x76, 0x76), black, colours::WindowText,
         colours::LightGrey, black},
        {"light palette's black", black, black, colours::WindowText, colours::White, black},
        {"fixed blue on white", QColor(252, 252, 252), black, colours::Blue, colours::White,
         QColor(0, 0, 255)},
        {"fixed light text on a red special cell", QColor(252, 252, 252), black, colours::Paper,
         colours::Red, QColor(240, 244, 232)},
        {"desktop text on the desktop's button face", QColor(252, 252, 252), black,
         colours::WindowText, colours::ButtonFace, QColor(252, 252, 252)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QPalette palette;
        palette.setColor(QPalette::WindowText, row.windowText);
        palette.setColor(QPalette::ButtonText, row.buttonText);
        // A dark button face gives the last row's near-white text a background on which it may
        // stay.
        palette.setColor(QPalette::Button, QColor(49, 54, 59));
        EXPECT_EQ(textColour(row.text, row.under, palette), row.drawn);
    }
}

} // namespace
} // namespace quillrun
