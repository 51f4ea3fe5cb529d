/*
 * Builds the sheet as it stands before any draw: the constructor writes a starting face into every
 * slot that holds an element. Captions point at constant text in this unit, the level numbers'
 * being made at compile time. Game cells start without a caption and get one when a drawn face is
 * assigned through element(), whose index check ends in the throw below.
 */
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
    // The length is given explicitly because two-digit entries fill both chars and have no
    // terminating null.
    return {LevelCaptionChars[static_cast<std::size_t>(level)].data(), level < 10 ? 1u : 2u};
}

constexpr std::string_view Blank = " ";
constexpr std::string_view FooterLevelCaption = " Level      Game Count";
constexpr std::string_view FooterCountCaption = "Game Count";

} // namespace

SheetGrid::SheetGrid() {
    using namespace colours;
    for (int row = 0; row < LevelRows; ++row) {
        // Levels count down as rows go up: row 0 gets 49 - 1 - 0 = 48, row 48 gets 0.
        slots_[indexAt(row, 0)] = {levelCaption(LevelRows - 1 - row), White, false, WindowText};
        slots_[indexAt(row, 1)] = {Blank, LightGrey, false, ButtonText};
        for (int offset = FirstGameOffset; offset <= LastGameOffset; ++offset) {
            slots_[indexAt(row, offset)] = {{}, White, false, WindowText};
        }
        slots_[indexAt(row, RightCountOffset)] = {Blank, LightGrey, false, ButtonText};
    }
    slots_[FooterFirstIndex] = {FooterLevelCaption, LightGrey, false, WindowText};
    slots_[FooterFirstIndex + 1] = {Blank, LightGrey, false, WindowText};
    slots_[FooterFirstIndex + 2] = {FooterCountCaption, LightGrey, false, WindowText};
}

void SheetGrid::throwNoElement(int index) {
    throw std::out_of_range("SheetGrid has no element at index " + std::to_string(index));
}

} // namespace quillrun
