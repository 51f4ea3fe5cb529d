#pragma once

#include "sheet/sheetgrid.h"
#include "support/pdftext.h"

#include <gtest/gtest.h>

namespace quillrun {

// Whether the page shows every level number and every game cell of `sheet`, and nothing else
// in the grid, read back from the page's text layer.
::testing::AssertionResult pageShowsSheet(const test::PdfTextLayer& page, const SheetGrid& sheet);

} // namespace quillrun
