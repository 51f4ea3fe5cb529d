#pragma once

#include "colour.h"

#include <array>
#include <string_view>

namespace quillrun {

// One outcome of a draw: everything a game cell shows for it.
struct SymbolRow {
    std::string_view caption;
    Colour background;
    bool bold;
    Colour textColour;
};

namespace symbol_table_detail {

inline constexpr Colour Green{0x0000C000u};
inline constexpr Colour Blue{0x00FF0000u};
inline constexpr Colour Orange{0x000080FFu};
inline constexpr Colour DarkGrey{0x00404040u};
inline constexpr Colour Red{0x000000FFu};

constexpr SymbolRow number(std::string_view caption) {
    return {caption, colours::White, false, colours::WindowText};
}

constexpr SymbolRow special(std::string_view caption, Colour background) {
    return {caption, background, true, colours::Paper};
}

inline constexpr std::array<SymbolRow, 24> Rows{{
    number("1"),            // 1
    number("5"),            // 2
    number("10"),           // 3
    number("15"),           // 4
    number("25"),           // 5
    number("-1"),           // 6
    number("-5"),           // 7
    number("-10"),          // 8
    number("-15"),          // 9
    number("-25"),          // 10
    special("T", Green),    // 11
    special("P", Blue),     // 12
    special("B", Orange),   // 13
    special("Z", DarkGrey), // 14
    special("END", Red),    // 15
    number("-1"),           // 16
    number("-10"),          // 17
    number("-15"),          // 18
    number("-25"),          // 19
    special("B", Orange),   // 20
    special("Z", DarkGrey), // 21
    special("B", Orange),   // 22
    special("P", Blue),     // 23
    special("B", Orange),   // 24
}};

[[noreturn]] void throwNoRow(int value);

} // namespace symbol_table_detail

// The 24 equally likely outcomes of a draw, by value 1 to 24. Several values share a symbol,
// so the 15 symbols are not equally likely: "B" has four values, "-5" only one.
class SymbolTable {
public:
    static constexpr int FirstValue = 1;
    static constexpr int LastValue = 24;
    static constexpr int ValueCount = LastValue - FirstValue + 1;

    // Throws std::out_of_range for a value outside 1 to 24: no such row exists, and asking
    // for one is a fault in the caller that must not pass unnoticed.
    static const SymbolRow& row(int value) {
        if (value < FirstValue || value > LastValue) {
            symbol_table_detail::throwNoRow(value);
        }
        return symbol_table_detail::Rows[static_cast<std::size_t>(value - FirstValue)];
    }

    static const std::array<SymbolRow, ValueCount>& rows() { return symbol_table_detail::Rows; }
};

} // namespace quillrun
