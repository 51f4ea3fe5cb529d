/*
 * Carries a print request through to a PDF on disk in a fixed order: open the target, stream the
 * document into it, commit; a failure or a cancel at one step returns before the next.
 */
#include "ui/printing/pdffile.h"

#include "ui/printing/localepaper.h"
#include "ui/printing/paper.h"
#include "ui/printing/printrequest.h"
#include "ui/printing/safewrite.h"
#include "ui/printing/sheetdocument.h"

namespace quillrun {

PrintResult writePdfFile(const PrintRequest& request, PrintControl& control) {
    SafeFileWrite file(request.target.name);
    // Each file failure leaves through here, so that it carries the request's sheets whichever
    // step failed.
    const auto result = [&request](PrintFailure failure) {
        failure.sheets = request.sheets;
        return PrintResult::failedWith(std::move(failure));
    };
    // Comes before the drawing, so a target that cannot be opened costs no drawn page.
    if (PrintFailure failure = file.open(); failure.failed()) {
        return result(std::move(failure));
    }
    // The stream's callback hands back only text; the whole failure is kept here for the
    // WriteFailed case below.
    PrintFailure writeFailure;
    DocumentStream stream([&](const char* data, qint64 size) {
        writeFailure = file.write(data, size);
        return writeFailure.failed() ? describe(writeFailure) : QString();
    });
    switch (writeSheetDocument(request, sheetPageLayout(localePaper()), stream, control)) {
    // Returns before commit() with `accepted` still false; runPrintCommand tests `cancelled`
    // first, so this is not reported as a failure.
    case DocumentEnd::Cancelled: {
        PrintResult cancelled;
        cancelled.cancelled = true;
        return cancelled;
    }
    case DocumentEnd::WriteFailed:
        return result(std::move(writeFailure));
    case DocumentEnd::Written:
        break;
    }
    // The commit can still fail after every write went well, so `accepted` is set only after it.
    if (PrintFailure failure = file.commit(); failure.failed()) {
        return result(std::move(failure));
    }
    PrintResult written;
    written.accepted = true;
    return written;
}

} // namespace quillrun
