#pragma once

#include "labelface.h"

#include <array>
#include <string_view>

namespace quillrun {

namespace symbol_table_detail {

// Numbers: plain text in the desktop's window-text colour on white.
constexpr LabelFace number(std::string_view caption) {
    return {caption, colours::White, false, colours::WindowText};
}

// Special symbols: bold, in the paper colour on a background of their own.
constexpr LabelFace special(std::string_view caption, Colour background) {
    return {caption, background, true, colours::Paper};
}

// One row per outcome of a draw: everything a game cell shows for it.
inline constexpr std::array<LabelFace, 24> Rows{{
    number("1"),                     // 1
    number("5"),                     // 2
    number("10"),                    // 3
    number("15"),                    // 4
    number("25"),                    // 5
    number("-1"),                    // 6
    number("-5"),                    // 7
    number("-10"),                   // 8
    number("-15"),                   // 9
    number("-25"),                   // 10
    special("T", colours::Green),    // 11
    special("P", colours::Blue),     // 12
    special("B", colours::Orange),   // 13
    special("Z", colours::DarkGrey), // 14
    special("END", colours::Red),    // 15
    number("-1"),                    // 16
    number("-10"),                   // 17
    number("-15"),                   // 18
    number("-25"),                   // 19
    special("B", colours::Orange),   // 20
    special("Z", colours::DarkGrey), // 21
    special("B", colours::Orange),   // 22
    special("P", colours::Blue),     // 23
    special("B", colours::Orange),   // 24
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
    static const LabelFace& row(int value) {
        if (value < FirstValue || value > LastValue) {
            symbol_table_detail::throwNoRow(value);
        }
        return symbol_table_detail::Rows[static_cast<std::size_t>(value - FirstValue)];
    }

    static const std::array<LabelFace, ValueCount>& rows() { return symbol_table_detail::Rows; }
};

} // namespace quillrun
