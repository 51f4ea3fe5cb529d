#include "sheetgrid.h"

#include <stdexcept>
#include <string>

namespace quillrun {

namespace {

// "0" to "48", in static storage so the level numbers' captions never own a string.
constexpr auto LevelCaptionChars = [] {
    std::array<std::array<char, 2>, SheetGrid::LevelRows> chars{};
    for (int level = 0; level < SheetGrid::LevelRows; ++level) {
        if (level < 10) {
            chars[level] = {static_cast<char>('0' + level), '\0'};
        } else {
            chars[level] = {static_cast<char>('0' + level / 10),
                            static_cast<char>('0' + level % 10)};
        }
    }
    return chars;
}();

std::string_view levelCaption(int level) {
    return {LevelCaptionChars[static_cast<std::size_t>(level)].data(), level < 10 ? 1u : 2u};
}

constexpr std::string_view Blank = " ";
constexpr std::string_view FooterLevelCaption = " Level      Game Count";
constexpr std::string_view FooterCountCaption = "Game Count";

} // namespace

SheetGrid::SheetGrid() {
    for (int row = 0; row < LevelRows; ++row) {
        const int base = Stride * row;
        slots_[base] = {levelCaption(LevelRows - 1 - row), colours::White, colours::WindowText};
        slots_[base + 1] = {Blank, colours::LightGrey, colours::ButtonText};
        for (int offset = FirstGameOffset; offset <= LastGameOffset; ++offset) {
            slots_[base + offset] = {{}, colours::White, colours::WindowText};
        }
        slots_[base + RightCountOffset] = {Blank, colours::LightGrey, colours::ButtonText};
    }
    slots_[FooterFirstIndex] = {FooterLevelCaption, colours::LightGrey, colours::WindowText};
    slots_[FooterFirstIndex + 1] = {Blank, colours::LightGrey, colours::WindowText};
    slots_[FooterFirstIndex + 2] = {FooterCountCaption, colours::LightGrey, colours::WindowText};
}

void SheetGrid::throwNoElement(int index) {
    throw std::out_of_range("SheetGrid has no element at index " + std::to_string(index));
}

} // namespace quillrun
