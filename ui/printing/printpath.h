#pragma once

#include "ui/printing/printfailure.h"

#include <functional>

namespace quillrun {

class PrintControl;
struct PrintRequest;

// How a print on a printer is carried out; the program's is printOnPrinter, tests put their
// own in its place.
using PrintFunction =
    std::function<PrintResult(const PrintRequest& request, PrintControl& control)>;

// The one way a request is carried out, on the thread that calls it: into its PDF file, or
// onto its printer through `onPrinter` (by default the print system).
PrintResult carryOut(const PrintRequest& request, PrintControl& control,
                     const PrintFunction& onPrinter = {});

} // namespace quillrun
