/*
 * Pins the index scheme of SheetGrid: 49 rows of 29 indices, of which offsets 24 to 27 hold
 * nothing, then three footer elements from 1421. The tests check how kindOf classifies an index,
 * that element refuses the indices kindOf calls None, which captions a new grid carries and how
 * gameCellIndex maps a row and column into the scheme.
 */
#include "sheet/sheetgrid.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace quillrun {
namespace {

using Kind = SheetGrid::Kind;

TEST(SheetGrid, IndexSchemeHasTheDesignedCountsAndGaps) {
    int elements = 0, gameCells = 0, gaps = 0;
    for (int index = 0; index < SheetGrid::IndexCount; ++index) {
        const Kind kind = SheetGrid::kindOf(index);
        elements += kind != Kind::None;
        gameCells += kind == Kind::GameCell;
        gaps += kind == Kind::None;
        const int offset = index % 29;
        const bool inGap = index < 1421 && offset >= 24 && offset <= 27;
        EXPECT_EQ(kind == Kind::None, inGap) << index;
    }
    // Each row has 25 elements, so 49 * 25 + 3 = 1228; the game cells are 49 * 22 and the gaps 49
    // * 4. Elements and gaps add up to 1424 indices.
    EXPECT_EQ(elements, 1228);
    EXPECT_EQ(gameCells, 1078);
    EXPECT_EQ(gaps, 196);
}

TEST(SheetGrid, ClassifiesIndicesAtTheEdgesOfTheScheme) {
    const struct {
        int index;
        Kind kind;
    } cases[] = {
        {-1, Kind::None},          {0, Kind::LevelNumber},   {1, Kind::LeftCount},
        {2, Kind::GameCell},       {23, Kind::GameCell},     {24, Kind::None},
        {27, Kind::None},          {28, Kind::RightCount},   {29, Kind::LevelNumber},
        {1392, Kind::LevelNumber}, {1415, Kind::GameCell},   {1416, Kind::None},
        {1419, Kind::None},        {1420, Kind::RightCount}, {1421, Kind::Footer},
        {1423, Kind::Footer},      {1424, Kind::None},       {32767, Kind::None},
        {-32768, Kind::None},
    };
    // Besides the ends of rows and footer, the cases take the limits of a 16-bit integer: kindOf
    // must answer None for a number outside the scheme, not just for a gap.
    for (const auto& c : cases) {
        EXPECT_EQ(SheetGrid::kindOf(c.index), c.kind) << c.index;
    }
}

TEST(SheetGrid, LooksUpOnlyIndicesThatHoldAnElement) {
    SheetGrid grid;
    // 24, 27, 53 and 1419 are gaps within rows (53 = 29 + 24); the others lie outside the scheme.
    for (int index : {-1, 24, 27, 53, 1419, 1424, 5000}) {
        EXPECT_THROW(grid.element(index), std::out_of_range) << index;
    }
    EXPECT_NO_THROW(grid.element(1420));
    EXPECT_NO_THROW(grid.element(1423));
}

TEST(SheetGrid, StaticElementsCarryTheirCaptionsFromTheStart) {
    const SheetGrid grid;
    for (int row = 0; row < SheetGrid::LevelRows; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(grid.element(29 * row).caption, std::to_string(48 - row));
        // The count cells start with a single space, not with an empty caption.
        EXPECT_EQ(grid.element(29 * row + 1).caption, " ");
        EXPECT_EQ(grid.element(29 * row + 28).caption, " ");
    }
    EXPECT_EQ(grid.element(0).caption, "48");
    EXPECT_EQ(grid.element(1392).caption, "0");
    EXPECT_EQ(grid.element(1421).caption, " Level      Game Count");
    EXPECT_EQ(grid.element(1422).caption, " ");
    EXPECT_EQ(grid.element(1423).caption, "Game Count");
}

TEST(SheetGrid, GameCellIndexIsRowMajorFromTheTop) {
    EXPECT_EQ(SheetGrid::gameCellIndex(0, 0), 2);
    EXPECT_EQ(SheetGrid::gameCellIndex(1, 0), 31);
    // The last game cell: 29 * 48 + 2 + 21 = 1415.
    EXPECT_EQ(SheetGrid::gameCellIndex(48, 21), 1415);
}

} // namespace
} // namespace quillrun
