#include "sheetgenerator.h"

#include "randomsource.h"
#include "sheetgrid.h"
#include "symboltable.h"

namespace quillrun {

void SheetGenerator::GenerateSheet(SheetGrid& grid) {
    RowBase = 0;
    for (int row = 0; row < SheetGrid::LevelRows; ++row) {
        for (int offset = SheetGrid::FirstGameOffset; offset <= SheetGrid::LastGameOffset;
             ++offset) {
            const float r = source_.next();
            // In double, r * 24 + 1 is exact for every float r below 1, so the largest draw
            // still gives 24 and never 25. The sum is positive, so truncation is its integer
            // part.
            const int value =
                static_cast<int>(static_cast<double>(r) * SymbolTable::ValueCount + 1.0);
            CellRoll = static_cast<float>(value);
            const auto index = static_cast<std::int16_t>(offset + RowBase);
            const SymbolRow& symbol = SymbolTable::row(value);
            SheetElement& cell = grid.element(index);
            cell.caption = symbol.caption;
            cell.background = symbol.background;
            cell.bold = symbol.bold;
            cell.textColour = symbol.textColour;
        }
        RowBase = static_cast<std::int16_t>(RowBase + SheetGrid::Stride);
    }
}

} // namespace quillrun
