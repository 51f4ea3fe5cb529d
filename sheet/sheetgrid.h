#pragma once

#include "labelface.h"

#include <array>
#include <cstdint>
#include <span>

namespace quillrun {

// The sheet: 49 level rows from level 48 at the top to level 0 at the bottom, and a footer row.
// Every element is addressed by index = 29 × row + offset. In a level row offset 0 is the level
// number, 1 and 28 the count boxes, 2 to 23 the 22 game cells; offsets 24 to 27 hold nothing.
// The footer row 49 holds offsets 0 to 2 only. Go through element(), indexAt(), rowOf() and
// offsetOf() rather than computing an index by hand: the gaps make an off-by-one land on nothing.
class SheetGrid {
public:
    static constexpr int Stride = 29;
    static constexpr int LevelRows = 49;
    static constexpr int FooterRow = LevelRows;
    static constexpr int GameColumns = 22;
    static constexpr int FirstGameOffset = 2;
    static constexpr int LastGameOffset = FirstGameOffset + GameColumns - 1;
    static constexpr int RightCountOffset = 28;
    static constexpr int FooterFirstIndex = Stride * FooterRow; // the footer's offset 0
    static constexpr int IndexCount = FooterFirstIndex + 3;
    static constexpr int ElementCount = LevelRows * 25 + 3;
    static constexpr int GameCellCount = LevelRows * GameColumns;

    enum class Kind : std::uint8_t { None, LevelNumber, LeftCount, GameCell, RightCount, Footer };

    // The index of position `offset` in row `row`, and back.
    static constexpr int indexAt(int row, int offset) { return Stride * row + offset; }
    static constexpr int rowOf(int index) { return index / Stride; }
    static constexpr int offsetOf(int index) { return index % Stride; }

    static constexpr Kind kindOf(int index) {
        if (index < 0 || index >= IndexCount) {
            return Kind::None;
        }
        const int offset = offsetOf(index);
        if (index >= FooterFirstIndex) {
            return Kind::Footer;
        }
        if (offset == 0) {
            return Kind::LevelNumber;
        }
        if (offset == 1) {
            return Kind::LeftCount;
        }
        if (offset <= LastGameOffset) {
            return Kind::GameCell;
        }
        return offset == RightCountOffset ? Kind::RightCount : Kind::None;
    }

    static constexpr bool holdsElement(int index) { return kindOf(index) != Kind::None; }

    // Index of the game cell in level row `row` (0 to 48) and game column `column` (0 to 21).
    static constexpr std::int16_t gameCellIndex(int row, int column) {
        return static_cast<std::int16_t>(indexAt(row, FirstGameOffset + column));
    }

    SheetGrid();

    // Throws std::out_of_range for an index that holds no element.
    LabelFace& element(int index) { return slots_[checked(index)]; }
    const LabelFace& element(int index) const { return slots_[checked(index)]; }
    // Every slot by index, the gaps' empty faces included.
    std::span<const LabelFace> faces() const { return slots_; }

private:
    static std::size_t checked(int index);
    [[noreturn]] static void throwNoElement(int index);

    // One slot per index, gaps included, so a lookup is a plain array access.
    std::array<LabelFace, IndexCount> slots_;
};

namespace sheet_grid_detail {

// Which indices hold an element, precomputed: the check runs for every cell of every sheet.
inline constexpr auto Occupied = [] {
    std::array<bool, SheetGrid::IndexCount> occupied{};
    for (int index = 0; index < SheetGrid::IndexCount; ++index) {
        occupied[static_cast<std::size_t>(index)] = SheetGrid::holdsElement(index);
    }
    return occupied;
}();

} // namespace sheet_grid_detail

inline std::size_t SheetGrid::checked(int index) {
    const auto slot = static_cast<std::size_t>(index);
    if (slot >= sheet_grid_detail::Occupied.size() || !sheet_grid_detail::Occupied[slot]) {
        throwNoElement(index);
    }
    return slot;
}

} // namespace quillrun
