// The words of a failed print or save, said once from the facts, with every name as given; and
// the limits of a print request.
#include "ui/printing/printfailure.h"
#include "ui/printing/printrequest.h"

#include <gtest/gtest.h>

namespace quillrun {
namespace {

using Kind = PrintFailure::Kind;
using Work = PrintFailure::Work;

// Builds a failure with the facts the cases share; printer, detail, file and `namedBy` stay unset
// for the caller to fill in. The sheet count picks the grammar: 1 gives "The sheet was", 30 gives
// "The sheets were". `work` picks the opening, such as "not printed" or "could not be saved".
PrintFailure failure(Kind kind, int sheets, Work work = Work::Print) {
    PrintFailure f;
    f.kind = kind;
    f.work = work;
    f.sheets = sheets;
    // Server and seconds are filled in for every kind, so the refusal and save cases also show
    // that facts they don't need stay out of the sentence.
    f.server = QStringLiteral("/run/cups/cups.sock");
    f.seconds = 15;
    return f;
}

TEST(PrintFailureWords, SayEachFailureWholeForOneSheetAndForMany) {
    // Takes the failure by value and returns the changed copy. `detail` may be left out because an
    // unconfirmed print has no reason to quote.
    const auto named = [](PrintFailure f, const QString& printer, const QString& detail = {}) {
        f.printer = printer;
        f.detail = detail;
        return f;
    };
    const auto file = [](PrintFailure f, const QString& path, const QString& detail) {
        f.file = path;
        f.detail = detail;
        return f;
    };
    // `says` is the complete expected sentence, so a change of a single character in the wording
    // fails its case. The closing full stop comes from `describe`: the detail "No" ends as "the
    // sheets: No."
    const struct {
        const char* what;
        PrintFailure failure;
        const char* says;
    } cases[] = {
        {"one sheet, no answer", failure(Kind::NoAnswer, 1),
         "The sheet was not printed: the print system at \u201c/run/cups/cups.sock\u201d did not "
         "answer within 15 seconds."},
        {"many sheets, no answer", failure(Kind::NoAnswer, 30),
         "The sheets were not printed: the print system at \u201c/run/cups/cups.sock\u201d did "
         "not answer within 15 seconds."},
        // A name is the user's: it is said as it is, whatever words it holds.
        {"a printer named like the sheet", named(failure(Kind::Refused, 3), "the sheet", "No"),
         "The printer \u201cthe sheet\u201d did not accept the sheets: No."},
        {"a reason already in the plural",
         named(failure(Kind::Refused, 2), "Office", "the sheets are too many"),
         "The printer \u201cOffice\u201d did not accept the sheets: the sheets are too many."},
        {"one sheet sent, never confirmed", named(failure(Kind::Unconfirmed, 1), "the sheet was"),
         "The sheet was sent to the printer \u201cthe sheet was\u201d, but the print system never "
         "confirmed that it took it, so it may still print: look at the printer's queue before "
         "printing again."},
        {"many sheets sent, never confirmed", named(failure(Kind::Unconfirmed, 5), "Office"),
         "The sheets were sent to the printer \u201cOffice\u201d, but the print system never "
         "confirmed that it took them, so they may still print: look at the printer's queue "
         "before printing again."},
        {"an unknown default named in a file",
         [] {
             // Built in a lambda called on the spot, since neither helper above sets `namedBy`.
             // The kind decides how that text is introduced: "in ~/.cups/lpoptions" for a file,
             // "by the LPDEST setting" for a setting.
             PrintFailure f = failure(Kind::UnknownDefaultInFile, 1);
             f.printer = QStringLiteral("Gone");
             f.namedBy = QStringLiteral("~/.cups/lpoptions");
             return f;
         }(),
         "The sheet was not printed: the printer \u201cGone\u201d, named as the default in "
         "~/.cups/lpoptions, is not known to the print system."},
        {"an unknown default named by a setting",
         [] {
             PrintFailure f = failure(Kind::UnknownDefaultBySetting, 2);
             f.printer = QStringLiteral("Gone");
             f.namedBy = QStringLiteral("LPDEST");
             return f;
         }(),
         "The sheets were not printed: the printer \u201cGone\u201d, named as the default by the "
         "LPDEST setting, is not known to the print system."},
        {"the printers not listed", failure(Kind::NotRunning, 1, Work::ListPrinters),
         "The printers could not be listed: the print system at \u201c/run/cups/cups.sock\u201d "
         "could not be reached; it is not running."},
        {"a full disk, many sheets",
         file(failure(Kind::DiskFull, 30, Work::Save), QStringLiteral("/media/sheets.pdf"), {}),
         "The sheets could not be saved as \u201c/media/sheets.pdf\u201d: there is not enough "
         "free space on the disk for it."},
        {"a file not written, Qt's reason",
         file(failure(Kind::FileNotWritten, 1, Work::Save), QStringLiteral("/ro/sheet.pdf"),
              QStringLiteral("Read-only file system")),
         "The sheet could not be saved as \u201c/ro/sheet.pdf\u201d: Read-only file system."},
        {"a file not written, no reason",
         file(failure(Kind::FileNotWritten, 1, Work::Save), QStringLiteral("/x.pdf"),
              QStringLiteral("Unknown error")),
         "The sheet could not be saved as \u201c/x.pdf\u201d: the file could not be written."},
    };
    // In the last two rows the detail decides the ending: "Read-only file system" is quoted as it
    // stands, while "Unknown error" tells the user nothing and gives way to "the file could not be
    // written".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(describe(c.failure), QString::fromUtf8(c.says));
    }
    // A default-constructed failure means nothing went wrong, so it has no words.
    EXPECT_TRUE(describe(PrintFailure()).isEmpty());
}

// `describe` adds its own full stop after the reason, so one kept from the library would end the
// sentence with two.
TEST(PrintFailureWords, ALibrarysReasonEndsWithoutItsFullStop) {
    EXPECT_EQ(reasonFromLibrary("Destination is not accepting jobs."),
              QStringLiteral("Destination is not accepting jobs"));
    // A blank text counts as no reason, just like a null pointer, so the sentence never ends in an
    // empty space after the colon.
    EXPECT_EQ(reasonFromLibrary("  "), QStringLiteral("no reason given"));
    EXPECT_EQ(reasonFromLibrary(nullptr), QStringLiteral("no reason given"));
}

// Both ends of the range are tested with their neighbours: 1 and `MostSheets` are valid, 0 and
// `MostSheets + 1` are not.
TEST(PrintRequestLimits, TakeOneToTheMostSheets) {
    const struct {
        int sheets;
        bool valid;
    } cases[] = {{0, false},
                 {1, true},
                 {PrintRequest::MostSheets, true},
                 {PrintRequest::MostSheets + 1, false},
                 {-5, false}};
    for (const auto& c : cases) {
        // A new request each time, with only the sheet count set, so the result depends on that
        // count and the defaults alone.
        PrintRequest request;
        request.sheets = c.sheets;
        EXPECT_EQ(request.isValid(), c.valid) << c.sheets;
    }
    // The table above follows the constant wherever it moves; this line pins its value, so
    // changing the limit has to be deliberate.
    EXPECT_EQ(PrintRequest::MostSheets, 1000);
}

} // namespace
} // namespace quillrun
