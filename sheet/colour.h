#pragma once

#include <cstdint>

namespace quillrun {

// A colour as the window designs write it, &H00BBGGRR&: the low byte is red, then green, then
// blue. A value with the high bit set is not a fixed colour but the index of a desktop colour
// that the window resolves when it paints, so a theme change is followed.
class Colour {
public:
    constexpr explicit Colour(std::uint32_t value = 0) : value_(value) {}

    constexpr std::uint32_t value() const { return value_; }
    constexpr bool isSystem() const { return (value_ & 0x80000000u) != 0; }
    constexpr int systemIndex() const { return static_cast<int>(value_ & 0x00FFFFFFu); }
    constexpr int red() const { return static_cast<int>(value_ & 0xFFu); }
    constexpr int green() const { return static_cast<int>((value_ >> 8) & 0xFFu); }
    constexpr int blue() const { return static_cast<int>((value_ >> 16) & 0xFFu); }

    friend constexpr bool operator==(Colour, Colour) = default;

private:
    std::uint32_t value_;
};

// The fixed colours of the program's designs, each defined once.
namespace colours {

inline constexpr Colour White{0x00FFFFFFu};
inline constexpr Colour Black{0x00000000u};
inline constexpr Colour Grey{0x00808080u};
inline constexpr Colour LightGrey{0x00E0E0E0u};
inline constexpr Colour DarkGrey{0x00404040u};
inline constexpr Colour Red{0x000000FFu};
inline constexpr Colour Green{0x0000C000u};
inline constexpr Colour Blue{0x00FF0000u};
inline constexpr Colour Orange{0x000080FFu};
// The main window's background, also the text colour of the special symbols.
inline constexpr Colour Paper{0x00E8F4F0u};

// Desktop colours, by their index in the desktop's colour scheme.
inline constexpr Colour WindowText{0x80000008u};
inline constexpr Colour ButtonFace{0x8000000Fu};
inline constexpr Colour ButtonText{0x80000012u};

} // namespace colours

} // namespace quillrun
