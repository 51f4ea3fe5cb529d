#include "ui/printing/pageprinter.h"

#include "ui/printing/cupslibrary.h"
#include "ui/printing/pdfpage.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QRegularExpression>
#include <memory>

namespace quillrun {

namespace {

// Clear of the unprintable edge of common office printers (4 to 6 mm), with some room.
constexpr qreal MarginMillimetres = 10;
// A print holds the window until the print system answers, so a server that stops answering
// must not hold it for longer than this.
constexpr int ConnectMilliseconds = 5000;
constexpr double AnswerSeconds = 10;

QString quoted(const char* name) {
    return QStringLiteral("\u201c%1\u201d").arg(QString::fromUtf8(name));
}

// libcups' texts end with a full stop or not; ours always do, once.
QString detail(const char* text) {
    QString detail = QString::fromUtf8(text != nullptr ? text : "").trimmed();
    while (detail.endsWith(QLatin1Char('.'))) {
        detail.chop(1);
    }
    return detail.isEmpty() ? QStringLiteral("no reason given") : detail;
}

PrintResult refused(const char* printer, QString message) {
    PrintResult result;
    result.printer = QString::fromUtf8(printer != nullptr ? printer : "");
    result.message = std::move(message);
    return result;
}

int giveUpWaiting(http_t*, void*) {
    return 0;
}

// Names the print system's own reason for a failed lookup of the default destination.
PrintResult noDestination(const CupsLibrary& cups, http_t* http) {
    const ipp_status_t status = cups.cupsLastError();
    const QString reason = detail(cups.cupsLastErrorString());
    // A default named by the user (LPDEST, PRINTER, lpoptions) that the server does not know.
    if (const char* name = cups.cupsGetDefault2(http); name != nullptr) {
        return refused(name, QStringLiteral("The sheet could not be printed: the default printer "
                                            "%1 is not known to the print system (%2).")
                                 .arg(quoted(name), reason));
    }
    if (status == IPP_STATUS_ERROR_NOT_FOUND) {
        return refused(
            nullptr,
            QStringLiteral("The sheet could not be printed: no default printer is set up."));
    }
    return refused(nullptr,
                   QStringLiteral("The print system could not be reached: %1.").arg(reason));
}

// The destination's default paper, as the user or the server set it; portrait.
QPageLayout pageLayoutOf(const CupsLibrary& cups, const cups_dest_t& dest) {
    const char* media = cups.cupsGetOption("media", dest.num_options, dest.options);
    if (media == nullptr) {
        media = cups.cupsGetOption("PageSize", dest.num_options, dest.options);
    }
    return QPageLayout(
        pageSizeForMedia(QString::fromUtf8(media != nullptr ? media : "")), QPageLayout::Portrait,
        QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
        QPageLayout::Millimeter);
}

// Sends the page in one Print-Job request; the job's id, or 0 when the print system refused it.
// (cupsCreateJob would first fetch every attribute of the destination, which costs more than
// all the rest of a print.)
int submitPdf(const CupsLibrary& cups, http_t* http, const cups_dest_t& dest,
              const QByteArray& title, const QByteArray& pdf) {
    char uri[HTTP_MAX_URI];
    cups.httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                          cups.ippPort(), "/printers/%s", dest.name);
    const QByteArray resource = QByteArrayLiteral("/printers/") + dest.name;
    const auto deleteMessage = [&cups](ipp_t* message) {
        cups.ippDelete(message);
    };
    using Message = std::unique_ptr<ipp_t, decltype(deleteMessage)>;

    const Message request(cups.ippNewRequest(IPP_OP_PRINT_JOB), deleteMessage);
    cups.ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    cups.ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name",
                      nullptr, cups.cupsUser());
    cups.ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr,
                      title.constData());
    cups.ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format",
                      nullptr, CUPS_FORMAT_PDF);
    // The destination's options carry the user's own settings for it (lpoptions), as lp uses them.
    cups.cupsEncodeOptions2(request.get(), dest.num_options, dest.options, IPP_TAG_OPERATION);
    cups.cupsEncodeOptions2(request.get(), dest.num_options, dest.options, IPP_TAG_JOB);

    if (cups.cupsSendRequest(http, request.get(), resource.constData(), CUPS_LENGTH_VARIABLE) !=
        HTTP_STATUS_CONTINUE) {
        return 0;
    }
    // The answer is read also when the transfer broke off: it says why.
    cups.cupsWriteRequestData(http, pdf.constData(), size_t(pdf.size()));
    const Message response(cups.cupsGetResponse(http, resource.constData()), deleteMessage);
    ipp_attribute_t* id = cups.ippFindAttribute(response.get(), "job-id", IPP_TAG_INTEGER);
    if (id == nullptr || cups.cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
        return 0;
    }
    return cups.ippGetInteger(id, 0);
}

} // namespace

PrintResult printOnDefaultPrinter(const QString& jobTitle, QSizeF sourceSize,
                                  const std::function<void(QPainter&)>& paint) {
    return printOnDefaultPrinter(CupsLibrary::shared(), jobTitle, sourceSize, paint);
}

PrintResult printOnDefaultPrinter(const CupsLibrary& cups, const QString& jobTitle,
                                  QSizeF sourceSize, const std::function<void(QPainter&)>& paint) {
    if (!cups.isLoaded()) {
        return refused(nullptr, QStringLiteral("The sheet could not be printed: the print system's "
                                               "client library could not be loaded (%1).")
                                    .arg(cups.loadError()));
    }

    // A connection of our own rather than libcups' shared one, for the bounded waits.
    const char* server = cups.cupsServer();
    const auto closeConnection = [&cups](http_t* http) {
        cups.httpClose(http);
    };
    const std::unique_ptr<http_t, decltype(closeConnection)> http(
        cups.httpConnect2(server, cups.ippPort(), nullptr, AF_UNSPEC, cups.cupsEncryption(), 1,
                          ConnectMilliseconds, nullptr),
        closeConnection);
    if (!http) {
        // libcups' own reason here is often a stale one ("Host is down" for a missing socket).
        return refused(nullptr, QStringLiteral("The print system could not be reached at %1: it "
                                               "is not running or does not take connections.")
                                    .arg(quoted(server)));
    }
    cups.httpSetTimeout(http.get(), AnswerSeconds, giveUpWaiting, nullptr);

    const auto freeDest = [&cups](cups_dest_t* dest) {
        cups.cupsFreeDests(1, dest);
    };
    const std::unique_ptr<cups_dest_t, decltype(freeDest)> dest(
        cups.cupsGetNamedDest(http.get(), nullptr, nullptr), freeDest);
    if (!dest) {
        return noDestination(cups, http.get());
    }
    const char* printer = dest->name;

    const QByteArray pdf = renderPdfPage(sourceSize, paint, pageLayoutOf(cups, *dest));
    const int jobId = submitPdf(cups, http.get(), *dest, jobTitle.toUtf8(), pdf);
    if (jobId <= 0) {
        return refused(printer, QStringLiteral("The printer %1 did not accept the sheet: %2.")
                                    .arg(quoted(printer), detail(cups.cupsLastErrorString())));
    }

    PrintResult result;
    result.accepted = true;
    result.jobId = jobId;
    result.printer = QString::fromUtf8(printer);
    return result;
}

QPageSize pageSizeForMedia(const QString& media) {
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
    return QPageSize(QPageSize::A4);
}

} // namespace quillrun
