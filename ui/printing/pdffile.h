#pragma once

#include "ui/printing/printfailure.h"

namespace quillrun {

class PrintControl;
struct PrintRequest;

// Writes the sheets of `request` as a PDF into the file its target names, on the locale's
// paper (the paper a print takes where the printer names none), each page written as it is
// drawn and the file replaced as a whole or not at all: a failed write stops the drawing at
// once, and leaves whatever was there before. Its result is that of a print: taken when the
// file was written.
PrintResult writePdfFile(const PrintRequest& request, PrintControl& control);

} // namespace quillrun
