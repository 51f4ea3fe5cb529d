#include "ui/printing/pageprinter.h"

#include "ui/printing/cupslibrary.h"
#include "ui/printing/localepaper.h"
#include "ui/printing/pdfpage.h"
#include "ui/printing/printpages.h"

#include <QDir>
#include <QFile>
#include <QMarginsF>
#include <QRegularExpression>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/socket.h>
#include <thread>
#include <vector>

namespace quillrun {

namespace {

using Clock = std::chrono::steady_clock;

// Clear of the unprintable edge of common office printers (4 to 6 mm), with some room.
constexpr qreal MarginMillimetres = 10;
// libcups asks whether to go on waiting after every quiet spell of this length.
constexpr double QuietSpellSeconds = 0.25;

// The one deadline of a print, measured on a clock of its own. libcups looks at it when a wait
// has been quiet for a while (the timeout callback), which a server that answers a byte at a time
// never is; so when the deadline passes, a watchdog also breaks off every connection of the
// print, and a read or write that libcups is blocked in returns at once. The time spent drawing
// the pages is the program's, not the print system's: the clock stands still meanwhile.
class Deadline {
public:
    explicit Deadline(std::chrono::seconds limit)
        : end_(Clock::now() + limit), watchdog_([this] { watch(); }) {}
    ~Deadline() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        watchdog_.join();
    }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

    bool passed() const {
        const std::lock_guard lock(mutex_);
        return passedLocked();
    }
    int remainingMilliseconds() const {
        const std::lock_guard lock(mutex_);
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            paused_ ? leftWhenPaused_ : end_ - Clock::now());
        return std::max(0, int(left.count()));
    }
    // Whether a wait gave up because of the deadline.
    bool gaveUp() const { return gaveUp_; }

    // While one lives, the deadline's clock stands still.
    class Pause {
    public:
        explicit Pause(Deadline& deadline) : deadline_(deadline) { deadline_.pause(); }
        ~Pause() { deadline_.resume(); }
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        Deadline& deadline_;
    };

    // A connection that the deadline breaks off when it passes, until it is forgotten.
    void watch(const CupsLibrary& cups, http_t* http) {
        const std::lock_guard lock(mutex_);
        cups_ = &cups;
        watched_.push_back(http);
    }
    void forget(http_t* http) {
        const std::lock_guard lock(mutex_);
        std::erase(watched_, http);
    }

    // libcups' timeout callback: 1 to go on waiting, 0 to give up.
    static int keepWaiting(http_t*, void* deadline) {
        auto* self = static_cast<Deadline*>(deadline);
        if (self->passed()) {
            self->gaveUp_ = true;
            return 0;
        }
        return 1;
    }

private:
    bool passedLocked() const { return !paused_ && Clock::now() >= end_; }

    void pause() {
        const std::lock_guard lock(mutex_);
        leftWhenPaused_ = std::max(Clock::duration::zero(), end_ - Clock::now());
        paused_ = true;
    }
    void resume() {
        {
            const std::lock_guard lock(mutex_);
            end_ = Clock::now() + leftWhenPaused_;
            paused_ = false;
        }
        wake_.notify_all();
    }

    void watch() {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            if (paused_) {
                wake_.wait(lock);
            } else if (!passedLocked()) {
                wake_.wait_until(lock, end_);
            } else {
                gaveUp_ = true;
                for (http_t* http : watched_) {
                    if (const int fd = cups_->httpGetFd(http); fd >= 0) {
                        ::shutdown(fd, SHUT_RDWR);
                    }
                }
                // libcups may connect again for the same request: that connection is broken off
                // in its turn.
                wake_.wait_for(lock, BreakOffAgainAfter);
            }
        }
    }

    static constexpr std::chrono::milliseconds BreakOffAgainAfter{20};

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    Clock::time_point end_;
    Clock::duration leftWhenPaused_{};
    bool paused_ = false;
    bool stopping_ = false;
    const CupsLibrary* cups_ = nullptr;
    std::vector<http_t*> watched_;
    std::atomic<bool> gaveUp_ = false;
    std::thread watchdog_;
};

QString quoted(const QString& name) {
    return QStringLiteral("\u201c%1\u201d").arg(name);
}

// libcups' texts end with a full stop or not; ours always do, once.
QString detail(const char* text) {
    QString detail = QString::fromUtf8(text != nullptr ? text : "").trimmed();
    while (detail.endsWith(QLatin1Char('.'))) {
        detail.chop(1);
    }
    return detail.isEmpty() ? QStringLiteral("no reason given") : detail;
}

PrintResult failed(const QString& printer, QString message) {
    PrintResult result;
    result.printer = printer;
    result.message = std::move(message);
    return result;
}

// A default destination that the user named rather than the server, and where it was named.
struct NamedDefault {
    QByteArray name;
    QByteArray instance;
    QString namedBy;
};

// The "Default" line of an lpoptions file, the way libcups reads it.
std::optional<NamedDefault> defaultInOptionsFile(const QString& path, const QString& shownPath) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    while (!file.atEnd()) {
        const QByteArray line = file.readLine(64 * 1024).simplified();
        const qsizetype space = line.indexOf(' ');
        if (space <= 0 || line.left(space).toLower() != "default") {
            continue;
        }
        QByteArray name = line.mid(space + 1);
        name.truncate(name.indexOf(' ') < 0 ? name.size() : name.indexOf(' '));
        if (name.isEmpty()) {
            continue;
        }
        NamedDefault named{name, {}, QStringLiteral("in %1").arg(shownPath)};
        if (const qsizetype slash = name.indexOf('/'); slash >= 0) {
            named.name = name.left(slash);
            named.instance = name.mid(slash + 1);
        }
        return named;
    }
    return std::nullopt;
}

// Who names the default destination before the server does, in libcups' order: LPDEST, PRINTER
// (but not its traditional placeholder "lp"), the user's lpoptions, the system's lpoptions.
std::optional<NamedDefault> userNamedDefault() {
    const auto fromVariable = [](const char* variable) -> std::optional<NamedDefault> {
        const QByteArray value = qgetenv(variable);
        NamedDefault named{
            value, {}, QStringLiteral("by the %1 setting").arg(QLatin1String(variable))};
        if (const qsizetype slash = value.indexOf('/'); slash >= 0) {
            named.name = value.left(slash);
            named.instance = value.mid(slash + 1);
        }
        return named;
    };
    if (qEnvironmentVariableIsSet("LPDEST")) {
        return fromVariable("LPDEST");
    }
    if (qEnvironmentVariableIsSet("PRINTER") && qgetenv("PRINTER") != "lp") {
        return fromVariable("PRINTER");
    }
    const QString home = qEnvironmentVariable("HOME", QDir::homePath());
    if (auto named = defaultInOptionsFile(home + QStringLiteral("/.cups/lpoptions"),
                                          QStringLiteral("~/.cups/lpoptions"))) {
        return named;
    }
    const QString serverRoot = qEnvironmentVariable("CUPS_SERVERROOT", QStringLiteral("/etc/cups"));
    const QString system = serverRoot + QStringLiteral("/lpoptions");
    return defaultInOptionsFile(system, system);
}

// The print system's address as the user would look for it: a socket path, or host and port.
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

// One print: a connection of its own to the print system, whose every wait ends at the deadline.
class PrintSession {
public:
    PrintSession(const CupsLibrary& cups, Deadline& deadline)
        : cups_(cups), deadline_(deadline), address_(serverAddress(cups)) {}
    ~PrintSession() {
        if (http_ != nullptr) {
            close(http_);
        }
    }
    PrintSession(const PrintSession&) = delete;
    PrintSession& operator=(const PrintSession&) = delete;

    bool connect() {
        http_ = openConnection();
        return http_ != nullptr;
    }
    http_t* http() const { return http_; }
    const QString& address() const { return address_; }

    // Whether the last request lost the print system instead of getting its answer.
    bool lost() const { return deadline_.gaveUp() || cups_.httpError(http_) != 0; }

    // Why the print system gave no answer: silence until the deadline, or a connection that
    // broke off, in which case a second attempt tells whether anything still listens.
    PrintResult lostBeforeTheSheet(const QString& printer) {
        if (deadline_.gaveUp() || deadline_.passed()) {
            return noAnswer(printer);
        }
        if (http_t* again = openConnection()) {
            close(again);
            return failed(printer,
                          QStringLiteral("The sheet was not printed: the print system at %1 broke "
                                         "off the connection before it took the sheet.")
                              .arg(quoted(address_)));
        }
        return failed(printer, QStringLiteral("The sheet was not printed: the print system at %1 "
                                              "stopped running before it took the sheet.")
                                   .arg(quoted(address_)));
    }

    PrintResult notRunning() const {
        return failed(QString(), QStringLiteral("The sheet was not printed: the print system at "
                                                "%1 could not be reached; it is not running.")
                                     .arg(quoted(address_)));
    }

    PrintResult noAnswer(const QString& printer) const {
        return failed(printer, QStringLiteral("The sheet was not printed: the print system at %1 "
                                              "did not answer within %2 seconds.")
                                   .arg(quoted(address_))
                                   .arg(PrintDeadlineSeconds));
    }

    enum class JobFate { HoldsTheSheet, NoSheet, Unknown };

    // What became of a job whose answer was lost, asked on a connection of its own; a job that
    // never got the whole sheet is cancelled, since it would only wait in the queue.
    JobFate askAboutJob(cups_dest_t* dest, int jobId) {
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
                           ? JobFate::HoldsTheSheet
                           : JobFate::NoSheet;
            }
        }
        cups_.ippDelete(response);
        if (fate == JobFate::NoSheet) {
            cups_.cupsCancelDestJob(again, dest, jobId);
        }
        close(again);
        return fate;
    }

private:
    http_t* openConnection() {
        if (deadline_.passed()) {
            return nullptr;
        }
        http_t* http = cups_.httpConnect2(cups_.cupsServer(), cups_.ippPort(), nullptr, AF_UNSPEC,
                                          cups_.cupsEncryption(), 1,
                                          deadline_.remainingMilliseconds(), nullptr);
        if (http != nullptr) {
            cups_.httpSetTimeout(http, QuietSpellSeconds, &Deadline::keepWaiting, &deadline_);
            deadline_.watch(cups_, http);
        }
        return http;
    }

    void close(http_t* http) {
        deadline_.forget(http);
        cups_.httpClose(http);
    }

    const CupsLibrary& cups_;
    Deadline& deadline_;
    QString address_;
    http_t* http_ = nullptr;
};

enum class Presence { Known, Unknown, NoAnswer };

// Asks the server about a destination that the user named, on our own connection: libcups'
// lookup of a name that the server does not answer for goes on to search the network over a
// connection of its own, which no deadline of ours would bound.
Presence askAbout(const CupsLibrary& cups, PrintSession& session, const QByteArray& name) {
    ipp_t* request =
        requestAbout(cups, IPP_OP_GET_PRINTER_ATTRIBUTES, "printer-uri", "/printers/" + name);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                      "printer-name");
    ipp_t* response = cups.cupsDoRequest(session.http(), request, "/");
    const ipp_status_t status = cups.cupsLastError();
    cups.ippDelete(response);
    if (response == nullptr || session.lost()) {
        return Presence::NoAnswer;
    }
    return status <= IPP_STATUS_OK_EVENTS_COMPLETE ? Presence::Known : Presence::Unknown;
}

// The paper a print goes on, and the "media" the job names where the destination itself names
// no paper, so that the print system prints the page as it is instead of fitting it onto paper
// of its own choice. Where the destination names its paper, the page is on that paper already:
// naming it again would only risk a refusal (a printer whose A4 measures 209.9 x 297.04 mm turns
// "iso_a4_210x297mm" down).
struct SheetPaper {
    QPageSize size;
    QByteArray jobMedia;
};

// The media keyword of a paper that the locale gives.
QByteArray mediaOfPaper(const QPageSize& paper) {
    if (paper.isEquivalentTo(QPageSize(QPageSize::Letter))) {
        return "na_letter_8.5x11in";
    }
    if (paper.isEquivalentTo(QPageSize(QPageSize::A4))) {
        return "iso_a4_210x297mm";
    }
    const QSizeF mm = paper.size(QPageSize::Millimeter);
    return QStringLiteral("custom_%1x%2mm").arg(mm.width()).arg(mm.height()).toLatin1();
}

// The destination's own default paper as the print system reports it: a driverless printer's
// media-default, a PPD's default page size. (cupsGetDestMediaDefault is no help here: where the
// destination's options name no paper, it answers US Letter whatever the destination's default.)
std::optional<QPageSize> defaultPaperOf(const CupsLibrary& cups, http_t* http, cups_dest_t* dest,
                                        cups_dinfo_t* info) {
    ipp_attribute_t* media = cups.cupsFindDestDefault(http, dest, info, "media");
    const char* keyword = media != nullptr ? cups.ippGetString(media, 0, nullptr) : nullptr;
    if (keyword == nullptr) {
        return std::nullopt;
    }
    if (auto size = pageSizeForMedia(QString::fromUtf8(keyword))) {
        return size;
    }
    cups_size_t measured{};
    if (cups.cupsGetDestMediaByName(http, dest, info, keyword, CUPS_MEDIA_FLAGS_DEFAULT,
                                    &measured) != 0 &&
        measured.width > 0 && measured.length > 0) {
        // Hundredths of a millimetre.
        return QPageSize(QSizeF(measured.width / 100.0, measured.length / 100.0),
                         QPageSize::Millimeter);
    }
    return std::nullopt;
}

// The paper the destination prints on: the user's own choice for it (its options, lpoptions
// included), else the destination's default, and only where it names none, the locale's.
SheetPaper paperOf(const CupsLibrary& cups, http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
    bool userChose = false;
    for (const char* option : {"media", "PageSize"}) {
        if (const char* media = cups.cupsGetOption(option, dest->num_options, dest->options)) {
            if (auto size = pageSizeForMedia(QString::fromUtf8(media))) {
                return {*size, {}};
            }
            userChose = true;
        }
    }
    if (auto size = defaultPaperOf(cups, http, dest, info)) {
        return {*size, {}};
    }
    const QPageSize paper = localePaper();
    // A choice of the user's that names no paper known here goes with the job as it is.
    return {paper, userChose ? QByteArray() : mediaOfPaper(paper)};
}

// The options a job carries: the destination's own, as lp sends them, and the paper where they
// name none. Freed with the object.
class JobOptions {
public:
    JobOptions(const CupsLibrary& cups, const cups_dest_t& dest, const QByteArray& media)
        : cups_(cups) {
        for (int i = 0; i < dest.num_options; ++i) {
            count_ =
                cups_.cupsAddOption(dest.options[i].name, dest.options[i].value, count_, &options_);
        }
        if (!media.isEmpty()) {
            count_ = cups_.cupsAddOption("media", media.constData(), count_, &options_);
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

} // namespace

PrintResult printPages(const QString& jobTitle, const QString& printer, PrintPages& pages) {
    return printPages(CupsLibrary::shared(), jobTitle, printer, pages);
}

PrintResult printOnDefaultPrinter(const QString& jobTitle, QSizeF sourceSize,
                                  const std::function<void(QPainter&)>& paint) {
    return printOnDefaultPrinter(CupsLibrary::shared(), jobTitle, sourceSize, paint);
}

PrintResult printOnDefaultPrinter(const CupsLibrary& cups, const QString& jobTitle,
                                  QSizeF sourceSize, const std::function<void(QPainter&)>& paint) {
    SinglePage page(sourceSize, paint);
    return printPages(cups, jobTitle, QString(), page);
}

namespace {

PrintResult printOnDestination(const CupsLibrary& cups, Deadline& deadline, const QString& jobTitle,
                               const QString& chosen, PrintPages& pages) {
    if (!cups.isLoaded()) {
        return failed(QString(),
                      QStringLiteral("The sheet could not be printed: the print system's "
                                     "client library could not be loaded (%1).")
                          .arg(cups.loadError()));
    }

    // libcups keeps the server it first found per thread, and prints share one thread for the
    // program's life: each print looks for the server as it is set now.
    cups.cupsSetServer(nullptr);
    PrintSession session(cups, deadline);
    if (!session.connect()) {
        return deadline.passed() ? session.noAnswer(QString()) : session.notRunning();
    }

    // The destination the user chose, else the default as the user named it, so that a name
    // the server does not know is reported as the user's own.
    std::optional<NamedDefault> named;
    if (!chosen.isEmpty()) {
        named = NamedDefault{chosen.toUtf8(), {}, {}};
        if (const qsizetype slash = named->name.indexOf('/'); slash >= 0) {
            named->instance = named->name.mid(slash + 1);
            named->name.truncate(slash);
        }
    } else {
        named = userNamedDefault();
    }
    if (named) {
        const QString name = QString::fromUtf8(named->name);
        switch (askAbout(cups, session, named->name)) {
        case Presence::NoAnswer:
            return session.lostBeforeTheSheet(name);
        case Presence::Unknown:
        case Presence::Known:
            break;
        }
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
            return session.lostBeforeTheSheet(named ? QString::fromUtf8(named->name) : QString());
        }
        if (named && !chosen.isEmpty()) {
            return failed(chosen, QStringLiteral("The sheet was not printed: the printer %1 is "
                                                 "not known to the print system.")
                                      .arg(quoted(chosen)));
        }
        if (named) {
            const QString name = QString::fromUtf8(named->name);
            return failed(name, QStringLiteral("The sheet was not printed: the printer %1, named "
                                               "as the default %2, is not known to the print "
                                               "system.")
                                    .arg(quoted(name), named->namedBy));
        }
        if (cups.cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND) {
            return failed(
                QString(),
                QStringLiteral("The sheet was not printed: no default printer is set up."));
        }
        return failed(QString(),
                      QStringLiteral("The sheet was not printed: the print system at %1 "
                                     "could not name the default printer (%2).")
                          .arg(quoted(session.address()), detail(cups.cupsLastErrorString())));
    }
    const QString printer = QString::fromUtf8(dest->name);
    const auto refused = [&](const QString& reason) {
        return failed(printer, QStringLiteral("The printer %1 did not accept the sheet: %2.")
                                   .arg(quoted(printer), reason));
    };

    // What the destination is and how to reach it; for a printer found on the network but not
    // yet set up, this is also where the print system sets it up.
    const auto freeInfo = [&cups](cups_dinfo_t* info) {
        cups.cupsFreeDestInfo(info);
    };
    const std::unique_ptr<cups_dinfo_t, decltype(freeInfo)> info(
        cups.cupsCopyDestInfo(session.http(), dest.get()), freeInfo);
    if (!info) {
        return session.lost() ? session.lostBeforeTheSheet(printer)
                              : refused(detail(cups.cupsLastErrorString()));
    }

    const SheetPaper paper = paperOf(cups, session.http(), dest.get(), info.get());
    QByteArray pdf;
    {
        const Deadline::Pause drawing(deadline);
        pdf = renderPdfDocument(pages, sheetPageLayout(paper.size));
    }
    const QByteArray title = jobTitle.toUtf8();

    // The destination's options carry the user's own settings for it (lpoptions and the
    // instance), as lp sends them.
    const JobOptions options(cups, *dest, paper.jobMedia);
    int jobId = 0;
    cups.cupsCreateDestJob(session.http(), dest.get(), info.get(), &jobId, title.constData(),
                           options.count(), options.options());
    if (jobId <= 0) {
        return session.lost() ? session.lostBeforeTheSheet(printer)
                              : refused(detail(cups.cupsLastErrorString()));
    }

    bool sheetSent = false;
    if (cups.cupsStartDestDocument(session.http(), dest.get(), info.get(), jobId, title.constData(),
                                   CUPS_FORMAT_PDF, 0, nullptr, 1) == HTTP_STATUS_CONTINUE) {
        sheetSent = cups.cupsWriteRequestData(session.http(), pdf.constData(),
                                              size_t(pdf.size())) == HTTP_STATUS_CONTINUE;
    }
    // The answer is read also when the transfer broke off: it says why.
    const ipp_status_t status = cups.cupsFinishDestDocument(session.http(), dest.get(), info.get());
    if (session.lost()) {
        switch (session.askAboutJob(dest.get(), jobId)) {
        case PrintSession::JobFate::HoldsTheSheet:
            // The print system says so itself: the job has its sheet.
            break;
        case PrintSession::JobFate::NoSheet:
            return failed(printer, QStringLiteral("The sheet was not printed: the print system at "
                                                  "%1 broke off the connection while the sheet "
                                                  "was being sent to the printer %2.")
                                       .arg(quoted(session.address()), quoted(printer)));
        case PrintSession::JobFate::Unknown:
            if (!sheetSent) {
                return session.lostBeforeTheSheet(printer);
            }
            // The print system may well have the whole sheet and print it: a second print of
            // the user's would then print twice.
            return failed(printer,
                          QStringLiteral("The sheet was sent to the printer %1, but the print "
                                         "system never confirmed that it took it, so it may still "
                                         "print: look at the printer's queue before printing "
                                         "again.")
                              .arg(quoted(printer)));
        }
    } else if (status > IPP_STATUS_OK_EVENTS_COMPLETE || !sheetSent) {
        // Read before asking about the job, whose own request sets the last error anew.
        const QString reason = detail(cups.cupsLastErrorString());
        session.askAboutJob(dest.get(), jobId);
        return refused(reason);
    }
    PrintResult result;
    result.accepted = true;
    result.jobId = jobId;
    result.printer = printer;
    return result;
}

// The words of a message about one sheet, for a print of several.
QString forSheets(QString message) {
    message.replace(QLatin1String("The sheet was"), QLatin1String("The sheets were"));
    message.replace(QLatin1String("the sheet was"), QLatin1String("the sheets were"));
    message.replace(QLatin1String("The sheet could"), QLatin1String("The sheets could"));
    message.replace(QLatin1String("the sheet"), QLatin1String("the sheets"));
    message.replace(QLatin1String("that it took it, so it may"),
                    QLatin1String("that it took them, so they may"));
    return message;
}

} // namespace

PrintResult printPages(const CupsLibrary& cups, const QString& jobTitle, const QString& printer,
                       PrintPages& pages) {
    Deadline deadline{std::chrono::seconds(PrintDeadlineSeconds)};
    PrintResult result = printOnDestination(cups, deadline, jobTitle, printer, pages);
    if (pages.count() > 1) {
        result.message = forSheets(std::move(result.message));
    }
    return result;
}

PrinterList listPrinters() {
    return listPrinters(CupsLibrary::shared());
}

PrinterList listPrinters(const CupsLibrary& cups) {
    Deadline deadline{std::chrono::seconds(PrintDeadlineSeconds)};
    PrinterList list;
    if (!cups.isLoaded()) {
        list.failure = QStringLiteral("The printers could not be listed: the print system's "
                                      "client library could not be loaded (%1).")
                           .arg(cups.loadError());
        return list;
    }
    cups.cupsSetServer(nullptr);
    PrintSession session(cups, deadline);
    const auto noList = [&] {
        return deadline.gaveUp() || deadline.passed()
                   ? QStringLiteral("The printers could not be listed: the print system at %1 "
                                    "did not answer within %2 seconds.")
                         .arg(quoted(session.address()))
                         .arg(PrintDeadlineSeconds)
                   : QStringLiteral("The printers could not be listed: the print system at %1 "
                                    "could not be reached; it is not running.")
                         .arg(quoted(session.address()));
    };
    if (!session.connect()) {
        list.failure = noList();
        return list;
    }
    cups_dest_t* dests = nullptr;
    const int count = cups.cupsGetDests2(session.http(), &dests);
    for (int i = 0; i < count; ++i) {
        const cups_dest_t& dest = dests[i];
        PrinterChoice choice;
        choice.name = QString::fromUtf8(dest.name);
        if (dest.instance != nullptr) {
            choice.name += QLatin1Char('/') + QString::fromUtf8(dest.instance);
        }
        for (const char* option : {"printer-info", "printer-location"}) {
            const char* text = cups.cupsGetOption(option, dest.num_options, dest.options);
            if (text != nullptr && *text != '\0') {
                choice.description = QString::fromUtf8(text).simplified();
                break;
            }
        }
        choice.isDefault = dest.is_default != 0;
        list.printers.push_back(std::move(choice));
    }
    cups.cupsFreeDests(count, dests);
    if (count == 0 && session.lost()) {
        list.failure = noList();
    }
    return list;
}

QPageLayout sheetPageLayout(const QPageSize& paper) {
    return QPageLayout(
        paper, QPageLayout::Portrait,
        QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
        QPageLayout::Millimeter);
}

std::optional<QPageSize> pageSizeForMedia(const QString& media) {
    static const QRegularExpression selfDescribing(
        QStringLiteral("_(\\d+(?:\\.\\d+)?)x(\\d+(?:\\.\\d+)?)(mm|in)$"));
    for (const QString& part : media.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString keyword = part.trimmed();
        if (const QRegularExpressionMatch match = selfDescribing.match(keyword); match.hasMatch()) {
            const QSizeF size(match.captured(1).toDouble(), match.captured(2).toDouble());
            return QPageSize(size, match.captured(3) == QLatin1String("mm") ? QPageSize::Millimeter
                                                                            : QPageSize::Inch);
        }
        for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
            const auto pageSize = QPageSize::PageSizeId(id);
            if (QPageSize::key(pageSize).compare(keyword, Qt::CaseInsensitive) == 0) {
                return QPageSize(pageSize);
            }
        }
    }
    return std::nullopt;
}

} // namespace quillrun
