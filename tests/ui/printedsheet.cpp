#include "printedsheet.h"

#include <QString>
#include <cmath>
#include <optional>

namespace quillrun {

namespace {

// The grid as a printed or saved page shows it.
struct PrintedSheet {
    QString levels[49];
    QString cells[49][22];
    int stray = 0;
};

// Reads the grid back from a page: each word goes to the game cell whose centre is nearest, with
// the page's scale and offset found from where level 48 and level 0 landed.
PrintedSheet readSheet(const test::PdfTextLayer& page) {
    PrintedSheet sheet;
    std::optional<test::PdfWord> top, bottom;
    for (const auto& word : page.words) {
        if (word.box.center().x() < page.pageSize.width() / 8) {
            if (word.text == "48" && !top) {
                top = word;
            } else if (word.text == "0") {
                bottom = word;
            }
        }
    }
    if (!top || !bottom) {
        return sheet;
    }
    // Level number centres lie at design y 88.5 (level 48) and 856.5 (level 0), x 28.5.
    const double scale = (bottom->box.center().y() - top->box.center().y()) / 768.0;
    const double originX = top->box.center().x() - 28.5 * scale;
    const double originY = top->box.center().y() - 88.5 * scale;
    for (const auto& word : page.words) {
        const double x = (word.box.center().x() - originX) / scale;
        const double y = (word.box.center().y() - originY) / scale;
        const int row = static_cast<int>(std::floor((y - 80.0) / 16.0));
        if (row < 0 || row > 48) {
            continue;
        }
        if (x >= 8 && x < 48) {
            sheet.levels[row] = word.text;
            continue;
        }
        const int column = static_cast<int>(std::floor((x - 120.0) / 24.0));
        if (x < 120 || column > 21) {
            ++sheet.stray;
            continue;
        }
        QString& cell = sheet.cells[row][column];
        if (!cell.isEmpty()) {
            ++sheet.stray;
        }
        cell = word.text;
    }
    return sheet;
}

} // namespace

::testing::AssertionResult pageShowsSheet(const test::PdfTextLayer& page, const SheetGrid& sheet) {
    const PrintedSheet printed = readSheet(page);
    if (printed.stray != 0) {
        return ::testing::AssertionFailure() << printed.stray << " stray words in the grid";
    }
    for (int row = 0; row < 49; ++row) {
        if (printed.levels[row] != QString::number(48 - row)) {
            return ::testing::AssertionFailure()
                   << "row " << row << " shows level " << printed.levels[row].toStdString();
        }
        for (int column = 0; column < 22; ++column) {
            const auto& caption = sheet.element(SheetGrid::gameCellIndex(row, column)).caption;
            if (printed.cells[row][column].toStdString() != caption) {
                return ::testing::AssertionFailure()
                       << "row " << row << " column " << column << " shows "
                       << printed.cells[row][column].toStdString() << " instead of " << caption;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace quillrun
