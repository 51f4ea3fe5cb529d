/*
 * Turns the facts of a failed print, printer listing or save into one translated sentence for the
 * user. The public describe() returns an empty string when nothing failed, and otherwise picks one
 * of three helpers by the kind of work, which choose the wording and fill in names, reasons and
 * seconds. Sentences that count sheets come in a singular and a plural form, both written out as
 * literals. No state is kept between calls, so the text follows only from the failure passed in
 * and the translations installed at that moment. A separate helper trims a library's reason to fit
 * in front of a sentence's own full stop.
 */
#include "ui/printing/printfailure.h"

#include <QCoreApplication>
#include <QDir>

namespace quillrun {

namespace {

// The quotation marks go through translation too, so that a language can use its own. Used for
// servers and printers; the save sentences carry their marks in their own text.
QString quoted(const QString& name) {
    return QCoreApplication::translate("PrintFailure", "“%1”").arg(name);
}

// The sentence for one sheet or for several: each said whole, never one made from the other,
// in the user's language.
QString pick(int sheets, const char* one, const char* many) {
    // Exactly 1 takes the singular; 0 and anything above 1 take the plural. The text is looked up
    // at run time from a variable, which Qt's extraction tool cannot read, so each literal passed
    // in must be wrapped in QT_TRANSLATE_NOOP with the same "PrintFailure" context, or its
    // translation is not found.
    return QCoreApplication::translate("PrintFailure", sheets == 1 ? one : many);
}

// Covers the kinds that can end a print. Markers are filled in only after pick() has translated
// the sentence, so a translation may put %1 and %2 in another order but must keep both.
QString describePrint(const PrintFailure& f) {
    using Kind = PrintFailure::Kind;
    const int n = f.sheets;
    const QString server = quoted(f.server);
    switch (f.kind) {
    case Kind::None:
        return {};
    case Kind::NoClientLibrary:
        return pick(n,
                    QT_TRANSLATE_NOOP(
                        "PrintFailure",
                        "The sheet could not be printed: the print system's client library could "
                        "not be loaded (%1)."),
                    QT_TRANSLATE_NOOP(
                        "PrintFailure",
                        "The sheets could not be printed: the print system's client library could "
                        "not be loaded (%1)."))
            .arg(f.detail);
    // Each arg() call fills the lowest-numbered marker left, so the server has to come before the
    // seconds: “localhost” goes to %1, then 30 goes to %2.
    case Kind::NoAnswer:
        return pick(
                   n,
                   QT_TRANSLATE_NOOP(
                       "PrintFailure",
                       "The sheet was not printed: the print system at %1 did not answer within %2 "
                       "seconds."),
                   QT_TRANSLATE_NOOP(
                       "PrintFailure",
                       "The sheets were not printed: the print system at %1 did not answer within "
                       "%2 seconds."))
            .arg(server)
            .arg(f.seconds);
    case Kind::NotRunning:
        return pick(
                   n,
                   QT_TRANSLATE_NOOP(
                       "PrintFailure",
                       "The sheet was not printed: the print system at %1 could not be reached; it "
                       "is not running."),
                   QT_TRANSLATE_NOOP(
                       "PrintFailure",
                       "The sheets were not printed: the print system at %1 could not be reached; "
                       "it is not running."))
            .arg(server);
    // Here the job had not yet reached a printer, so only the server is named; the break while
    // sending, further down, names the printer as well.
    case Kind::BrokeOffBeforeSheets:
        return pick(
                   n,
                   QT_TRANSLATE_NOOP(
                       "PrintFailure",
                       "The sheet was not printed: the print system at %1 broke off the connection "
                       "before it took the sheet."),
                   QT_TRANSLATE_NOOP(
                       "PrintFailure",
                       "The sheets were not printed: the print system at %1 broke off the "
                       "connection before it took the sheets."))
            .arg(server);
    case Kind::StoppedBeforeSheets:
        return pick(
                   n,
                   QT_TRANSLATE_NOOP("PrintFailure", "The sheet was not printed: the print system "
                                                     "at %1 stopped running before it "
                                                     "took the sheet."),
                   QT_TRANSLATE_NOOP(
                       "PrintFailure",
                       "The sheets were not printed: the print system at %1 stopped running before "
                       "it took the sheets."))
            .arg(server);
    case Kind::UnknownPrinter:
        return pick(n,
                    QT_TRANSLATE_NOOP(
                        "PrintFailure",
                        "The sheet was not printed: the printer %1 is not known to the print "
                        "system."),
                    QT_TRANSLATE_NOOP(
                        "PrintFailure",
                        "The sheets were not printed: the printer %1 is not known to the print "
                        "system."))
            .arg(quoted(f.printer));
    // Both values go in with a single arg() call, which replaces %1 and %2 in one pass: a printer
    // name that itself contains "%2" stays as it is. `namedBy` is shown without quotation marks,
    // here as a setting and in the next case as a file.
    case Kind::UnknownDefaultBySetting:
        return pick(n,
                    QT_TRANSLATE_NOOP(
                        "PrintFailure",
                        "The sheet was not printed: the printer %1, named as the default by the %2 "
                        "setting, is not known to the print system."),
                    QT_TRANSLATE_NOOP("PrintFailure", "The sheets were not printed: the printer "
                                                      "%1, named as the default by the %2 "
                                                      "setting, is not known to the print system."))
            .arg(quoted(f.printer), f.namedBy);
    case Kind::UnknownDefaultInFile:
        return pick(n,
                    QT_TRANSLATE_NOOP(
                        "PrintFailure",
                        "The sheet was not printed: the printer %1, named as the default in %2, is "
                        "not known to the print system."),
                    QT_TRANSLATE_NOOP("PrintFailure", "The sheets were not printed: the printer "
                                                      "%1, named as the default in %2, is "
                                                      "not known to the print system."))
            .arg(quoted(f.printer), f.namedBy);
    case Kind::NoDefaultPrinter:
        return pick(
            n,
            QT_TRANSLATE_NOOP("PrintFailure",
                              "The sheet was not printed: no default printer is set up."),
            QT_TRANSLATE_NOOP("PrintFailure",
                              "The sheets were not printed: no default printer is set up."));
    case Kind::DefaultNotNamed:
        return pick(n,
                    QT_TRANSLATE_NOOP(
                        "PrintFailure",
                        "The sheet was not printed: the print system at %1 could not name the "
                        "default printer (%2)."),
                    QT_TRANSLATE_NOOP(
                        "PrintFailure",
                        "The sheets were not printed: the print system at %1 could not name the "
                        "default printer (%2)."))
            .arg(server, f.detail);
    // `detail` must come without a closing full stop, since the sentence adds one. With 2 sheets,
    // printer “Office” and the detail "queue is closed" it reads: The printer “Office” did not
    // accept the sheets: queue is closed.
    case Kind::Refused:
        return pick(n,
                    QT_TRANSLATE_NOOP("PrintFailure",
                                      "The printer %1 did not accept the sheet: %2."),
                    QT_TRANSLATE_NOOP("PrintFailure",
                                      "The printer %1 did not accept the sheets: %2."))
            .arg(quoted(f.printer), f.detail);
    case Kind::BrokeOffWhileSending:
        return pick(
                   n,
                   QT_TRANSLATE_NOOP(
                       "PrintFailure",
                       "The sheet was not printed: the print system at %1 broke off the connection "
                       "while the sheet was being sent to the printer %2."),
                   QT_TRANSLATE_NOOP(
                       "PrintFailure",
                       "The sheets were not printed: the print system at %1 broke off the "
                       "connection while the sheets were being sent to the printer %2."))
            .arg(server, quoted(f.printer));
    // The one outcome here that does not say the sheets were not printed: they may still come out,
    // and a user who simply tried again could get them twice. Keep that warning in both forms.
    case Kind::Unconfirmed:
        return pick(
                   n,
                   QT_TRANSLATE_NOOP(
                       "PrintFailure",
                       "The sheet was sent to the printer %1, but the print system never confirmed "
                       "that it took it, so it may still print: look at the printer's queue before "
                       "printing again."),
                   QT_TRANSLATE_NOOP(
                       "PrintFailure",
                       "The sheets were sent to the printer %1, but the print system never "
                       "confirmed that it took them, so they may still print: look at the "
                       "printer's "
                       "queue before printing again."))
            .arg(quoted(f.printer));
    // These belong to saving and are worded by describeSave(), so `work` must be set to Save for
    // them; it defaults to Print, and here they give an empty string. They are listed instead of
    // using a default, so that a compiler can warn when a new kind has no case.
    case Kind::FileNotWritten:
    case Kind::DiskFull:
        break;
    }
    return {};
}

// Words only the three kinds below and gives an empty string for the rest: a new kind that a
// listing can report needs its own case here. `sheets` plays no part.
QString describeListing(const PrintFailure& f) {
    using Kind = PrintFailure::Kind;
    switch (f.kind) {
    case Kind::NoClientLibrary:
        return QCoreApplication::translate(
                   "PrintFailure",
                   "The printers could not be listed: the print system's client library could "
                   "not be loaded (%1).")
            .arg(f.detail);
    case Kind::NoAnswer:
        return QCoreApplication::translate(
                   "PrintFailure",
                   "The printers could not be listed: the print system at %1 did not answer "
                   "within %2 seconds.")
            .arg(quoted(f.server))
            .arg(f.seconds);
    case Kind::NotRunning:
        return QCoreApplication::translate(
                   "PrintFailure",
                   "The printers could not be listed: the print system at %1 could not be "
                   "reached; it is not running.")
            .arg(quoted(f.server));
    default:
        return {};
    }
}

// Sorts by target before kind: "-" stands for the standard output and is tested first, so a full
// disk there gets the general sentence with its reason. Every kind other than DiskFull ends in the
// last sentence.
QString describeSave(const PrintFailure& f) {
    const QString file = QDir::toNativeSeparators(f.file);
    if (f.file == QLatin1String("-")) {
        // "Unknown error" is what a Qt device reports when no error text was set; it tells the
        // user nothing, so it counts as no reason.
        const QString reason =
            f.detail.isEmpty() || f.detail == QLatin1String("Unknown error")
                ? QCoreApplication::translate("PrintFailure", "the output could not be written")
                : f.detail;
        return pick(
                   f.sheets,
                   QT_TRANSLATE_NOOP("PrintFailure",
                                     "The sheet could not be written to the standard output: %1."),
                   QT_TRANSLATE_NOOP("PrintFailure",
                                     "The sheets could not be written to the standard output: %1."))
            .arg(reason);
    }
    // The sentence states the cause itself, so `detail` is not shown.
    if (f.kind == PrintFailure::Kind::DiskFull) {
        return pick(f.sheets,
                    QT_TRANSLATE_NOOP(
                        "PrintFailure",
                        "The sheet could not be saved as “%1”: there is not enough free "
                        "space on the disk for it."),
                    QT_TRANSLATE_NOOP(
                        "PrintFailure",
                        "The sheets could not be saved as “%1”: there is not enough free "
                        "space on the disk for it."))
            .arg(file);
    }
    // The same fallback as for the standard output, worded for a file. With 1 sheet, "/tmp/a.pdf"
    // and "Permission denied" the result is: The sheet could not be saved as “/tmp/a.pdf”:
    // Permission denied.
    const QString reason =
        f.detail.isEmpty() || f.detail == QLatin1String("Unknown error")
            ? QCoreApplication::translate("PrintFailure", "the file could not be written")
            : f.detail;
    return pick(f.sheets,
                QT_TRANSLATE_NOOP("PrintFailure", "The sheet could not be saved as “%1”: %2."),
                QT_TRANSLATE_NOOP("PrintFailure", "The sheets could not be saved as “%1”: %2."))
        .arg(file, reason);
}

} // namespace

// PrintResult::message() calls this for successful results as well, so the test for a failure
// comes before `work` is looked at.
QString describe(const PrintFailure& failure) {
    if (!failure.failed()) {
        return {};
    }
    switch (failure.work) {
    case PrintFailure::Work::ListPrinters:
        return describeListing(failure);
    case PrintFailure::Work::Save:
        return describeSave(failure);
    case PrintFailure::Work::Print:
        // Leaves the switch for the return below it, so that every path returns a value.
        break;
    }
    return describePrint(failure);
}

// Accepts null, which is treated like an empty text.
QString reasonFromLibrary(const char* text) {
    QString detail = QString::fromUtf8(text != nullptr ? text : "").trimmed();
    // Removes every full stop at the end, not just one: "Not possible..." becomes "Not possible".
    // A text of nothing but full stops ends up empty, which stops the loop and leads to the
    // fallback below.
    while (detail.endsWith(QLatin1Char('.'))) {
        detail.chop(1);
    }
    // Never returns an empty string unless the translation is empty, so a sentence does not end in
    // a bare colon or an empty pair of brackets.
    return detail.isEmpty() ? QCoreApplication::translate("PrintFailure", "no reason given")
                            : detail;
}

} // namespace quillrun
