#pragma once

#include "sheet/sheetgrid.h"
#include "support/pdftext.h"

#include <QString>
#include <gtest/gtest.h>

namespace quillrun {

// The grid as a printed or saved page shows it, read back from the page's text layer.
struct PrintedSheet {
    QString levels[49];
    QString cells[49][22];
    int stray = 0;
};

// Reads the grid back from a page: each word goes to the game cell whose centre is nearest, with
// the page's scale and offset found from where level 48 and level 0 landed.
PrintedSheet readSheet(const test::PdfTextLayer& page);

// Whether the page shows every level number and every game cell of `sheet`, and nothing else
// in the grid.
::testing::AssertionResult pageShowsSheet(const test::PdfTextLayer& page, const SheetGrid& sheet);

} // namespace quillrun
