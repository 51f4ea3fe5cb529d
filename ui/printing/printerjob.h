#pragma once

#include "ui/printing/printfailure.h"

namespace quillrun {

class CupsLibrary;
class PrintControl;
struct PrintRequest;

// Prints the sheets of `request` as one job on its printer, or on the print system's default
// destination, on the paper that destination prints on. The pages go to the print system as they
// are drawn. Waits only until the print system has taken or refused the job, and never longer
// than the deadline while the print system is asked (the drawing is the program's own time). A
// job whose pages were cancelled, or whose sending broke off, is cancelled with them.
PrintResult printOnPrinter(const PrintRequest& request, PrintControl& control);
// The same through a given binding of the print system.
PrintResult printOnPrinter(const CupsLibrary& cups, const PrintRequest& request,
                           PrintControl& control);

} // namespace quillrun
