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
            const float r = source_->next();
            // In double, r * 24 + 1 is exact for every float r below 1, so the largest draw
            // still gives 24 and never 25. The sum is positive, so truncation is its integer
            // part.
            const int value =
                static_cast<int>(static_cast<double>(r) * SymbolTable::ValueCount + 1.0);
            CellRoll = static_cast<float>(value);
            const auto index = static_cast<std::int16_t>(offset + RowBase);
            // Caption, background, bold flag and text colour, in that order.
            grid.element(index) = SymbolTable::row(value);
        }
        RowBase = static_cast<std::int16_t>(SheetGrid::indexAt(row + 1, 0));
    }
}

} // namespace quillrun
