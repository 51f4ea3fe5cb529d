#pragma once

#include <QString>

namespace quillrun {

// Why a print or a save did not happen, as facts: what failed, where, and the reason the print
// system or the file system gave. describe() says it in words, once, wherever it is shown: the
// message box, the command line's line on stderr, the screen reader.
struct PrintFailure {
    enum class Kind {
        None,
        // The print system's client library could not be loaded (`detail`: why).
        NoClientLibrary,
        // The print system at `server` did not answer within the deadline.
        NoAnswer,
        // Nothing listens at `server`.
        NotRunning,
        // The print system at `server` broke off the connection, or stopped, before it had the
        // sheets.
        BrokeOffBeforeSheets,
        StoppedBeforeSheets,
        // The user chose `printer`, which the print system does not know.
        UnknownPrinter,
        // The default `printer`, named by the setting `namedBy` (LPDEST, PRINTER) or in the
        // options file `namedBy`, is not known to the print system.
        UnknownDefaultBySetting,
        UnknownDefaultInFile,
        // The print system has no default printer.
        NoDefaultPrinter,
        // The print system at `server` could not name its default printer (`detail`).
        DefaultNotNamed,
        // `printer` refused the job (`detail`: the print system's reason).
        Refused,
        // The print system at `server` broke off while the sheets were sent to `printer`.
        BrokeOffWhileSending,
        // The sheets went to `printer`, but the print system never confirmed the job.
        Unconfirmed,
        // The PDF file `file` could not be written (`detail`: why), or the disk was full.
        FileNotWritten,
        DiskFull,
    };
    // What the failed work was.
    enum class Work { Print, ListPrinters, Save };

    Kind kind = Kind::None;
    Work work = Work::Print;
    // How many sheets the print or save had.
    int sheets = 1;
    QString printer;
    QString server;
    QString file;
    QString namedBy;
    QString detail;
    int seconds = 0;

    bool failed() const { return kind != Kind::None; }
};

// The failure in one sentence for the user; empty for none. Names (printers, files, servers)
// stand in it exactly as given.
QString describe(const PrintFailure& failure);

// Why a job the print system took waits in its queue instead of printing, as the printer's
// state said just after the job was taken: the queue is paused (stopped), the printer cannot be
// reached, it is out of paper or of toner or ink, or it reports another fault (`reason`, the
// print system's keyword for it).
struct QueueWait {
    enum class Why { None, Paused, Unreachable, OutOfPaper, OutOfMarker, Fault };
    Why why = Why::None;
    QString reason;

    bool waits() const { return why != Why::None; }
};

// The wait in one sentence for the user, naming `printer`; empty for none.
QString describe(const QueueWait& wait, const QString& printer);

// What became of a print: taken by the print system (`jobId`, on `printer`), written to its
// file, cancelled by the user before it was sent, or failed. A job taken may wait in its queue
// (`waits`).
struct PrintResult {
    bool accepted = false;
    int jobId = 0;
    QString printer;
    bool cancelled = false;
    PrintFailure failure;
    QueueWait waits;

    // Why it failed, in words; empty when it did not.
    QString message() const { return describe(failure); }
    // Why a job taken waits in its queue, in words; empty when it prints, or nothing is known.
    QString note() const { return describe(waits, printer); }

    static PrintResult taken(int jobId, QString printer) {
        PrintResult result;
        result.accepted = true;
        result.jobId = jobId;
        result.printer = std::move(printer);
        return result;
    }
    static PrintResult failedWith(PrintFailure failure) {
        PrintResult result;
        result.printer = failure.printer;
        result.failure = std::move(failure);
        return result;
    }
};

// A reason as the print system's library gives it, for a sentence that adds its own full stop.
QString reasonFromLibrary(const char* text);

} // namespace quillrun
