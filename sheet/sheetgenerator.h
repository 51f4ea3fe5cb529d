#pragma once

#include <cstdint>

namespace quillrun {

class RandomSource;
class SheetGrid;

// Fills all 1,078 game cells of a sheet with one draw each, row by row from level 48 down and
// left to right, giving each cell the caption and style of the drawn SymbolTable row.
class SheetGenerator {
public:
    explicit SheetGenerator(RandomSource& source) : source_(&source) {}

    // Takes its draws from `source` from now on.
    void drawFrom(RandomSource& source) { source_ = &source; }

    void GenerateSheet(SheetGrid& grid);

    // Index of position 0 of the row being filled; 1421 after a run.
    std::int16_t rowBase() const { return RowBase; }
    // The value drawn for the cell being filled; after a run, the value of the last cell.
    float cellRoll() const { return CellRoll; }

private:
    RandomSource* source_;
    std::int16_t RowBase = 0;
    float CellRoll = 0.0f;
};

} // namespace quillrun
