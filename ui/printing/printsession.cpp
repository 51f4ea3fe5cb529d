#include "ui/printing/printsession.h"

#include "ui/printing/cupslibrary.h"
#include "ui/printing/deadline.h"

#include <chrono>
#include <mutex>
#include <sys/socket.h>
#include <utility>
#include <vector>

namespace quillrun {

namespace {

// libcups asks whether to go on waiting after every quiet spell of this length.
constexpr double QuietSpellSeconds = 0.25;

// The longest the cancel of a job that the print gave up may take, on a deadline of its own:
// the print's own may be over (the user gave it up, or the print system kept it waiting), and
// the program is about to go back to its window or to end.
constexpr auto CancelTime = std::chrono::milliseconds(1000);

// The jobs this program made and gave up but could not cancel (the print system did not
// answer), each with the print system it is on: cancelled at the next connection to it.
struct UnfinishedJob {
    QString server;
    int jobId;
};
std::mutex unfinishedMutex;
std::vector<UnfinishedJob> unfinishedJobs;

void rememberUnfinished(const QString& server, int jobId) {
    const std::lock_guard lock(unfinishedMutex);
    unfinishedJobs.push_back({server, jobId});
}

std::vector<int> takeUnfinished(const QString& server) {
    const std::lock_guard lock(unfinishedMutex);
    std::vector<int> jobs;
    std::erase_if(unfinishedJobs, [&](const UnfinishedJob& job) {
        if (job.server != server) {
            return false;
        }
        jobs.push_back(job.jobId);
        return true;
    });
    return jobs;
}

// Whether the print system answered a cancel: done, or the job is past cancelling (it ended, or
// is gone).
bool cancelAnswered(ipp_status_t status) {
    return status <= IPP_STATUS_OK_EVENTS_COMPLETE || status == IPP_STATUS_ERROR_NOT_POSSIBLE ||
           status == IPP_STATUS_ERROR_NOT_FOUND;
}

QString serverAddress(const CupsLibrary& cups) {
    const QString server = QString::fromUtf8(cups.cupsServer());
    return server.startsWith(QLatin1Char('/'))
               ? server
               : QStringLiteral("%1:%2").arg(server).arg(cups.ippPort());
}

// A request, as this user, about one resource of the print system (a printer or a job), named
// by its URI in the attribute `uriAttribute`.
ipp_t* requestAbout(const CupsLibrary& cups, ipp_op_t operation, const char* uriAttribute,
                    const QByteArray& resource) {
    char uri[HTTP_MAX_URI];
    cups.httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                          cups.ippPort(), "%s", resource.constData());
    ipp_t* request = cups.ippNewRequest(operation);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, uriAttribute, nullptr, uri);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                      cups.cupsUser());
    return request;
}

PrintFailure failure(PrintFailure::Kind kind, const QString& server, const QString& printer) {
    PrintFailure failure;
    failure.kind = kind;
    failure.server = server;
    failure.printer = printer;
    return failure;
}

} // namespace

PrintSession::PrintSession(const CupsLibrary& cups, Deadline& deadline)
    : cups_(cups), deadline_(deadline), address_(serverAddress(cups)) {}

PrintSession::~PrintSession() {
    if (http_ != nullptr) {
        close(http_);
    }
}

bool PrintSession::connect() {
    http_ = openConnection();
    if (http_ != nullptr) {
        cancelUnfinishedJobs();
    }
    return http_ != nullptr;
}

void PrintSession::cancelUnfinishedJobs() {
    for (const int jobId : takeUnfinished(address_)) {
        ipp_t* request =
            requestAbout(cups_, IPP_OP_CANCEL_JOB, "job-uri", "/jobs/" + QByteArray::number(jobId));
        cups_.ippDelete(cups_.cupsDoRequest(http_, request, "/jobs/"));
        if (lost() || !cancelAnswered(cups_.cupsLastError())) {
            rememberUnfinished(address_, jobId);
        }
    }
}

bool PrintSession::lost() const {
    return deadline_.gaveUp() || http_ == nullptr || cups_.httpError(http_) != 0;
}

PrintFailure PrintSession::lostBeforeTheSheets(const QString& printer) {
    if (deadline_.gaveUp() || deadline_.passed()) {
        return noAnswer(printer);
    }
    if (http_t* again = openConnection()) {
        close(again);
        return failure(PrintFailure::Kind::BrokeOffBeforeSheets, address_, printer);
    }
    return failure(PrintFailure::Kind::StoppedBeforeSheets, address_, printer);
}

PrintFailure PrintSession::notRunning() const {
    return failure(PrintFailure::Kind::NotRunning, address_, QString());
}

PrintFailure PrintSession::noAnswer(const QString& printer) const {
    PrintFailure noAnswer = failure(PrintFailure::Kind::NoAnswer, address_, printer);
    noAnswer.seconds = PrintDeadlineSeconds;
    return noAnswer;
}

PrintSession::Presence PrintSession::askAbout(const QByteArray& name) {
    ipp_t* request =
        requestAbout(cups_, IPP_OP_GET_PRINTER_ATTRIBUTES, "printer-uri", "/printers/" + name);
    cups_.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                       "printer-name");
    ipp_t* response = cups_.cupsDoRequest(http_, request, "/");
    const ipp_status_t status = cups_.cupsLastError();
    cups_.ippDelete(response);
    if (response == nullptr || lost()) {
        return Presence::NoAnswer;
    }
    return status <= IPP_STATUS_OK_EVENTS_COMPLETE ? Presence::Known : Presence::Unknown;
}

PrintSession::JobFate PrintSession::askAboutJob(cups_dest_t* dest, int jobId) {
    http_t* again = openConnection();
    if (again == nullptr) {
        return JobFate::Unknown;
    }
    ipp_t* request = requestAbout(cups_, IPP_OP_GET_JOB_ATTRIBUTES, "job-uri",
                                  "/jobs/" + QByteArray::number(jobId));
    ipp_t* response = cups_.cupsDoRequest(again, request, "/");
    JobFate fate = JobFate::Unknown;
    if (response != nullptr && cups_.cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE) {
        ipp_attribute_t* state = cups_.ippFindAttribute(response, "job-state", IPP_TAG_ENUM);
        ipp_attribute_t* documents =
            cups_.ippFindAttribute(response, "number-of-documents", IPP_TAG_INTEGER);
        if (state != nullptr && documents != nullptr) {
            const int jobState = cups_.ippGetInteger(state, 0);
            fate = cups_.ippGetInteger(documents, 0) > 0 && jobState != IPP_JSTATE_CANCELED &&
                           jobState != IPP_JSTATE_ABORTED
                       ? JobFate::HoldsTheSheets
                       : JobFate::NoSheets;
        }
    }
    cups_.ippDelete(response);
    if (fate == JobFate::NoSheets) {
        cups_.cupsCancelDestJob(again, dest, jobId);
    }
    close(again);
    return fate;
}

void PrintSession::abandonJob(cups_dest_t* dest, int jobId) {
    // The print system's answer to an unfinished document is not waited for: the document
    // would be taken as whole.
    if (http_ != nullptr) {
        close(http_);
        http_ = nullptr;
    }
    // The print's deadline may be over: the cancel has a short one of its own.
    Deadline cancelling(CancelTime, deadline_.clock());
    bool cancelled = false;
    if (http_t* again = openConnection(cancelling)) {
        const ipp_status_t status = cups_.cupsCancelDestJob(again, dest, jobId);
        cancelled = !cancelling.gaveUp() && cups_.httpError(again) == 0 && cancelAnswered(status);
        close(again, cancelling);
    }
    if (!cancelled) {
        rememberUnfinished(address_, jobId);
    }
}

http_t* PrintSession::openConnection() {
    return openConnection(deadline_);
}

http_t* PrintSession::openConnection(Deadline& deadline) {
    if (deadline.passed()) {
        return nullptr;
    }
    http_t* http =
        cups_.httpConnect2(cups_.cupsServer(), cups_.ippPort(), nullptr, AF_UNSPEC,
                           cups_.cupsEncryption(), 1, deadline.remainingMilliseconds(), nullptr);
    if (http != nullptr) {
        cups_.httpSetTimeout(http, QuietSpellSeconds, &Deadline::keepWaiting, &deadline);
        deadline.watch(cups_, http);
    }
    return http;
}

void PrintSession::close(http_t* http) {
    close(http, deadline_);
}

void PrintSession::close(http_t* http, Deadline& deadline) {
    deadline.forget(http);
    cups_.httpClose(http);
}

} // namespace quillrun
