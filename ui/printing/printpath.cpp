/*
 * Routes a request by its target, PDF file or printer, and returns the chosen function's result
 * unchanged.
 */
#include "ui/printing/printpath.h"

#include "ui/printing/pdffile.h"
#include "ui/printing/printerjob.h"
#include "ui/printing/printrequest.h"

namespace quillrun {

PrintResult carryOut(const PrintRequest& request, PrintControl& control,
                     const PrintFunction& onPrinter) {
    if (request.target.toFile()) {
        return writePdfFile(request, control);
    }
    // Calling an empty std::function throws std::bad_function_call, hence the test first.
    return onPrinter ? onPrinter(request, control) : printOnPrinter(request, control);
}

} // namespace quillrun
