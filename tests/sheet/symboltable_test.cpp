/*
 * Checks SymbolTable against a second copy of the table written out here, and Colour against its
 * byte layout. The expected colours are raw numbers and not the constants in colours, so a changed
 * constant fails the test instead of changing both sides alike.
 */
#include "sheet/symboltable.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace quillrun {
namespace {

// One row in plain types. Captions repeat (\"B\" stands at 13, 20, 22 and 24), so value is what
// identifies a row.
struct ExpectedRow {
    int value;
    const char* caption;
    std::uint32_t background;
    bool bold;
    std::uint32_t text;
};

// Colours hold blue, green and red from the high byte to the low, so 0x000080FF is full red with
// half green. WindowText has the top bit set: it names system colour 8 and carries no channels of
// its own.
constexpr std::uint32_t White = 0x00FFFFFF, WindowText = 0x80000008, Light = 0x00E8F4F0;
constexpr std::uint32_t Green = 0x0000C000, Blue = 0x00FF0000, Orange = 0x000080FF,
                        Grey = 0x00404040, Red = 0x000000FF;

// The table exactly as the game's rules print it.
constexpr ExpectedRow Expected[] = {
    {1, "1", White, false, WindowText},    {2, "5", White, false, WindowText},
    {3, "10", White, false, WindowText},   {4, "15", White, false, WindowText},
    {5, "25", White, false, WindowText},   {6, "-1", White, false, WindowText},
    {7, "-5", White, false, WindowText},   {8, "-10", White, false, WindowText},
    {9, "-15", White, false, WindowText},  {10, "-25", White, false, WindowText},
    {11, "T", Green, true, Light},         {12, "P", Blue, true, Light},
    {13, "B", Orange, true, Light},        {14, "Z", Grey, true, Light},
    {15, "END", Red, true, Light},         {16, "-1", White, false, WindowText},
    {17, "-10", White, false, WindowText}, {18, "-15", White, false, WindowText},
    {19, "-25", White, false, WindowText}, {20, "B", Orange, true, Light},
    {21, "Z", Grey, true, Light},          {22, "B", Orange, true, Light},
    {23, "P", Blue, true, Light},          {24, "B", Orange, true, Light},
};

TEST(SymbolTable, MatchesTheRulesRowByRow) {
    // The loop visits just the expected rows, so a surplus row in the table would go unnoticed
    // without this count.
    ASSERT_EQ(std::size(Expected), SymbolTable::rows().size());
    for (const ExpectedRow& e : Expected) {
        SCOPED_TRACE(e.value);
        const LabelFace& row = SymbolTable::row(e.value);
        EXPECT_EQ(row.caption, e.caption);
        EXPECT_EQ(row.background.value(), e.background);
        EXPECT_EQ(row.bold, e.bold);
        EXPECT_EQ(row.textColour.value(), e.text);
        EXPECT_EQ(row.textColour.isSystem(), !e.bold) << "only number cells follow the desktop";
    }
}

TEST(SymbolTable, ValuesOutsideOneToTwentyFourHaveNoRow) {
    // 0 and 25 are the nearest values on either side of the range; 0 also catches a lookup that
    // takes value as a zero-based index.
    for (int value : {0, 25, -1, 1000}) {
        EXPECT_THROW(SymbolTable::row(value), std::out_of_range) << value;
    }
}

TEST(Colour, ChannelsFollowTheBgrLayout) {
    constexpr Colour paper{0x00E8F4F0u};
    // 0x00E8F4F0 splits into E8 = 232 blue, F4 = 244 green and F0 = 240 red; three different
    // bytes, so swapped channels cannot pass.
    EXPECT_EQ(paper.red(), 240);
    EXPECT_EQ(paper.green(), 244);
    EXPECT_EQ(paper.blue(), 232);
    EXPECT_FALSE(paper.isSystem());
    EXPECT_TRUE(colours::WindowText.isSystem());
    EXPECT_EQ(colours::WindowText.systemIndex(), 8);
}

} // namespace
} // namespace quillrun
