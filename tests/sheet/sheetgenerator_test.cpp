/*
 * Drives SheetGenerator with scripted draws, so that the value due in each game cell is known
 * beforehand. valueFor turns a wanted value into a draw, ScriptedSource feeds and counts the
 * draws, and expectShowsRow compares the cell with its SymbolTable row. Together they pin the
 * range of a draw, the filling order and what a second run rewrites.
 */
#include "scriptedsource.h"
#include "sheet/sheetgenerator.h"
#include "sheet/sheetgrid.h"
#include "sheet/symboltable.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace quillrun {
namespace {

using test::ScriptedSource;

// A draw in the middle of the interval that gives `value`.
float valueFor(int value) {
    // Value 11 gives 10.5 / 24 = 0.4375, midway between 10/24 and 11/24, so float rounding cannot
    // tip it into a neighbouring value.
    return (static_cast<float>(value) - 0.5f) / 24.0f;
}

void expectShowsRow(const LabelFace& cell, int value) {
    const LabelFace& row = SymbolTable::row(value);
    EXPECT_EQ(cell.caption, row.caption);
    EXPECT_EQ(cell.background, row.background);
    EXPECT_EQ(cell.bold, row.bold);
    EXPECT_EQ(cell.textColour, row.textColour);
}

// nextafter gives the largest float below 1; times 24 it rounds to 23.999998 and not to 24, so it
// still belongs to the last value.
TEST(SheetGenerator, ExtremeDrawsGiveTheFirstAndLastValue) {
    const struct {
        float r;
        int value;
        const char* caption;
    } cases[] = {
        {0.0f, 1, "1"},
        {std::nextafter(1.0f, 0.0f), 24, "B"},
    };
    for (const auto& c : cases) {
        SheetGrid grid;
        ScriptedSource source([&](std::size_t) { return c.r; });
        SheetGenerator generator(source);
        generator.GenerateSheet(grid);
        EXPECT_EQ(generator.cellRoll(), static_cast<float>(c.value));
        const LabelFace& cell = grid.element(2);
        EXPECT_EQ(cell.caption, c.caption);
        expectShowsRow(cell, c.value);
    }
}

TEST(SheetGenerator, KthDrawLandsRowMajorFromLevel48) {
    // Draw k gives value 1 + k % 24, so each cell's value tells which draw filled it.
    SheetGrid grid;
    ScriptedSource source([](std::size_t k) { return valueFor(1 + static_cast<int>(k % 24)); });
    SheetGenerator generator(source);
    generator.GenerateSheet(grid);

    EXPECT_EQ(source.draws(), 1078u);
    for (int k = 0; k < 1078; ++k) {
        // A row spans 29 indices, with its 22 game cells from offset 2: draw 22 lands at 31, draw
        // 1077 at 29 * 48 + 2 + 21 = 1415.
        const int index = 29 * (k / 22) + 2 + (k % 22);
        SCOPED_TRACE(index);
        expectShowsRow(grid.element(index), 1 + k % 24);
    }
    EXPECT_EQ(generator.rowBase(), 1421);
    EXPECT_EQ(generator.cellRoll(), static_cast<float>(1 + 1077 % 24));
}

TEST(SheetGenerator, SecondRunRewritesEveryPropertyAndLeavesStaticElements) {
    SheetGrid grid;
    const SheetGrid pristine;
    int run = 0;
    // run is captured by reference, so setting it to 1 switches the script between sheets. Rows 11
    // and 2 differ in all four properties, so anything left from the first sheet shows.
    ScriptedSource source([&](std::size_t) { return valueFor(run == 0 ? 11 : 2); });
    SheetGenerator generator(source);

    generator.GenerateSheet(grid);
    expectShowsRow(grid.element(1415), 11); // a green bold "T"
    run = 1;
    generator.GenerateSheet(grid);

    for (int index = 0; index < SheetGrid::IndexCount; ++index) {
        const auto kind = SheetGrid::kindOf(index);
        if (kind == SheetGrid::Kind::None) {
            continue;
        }
        SCOPED_TRACE(index);
        const LabelFace& cell = grid.element(index);
        if (kind == SheetGrid::Kind::GameCell) {
            EXPECT_EQ(cell.caption, "5");
            EXPECT_EQ(cell.background, colours::White);
            EXPECT_FALSE(cell.bold);
            EXPECT_EQ(cell.textColour, colours::WindowText);
        } else {
            const LabelFace& before = pristine.element(index);
            EXPECT_EQ(cell.caption, before.caption);
            EXPECT_EQ(cell.background, before.background);
            EXPECT_EQ(cell.textColour, before.textColour);
            EXPECT_EQ(cell.bold, before.bold);
        }
    }
    // The source counts on across both sheets, while rowBase ends at 29 * 49 = 1421 again, so the
    // second run started from the top row.
    EXPECT_EQ(source.draws(), 2u * 1078u);
    EXPECT_EQ(generator.rowBase(), 1421);
}

} // namespace
} // namespace quillrun
