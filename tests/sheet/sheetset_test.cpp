// Sets of sheets: each a fixed series, named by its number alone, and any sheet of it reached
// directly; set 1 the series a launch shows.
#include "sheet/sheetseries.h"
#include "sheet/sheetset.h"
#include "support/gamecaptions.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quillrun {
namespace {

using test::gameCaptions;

// Level 48's symbols of a sheet, as one line.
std::string firstRow(const SheetGrid& sheet) {
    std::string row;
    for (int column = 0; column < SheetGrid::GameColumns; ++column) {
        row += (column > 0 ? " " : "");
        row += sheet.element(SheetGrid::gameCellIndex(0, column)).caption;
    }
    return row;
}

// The sheets every set gives, on every machine and in every later version: a sheet named by its
// set and number is printed again as it was, and checked against its number. A change here
// changes sheets that people keep: it must never happen.
TEST(SheetSets, AreFixedSeriesPinnedByTheirNumber) {
    const struct {
        std::int64_t set;
        std::int64_t sheet;
        const char* firstRow;
    } pinned[] = {
        {1, 1, "-10 -10 P 1 -15 -10 Z -10 -10 B T -25 B -1 P P 25 -10 -15 -15 25 -5"},
        {1, 2, "-15 15 -15 -1 -10 10 B 15 END P 5 -10 B -25 B P -10 5 -25 5 END END"},
        {1, 1000, "P -5 -1 -1 B T -1 -15 1 1 -25 5 15 -1 -5 -1 P B -25 END -25 -15"},
        {2, 1, "Z Z 25 -10 10 5 -1 5 -5 END -1 B 5 B Z -1 15 Z 5 B B -15"},
        {7, 1, "B Z 15 -10 -1 -10 -25 B Z B -15 -10 -1 B -10 B -5 -5 15 -25 25 -1"},
        {7, 12, "10 B END Z B -1 P -15 -10 10 P Z -1 -5 Z P -10 Z B -5 T Z"},
        {30, 5, "B -25 -15 -10 -25 B -10 -15 B 5 25 -25 B -15 5 -15 -25 B 10 -10 5 P"},
        {1000000, 999, "B B Z 25 25 Z -10 25 -25 B -25 -10 Z Z 25 -15 1 Z B -10 -25 B"},
        {2147483647, 1, "END 15 P Z 1 5 B P -1 15 5 B -10 Z 10 -15 -25 10 Z P -1 -1"},
        {2147483647, 2147483647, "B 1 25 -5 Z -10 25 Z P -25 B 5 Z -15 END -1 B 10 B 25 Z -25"},
    };
    for (const auto& c : pinned) {
        SCOPED_TRACE(testing::Message() << "set " << c.set << ", sheet " << c.sheet);
        SheetSeries::Reader reader(SheetSeries(c.set, c.sheet));
        EXPECT_EQ(firstRow(reader.next()), c.firstRow);
        EXPECT_EQ(reader.number(), c.sheet);
    }
}

// A sheet reached directly is the sheet its set gives in turn: a set printed from sheet K holds
// the pages K, K + 1, … of the same set printed from its first; and set 1 is the launch's own
// series, sheet by sheet as "[ Generate New ]" makes them.
TEST(SheetSets, ASheetReachedDirectlyIsTheOneItsSetGivesInTurn) {
    for (const std::int64_t set : {std::int64_t(1), std::int64_t(7), sheetset::MostSets}) {
        SCOPED_TRACE(testing::Message() << "set " << set);
        SheetSeries::Reader fromFirst(SheetSeries(set, 1));
        std::vector<std::vector<std::string>> sheets;
        for (int i = 0; i < 6; ++i) {
            sheets.push_back(gameCaptions(fromFirst.next()));
        }
        for (const std::int64_t k : {2, 3, 6}) {
            SheetSeries::Reader fromK(SheetSeries(set, k));
            for (std::int64_t sheet = k; sheet <= 6; ++sheet) {
                EXPECT_EQ(gameCaptions(fromK.next()), sheets[std::size_t(sheet - 1)])
                    << "sheet " << sheet << " read from sheet " << k;
            }
        }
    }
    for (int n = 1; n <= 4; ++n) {
        SheetSeries::Reader reader(SheetSeries(1, n));
        EXPECT_EQ(gameCaptions(reader.next()), gameCaptions(test::nthSheet(n))) << "sheet " << n;
    }
}

TEST(SheetSets, DifferFromOneAnother) {
    const auto first = [](std::int64_t set) {
        SheetSeries::Reader reader(SheetSeries(set, 1));
        return gameCaptions(reader.next());
    };
    EXPECT_NE(first(1), first(2));
    EXPECT_NE(first(2), first(3));
    EXPECT_NE(first(3), first(sheetset::MostSets));
}

// Jumping a stream ahead lands where as many draws would.
TEST(ProgramRandomSource, AdvanceIsAsManyDraws) {
    for (const std::uint64_t draws : {0ull, 1ull, 2ull, 1077ull, 1078ull, 123456ull}) {
        ProgramRandomSource stepped(0x1234, 0x99);
        ProgramRandomSource jumped(0x1234, 0x99);
        for (std::uint64_t i = 0; i < draws; ++i) {
            stepped.nextRaw();
        }
        jumped.advance(draws);
        EXPECT_EQ(jumped.nextRaw(), stepped.nextRaw()) << draws << " draws";
    }
}

} // namespace
} // namespace quillrun
