#include "sheet/randomsource.h"
#include "sheet/sheetgenerator.h"
#include "sheet/sheetgrid.h"
#include "support/gamecaptions.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quillrun {
namespace {

using test::gameCaptions;

TEST(ProgramRandomSource, EveryFreshSourceGivesTheSameSheets) {
    ProgramRandomSource first, second;
    SheetGrid a, b;
    SheetGenerator(first).GenerateSheet(a);
    SheetGenerator(second).GenerateSheet(b);
    EXPECT_EQ(gameCaptions(a), gameCaptions(b));
}

// The stream every launch starts from. Changing the starting state, the generator step or the
// way a draw picks a symbol changes these values, and with them the sheet every user sees first
// on every launch: such a change must be deliberate, and these literals updated with it.
TEST(ProgramRandomSource, StreamIsPinned) {
    ProgramRandomSource raw;
    const std::uint32_t firstRaw[] = {
        0x51B45418u, 0x53A25BC3u, 0x78EA57F1u, 0x073642ACu,
        0xB9815F4Au, 0x527ED30Eu, 0xDED7B592u, 0x501FB99Bu,
    };
    for (const std::uint32_t expected : firstRaw) {
        EXPECT_EQ(raw.nextRaw(), expected);
    }

    ProgramRandomSource source;
    SheetGrid grid;
    SheetGenerator(source).GenerateSheet(grid);
    const std::vector<std::string> level48 = {
        "-10", "-10", "P",  "1", "-15", "-10", "Z",   "-10", "-10", "B",  "T",
        "-25", "B",   "-1", "P", "P",   "25",  "-10", "-15", "-15", "25", "-5",
    };
    const std::vector<std::string> level47 = {
        "-5", "-15", "-1",  "Z", "-15", "15",  "END", "Z",   "END", "B",  "-1",
        "-1", "-25", "-10", "B", "-25", "-15", "-25", "-15", "B",   "25", "T",
    };
    const auto captions = gameCaptions(grid);
    const auto row = [&](int r) {
        const auto first = captions.begin() + SheetGrid::GameColumns * r;
        return std::vector<std::string>(first, first + SheetGrid::GameColumns);
    };
    EXPECT_EQ(row(0), level48);
    EXPECT_EQ(row(1), level47);
}

TEST(ProgramRandomSource, SuccessiveSheetsDiffer) {
    ProgramRandomSource source;
    SheetGenerator generator(source);
    SheetGrid grid;
    generator.GenerateSheet(grid);
    const auto first = gameCaptions(grid);
    generator.GenerateSheet(grid);
    EXPECT_NE(gameCaptions(grid), first);
}

TEST(ProgramRandomSource, NeverYieldsOne) {
    const struct {
        std::uint32_t raw;
        float expected;
    } cases[] = {
        {0u, 0.0f},
        {0xFFu, 0.0f},
        {0x80000000u, 0.5f},
        {0xFFFFFFFFu, 1.0f - 1.0f / 16777216.0f},
    };
    for (const auto& c : cases) {
        const float r = ProgramRandomSource::toUnitFloat(c.raw);
        EXPECT_EQ(r, c.expected) << c.raw;
        EXPECT_LT(r, 1.0f);
    }
    ProgramRandomSource source;
    for (int i = 0; i < 1'000'000; ++i) {
        const float r = source.next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

// Over 200 sheets (215,600 draws) the 24 values must be uniform. With 23 degrees of freedom the
// chi-square statistic exceeds 49.73 with probability 0.001 for a fair source; the stream is
// fixed, so the outcome is the same on every run.
TEST(ProgramRandomSource, ValuesAreUniformOverManySheets) {
    constexpr int Sheets = 200;
    constexpr double Threshold = 49.73;
    ProgramRandomSource source;
    std::array<long, 24> counts{};
    long draws = 0;
    for (int sheet = 0; sheet < Sheets; ++sheet) {
        for (int cell = 0; cell < SheetGrid::GameCellCount; ++cell) {
            const auto value = static_cast<int>(source.next() * 24.0f);
            ASSERT_GE(value, 0);
            ASSERT_LT(value, 24);
            ++counts[static_cast<std::size_t>(value)];
            ++draws;
        }
    }
    const double expected = static_cast<double>(draws) / 24.0;
    double chiSquare = 0.0;
    for (long count : counts) {
        const double d = static_cast<double>(count) - expected;
        chiSquare += d * d / expected;
    }
    EXPECT_LT(chiSquare, Threshold);
}

} // namespace
} // namespace quillrun
