#pragma once

#include "sheet/randomsource.h"
#include "sheet/sheetgenerator.h"
#include "sheet/sheetgrid.h"

#include <string>
#include <vector>

namespace quillrun::test {

// The 1,078 game captions of a sheet, row by row from level 48: what two sheets are compared by.
inline std::vector<std::string> gameCaptions(const SheetGrid& grid) {
    std::vector<std::string> captions;
    for (int row = 0; row < SheetGrid::LevelRows; ++row) {
        for (int column = 0; column < SheetGrid::GameColumns; ++column) {
            captions.emplace_back(grid.element(SheetGrid::gameCellIndex(row, column)).caption);
        }
    }
    return captions;
}

// The n-th sheet (1 for the first) of a fresh program random stream: the one a freshly started
// program shows after n - 1 presses of "Generate New".
inline SheetGrid nthSheet(int n) {
    ProgramRandomSource random;
    SheetGenerator generator(random);
    SheetGrid grid;
    for (int i = 0; i < n; ++i) {
        generator.GenerateSheet(grid);
    }
    return grid;
}

} // namespace quillrun::test
