#include "ui/printing/printerjob.h"

#include "ui/printing/cupslibrary.h"
#include "ui/printing/deadline.h"
#include "ui/printing/destinations.h"
#include "ui/printing/destinationstate.h"
#include "ui/printing/paper.h"
#include "ui/printing/printrequest.h"
#include "ui/printing/printsession.h"
#include "ui/printing/sheetdocument.h"

#include <chrono>
#include <memory>
#include <optional>

namespace quillrun {

namespace {

// The options a job carries: the destination's own, as lp sends them, and the paper where they
// name none. Freed with the object.
class JobOptions {
public:
    JobOptions(const CupsLibrary& cups, const cups_dest_t& dest, const QByteArray& media,
               const char* sides)
        : cups_(cups) {
        for (int i = 0; i < dest.num_options; ++i) {
            count_ =
                cups_.cupsAddOption(dest.options[i].name, dest.options[i].value, count_, &options_);
        }
        if (!media.isEmpty()) {
            count_ = cups_.cupsAddOption("media", media.constData(), count_, &options_);
        }
        if (sides != nullptr) {
            count_ = cups_.cupsAddOption("sides", sides, count_, &options_);
        }
    }
    ~JobOptions() { cups_.cupsFreeOptions(count_, options_); }
    JobOptions(const JobOptions&) = delete;
    JobOptions& operator=(const JobOptions&) = delete;

    int count() const { return count_; }
    cups_option_t* options() const { return options_; }

private:
    const CupsLibrary& cups_;
    int count_ = 0;
    cups_option_t* options_ = nullptr;
};

PrintFailure withPrinter(PrintFailure::Kind kind, const QString& printer) {
    PrintFailure failure;
    failure.kind = kind;
    failure.printer = printer;
    return failure;
}

PrintResult failedWith(PrintFailure failure, int sheets) {
    failure.sheets = sheets;
    return PrintResult::failedWith(std::move(failure));
}

PrintResult printOnDestination(const CupsLibrary& cups, Deadline& deadline,
                               const PrintRequest& request, PrintControl& control) {
    const int sheets = request.sheets;
    const auto fail = [sheets](PrintFailure failure) {
        return failedWith(std::move(failure), sheets);
    };
    if (!cups.isLoaded()) {
        PrintFailure failure = withPrinter(PrintFailure::Kind::NoClientLibrary, QString());
        failure.detail = cups.loadError();
        return fail(failure);
    }

    // libcups keeps the server it first found per thread, and prints share one thread for the
    // program's life: each print looks for the server as it is set now.
    cups.cupsSetServer(nullptr);
    PrintSession session(cups, deadline);
    if (!session.connect()) {
        return fail(deadline.passed() ? session.noAnswer(QString()) : session.notRunning());
    }

    // The destination the user chose, else the default as the user named it, so that a name
    // the server does not know is reported as the user's own.
    const QString chosen = request.target.printerName();
    std::optional<NamedDestination> named;
    if (!chosen.isEmpty()) {
        named = NamedDestination::fromName(chosen.toUtf8());
    } else {
        named = userNamedDefault();
    }
    if (named && session.askAbout(named->name) == PrintSession::Presence::NoAnswer) {
        return fail(session.lostBeforeTheSheets(QString::fromUtf8(named->name)));
    }

    const auto freeDest = [&cups](cups_dest_t* dest) {
        cups.cupsFreeDests(1, dest);
    };
    const std::unique_ptr<cups_dest_t, decltype(freeDest)> dest(
        cups.cupsGetNamedDest(session.http(), named ? named->name.constData() : nullptr,
                              named && !named->instance.isEmpty() ? named->instance.constData()
                                                                  : nullptr),
        freeDest);
    if (!dest) {
        if (session.lost()) {
            return fail(
                session.lostBeforeTheSheets(named ? QString::fromUtf8(named->name) : QString()));
        }
        if (named && named->by == NamedDestination::By::User) {
            return fail(withPrinter(PrintFailure::Kind::UnknownPrinter, chosen));
        }
        if (named) {
            PrintFailure failure = withPrinter(named->by == NamedDestination::By::Setting
                                                   ? PrintFailure::Kind::UnknownDefaultBySetting
                                                   : PrintFailure::Kind::UnknownDefaultInFile,
                                               QString::fromUtf8(named->name));
            failure.namedBy = named->namedBy;
            return fail(failure);
        }
        if (cups.cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND) {
            return fail(withPrinter(PrintFailure::Kind::NoDefaultPrinter, QString()));
        }
        PrintFailure failure = withPrinter(PrintFailure::Kind::DefaultNotNamed, QString());
        failure.server = session.address();
        failure.detail = reasonFromLibrary(cups.cupsLastErrorString());
        return fail(failure);
    }
    const QString printer = QString::fromUtf8(dest->name);
    const auto refused = [&](const QString& reason) {
        PrintFailure failure = withPrinter(PrintFailure::Kind::Refused, printer);
        failure.detail = reason;
        return fail(failure);
    };

    // What the destination is and how to reach it; for a printer found on the network but not
    // yet set up, this is also where the print system sets it up.
    const auto freeInfo = [&cups](cups_dinfo_t* info) {
        cups.cupsFreeDestInfo(info);
    };
    const std::unique_ptr<cups_dinfo_t, decltype(freeInfo)> info(
        cups.cupsCopyDestInfo(session.http(), dest.get()), freeInfo);
    if (!info) {
        return session.lost() ? fail(session.lostBeforeTheSheets(printer))
                              : refused(reasonFromLibrary(cups.cupsLastErrorString()));
    }

    const SheetPaper paper = paperOf(cups, session.http(), dest.get(), info.get());
    const QByteArray title = PrintJobTitle;

    // The destination's options carry the user's own settings for it (lpoptions and the
    // instance), as lp sends them.
    // Both sides of the paper where the printer can, turned on the long edge as a book is.
    const char* sides = nullptr;
    if (request.twoSided && cups.cupsCheckDestSupported(session.http(), dest.get(), info.get(),
                                                        "sides", "two-sided-long-edge") != 0) {
        sides = "two-sided-long-edge";
    }
    const JobOptions options(cups, *dest, paper.jobMedia, sides);
    int jobId = 0;
    cups.cupsCreateDestJob(session.http(), dest.get(), info.get(), &jobId, title.constData(),
                           options.count(), options.options());
    if (jobId <= 0) {
        return session.lost() ? fail(session.lostBeforeTheSheets(printer))
                              : refused(reasonFromLibrary(cups.cupsLastErrorString()));
    }

    // The pages go to the print system as they are drawn: drawing is the program's time, each
    // write the print system's, under the deadline.
    DocumentEnd end = DocumentEnd::WriteFailed;
    if (cups.cupsStartDestDocument(session.http(), dest.get(), info.get(), jobId, title.constData(),
                                   CUPS_FORMAT_PDF, 0, nullptr, 1) == HTTP_STATUS_CONTINUE) {
        DocumentStream stream([&](const char* data, qint64 size) {
            const Deadline::Resume sending(deadline);
            return cups.cupsWriteRequestData(session.http(), data, size_t(size)) ==
                           HTTP_STATUS_CONTINUE
                       ? QString()
                       : QStringLiteral("the print system took no more");
        });
        const Deadline::Pause drawing(deadline);
        end = writeSheetDocument(request, sheetPageLayout(paper.size), stream, control);
    }
    // A cancel also breaks off a write the print system was slow to take, and the wait for its
    // answer: the job goes, whatever of its document the print system has.
    const auto abandoned = [&] {
        session.abandonJob(dest.get(), jobId);
        PrintResult cancelled;
        cancelled.cancelled = true;
        cancelled.printer = printer;
        return cancelled;
    };
    if (end == DocumentEnd::Cancelled || control.cancelled()) {
        return abandoned();
    }
    const bool sheetsSent = end == DocumentEnd::Written;
    // The answer is read also when the transfer broke off: it says why.
    const ipp_status_t status = cups.cupsFinishDestDocument(session.http(), dest.get(), info.get());
    if (control.cancelled()) {
        return abandoned();
    }
    if (session.lost()) {
        switch (session.askAboutJob(dest.get(), jobId)) {
        case PrintSession::JobFate::HoldsTheSheets:
            // The print system says so itself: the job has its sheets.
            break;
        case PrintSession::JobFate::NoSheets: {
            PrintFailure failure = withPrinter(PrintFailure::Kind::BrokeOffWhileSending, printer);
            failure.server = session.address();
            return fail(failure);
        }
        case PrintSession::JobFate::Unknown:
            if (!sheetsSent) {
                // A job without its whole document would only wait in the queue.
                PrintFailure failure = session.lostBeforeTheSheets(printer);
                session.abandonJob(dest.get(), jobId);
                return fail(failure);
            }
            // The print system may well have all the sheets and print them: a second print of
            // the user's would then print twice.
            return fail(withPrinter(PrintFailure::Kind::Unconfirmed, printer));
        }
    } else if (status > IPP_STATUS_OK_EVENTS_COMPLETE || !sheetsSent) {
        // Read before asking about the job, whose own request sets the last error anew.
        const QString reason = reasonFromLibrary(cups.cupsLastErrorString());
        session.askAboutJob(dest.get(), jobId);
        return refused(reason);
    }
    PrintResult result;
    result.accepted = true;
    result.jobId = jobId;
    result.printer = printer;
    // Taken; whether it prints or waits in the queue (a paused queue takes jobs too) is the
    // destination's state, asked on this connection under the same deadline.
    result.waits = askDestinationState(session, dest->name).wait();
    return result;
}

} // namespace

PrintResult printOnPrinter(const PrintRequest& request, PrintControl& control) {
    return printOnPrinter(CupsLibrary::shared(), request, control);
}

PrintResult printOnPrinter(const CupsLibrary& cups, const PrintRequest& request,
                           PrintControl& control) {
    Deadline deadline{std::chrono::seconds(PrintDeadlineSeconds)};
    PrintResult result;
    {
        const PrintControl::Talking talking(control, deadline);
        result = printOnDestination(cups, deadline, request, control);
    }
    // A cancel before the job was made breaks off whatever the print system was asked: that is
    // no failure of the print system's.
    if (control.cancelled() && !result.accepted && !result.cancelled) {
        PrintResult cancelled;
        cancelled.cancelled = true;
        cancelled.printer = result.printer;
        return cancelled;
    }
    return result;
}

} // namespace quillrun
