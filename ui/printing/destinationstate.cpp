/*
 * Asks the print system how a destination is doing and turns the answer into the one thing that
 * holds its jobs up, worded for the user. askDestinationState() fills a DestinationState from an
 * IPP response, wait() weighs its state and reasons into a QueueWait, and describe() makes a
 * translated sentence of that. Without a usable answer the state stays 0, which known() reports,
 * and wait() then finds nothing to wait for.
 */
#include "ui/printing/destinationstate.h"

#include "ui/printing/cupslibrary.h"
#include "ui/printing/deadline.h"
#include "ui/printing/printsession.h"

#include <QCoreApplication>
#include <array>

namespace quillrun {

namespace {

// A reason's keyword and its severity suffix, apart.
struct Reason {
    // The keyword without its suffix: "media-empty-error" becomes "media-empty" and "-error",
    // while "none" stays whole with an empty suffix.
    QString keyword;
    QString suffix;
};

Reason split(const QString& reason) {
    for (const char* suffix : {"-error", "-warning", "-report"}) {
        const QLatin1String end(suffix);
        if (reason.endsWith(end)) {
            return {reason.chopped(end.size()), end};
        }
    }
    return {reason, QString()};
}

QString quoted(const QString& name) {
    // The quotation marks are part of the translated text, so each language can use its own.
    return QCoreApplication::translate("QueueWait", "“%1”").arg(name);
}

} // namespace

QueueWait DestinationState::wait() const {
    using Why = QueueWait::Why;
    // A stopped queue is decided before the reasons are looked at, so an empty tray on a paused
    // printer is still reported as paused.
    if (state == IPP_PSTATE_STOPPED) {
        return {Why::Paused, QString()};
    }
    // The first of the reasons in this order of weight: what the user must do first.
    bool unreachable = false;
    // The loop only collects findings and the checks after it choose, so the order in which the
    // server lists its reasons does not matter: "toner-empty-error" followed by
    // "media-empty-error" gives out of paper.
    bool noPaper = false;
    bool noMarker = false;
    QString fault;
    for (const QString& given : reasons) {
        const Reason reason = split(given);
        // This test must stay ahead of the severity filter below, which would drop
        // "offline-report" with the other reports.
        if (reason.keyword == QLatin1String("offline")) {
            unreachable = true;
            continue;
        }
        if (reason.suffix == QLatin1String("-warning") ||
            reason.suffix == QLatin1String("-report") || reason.keyword == QLatin1String("none")) {
            continue;
        }
        if (reason.keyword == QLatin1String("connecting-to-device")) {
            // An unknown duration is -1 and so never reaches the limit. At 29 seconds the reason
            // is ignored, at 30 it counts.
            unreachable = unreachable || (state == IPP_PSTATE_PROCESSING &&
                                          secondsInState >= ConnectingTooLongSeconds);
        } else if (reason.keyword == QLatin1String("media-empty") ||
                   reason.keyword == QLatin1String("media-needed")) {
            noPaper = true;
        } else if (reason.keyword == QLatin1String("toner-empty") ||
                   reason.keyword == QLatin1String("marker-supply-empty")) {
            // Only the first unrecognised "-error" keyword is kept as the fault. An unrecognised
            // keyword without a suffix is passed over.
            noMarker = true;
        } else if (reason.suffix == QLatin1String("-error") && fault.isEmpty()) {
            fault = reason.keyword;
        }
    }
    if (unreachable) {
        return {Why::Unreachable, QString()};
    }
    if (noPaper) {
        return {Why::OutOfPaper, QString()};
    }
    if (noMarker) {
        return {Why::OutOfMarker, QString()};
    }
    if (!fault.isEmpty()) {
        return {Why::Fault, fault};
    }
    return {};
}

DestinationState askDestinationState(PrintSession& session, const QByteArray& name) {
    DestinationState known;
    // Asking on a lost connection or after the deadline could only add to the wait, so the unknown
    // state is returned at once.
    if (session.lost() || session.deadline().passed()) {
        return known;
    }
    const CupsLibrary& cups = session.cups();
    char uri[HTTP_MAX_URI];
    // The URI only identifies the printer inside the request; the request itself travels over the
    // session's connection. The coding flag escapes characters in the name that a URI cannot hold.
    cups.httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                          cups.ippPort(), "/printers/%s", name.constData());
    ipp_t* request = cups.ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                      cups.cupsUser());
    static constexpr std::array<const char*, 5> asked = {
        "printer-state", "printer-state-reasons", "printer-is-accepting-jobs",
        "printer-state-change-time", "printer-up-time"};
    cups.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                       int(asked.size()), nullptr, asked.data());
    // cupsDoRequest() frees the request whether or not it succeeds, so only the response is left
    // to delete here.
    ipp_t* response = cups.cupsDoRequest(session.http(), request, "/");
    // The successful IPP status codes end at this constant. A response on a connection that was
    // lost meanwhile is not read, even if part of it arrived.
    if (response != nullptr && !session.lost() &&
        cups.cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE) {
        // Each attribute is looked up on its own, and a missing one leaves its default: accepting
        // stays true and secondsInState stays -1.
        if (ipp_attribute_t* state =
                cups.ippFindAttribute(response, "printer-state", IPP_TAG_ENUM)) {
            known.state = cups.ippGetInteger(state, 0);
        }
        if (ipp_attribute_t* reasons =
                cups.ippFindAttribute(response, "printer-state-reasons", IPP_TAG_KEYWORD)) {
            for (int i = 0; i < cups.ippGetCount(reasons); ++i) {
                known.reasons << QString::fromUtf8(cups.ippGetString(reasons, i, nullptr));
            }
        }
        if (ipp_attribute_t* accepting =
                cups.ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN)) {
            known.accepting = cups.ippGetBoolean(accepting, 0) != 0;
        }
        ipp_attribute_t* since =
            cups.ippFindAttribute(response, "printer-state-change-time", IPP_TAG_INTEGER);
        ipp_attribute_t* now = cups.ippFindAttribute(response, "printer-up-time", IPP_TAG_INTEGER);
        if (since != nullptr && now != nullptr) {
            // Both values count seconds on the print system's clock, so their difference needs no
            // local time: up 5030 with a change at 5000 means 30 seconds in this state.
            known.secondsInState = cups.ippGetInteger(now, 0) - cups.ippGetInteger(since, 0);
        }
    }
    // The strings were copied by fromUtf8(), so the result does not depend on the response.
    // ippDelete() accepts null, which covers a request without a response.
    cups.ippDelete(response);
    return known;
}

// Gives an empty string when nothing holds the job up, so a caller can test the text itself.
QString describe(const QueueWait& wait, const QString& printer) {
    using Why = QueueWait::Why;
    const QString name = quoted(printer);
    switch (wait.why) {
    case Why::None:
        return {};
    case Why::Paused:
        return QCoreApplication::translate("QueueWait",
                                           "The printer %1 is paused: the job waits in its queue "
                                           "until the printer is resumed.")
            .arg(name);
    case Why::Unreachable:
        return QCoreApplication::translate("QueueWait",
                                           "The printer %1 cannot be reached: the job waits in "
                                           "its queue until the print system reaches it.")
            .arg(name);
    case Why::OutOfPaper:
        return QCoreApplication::translate("QueueWait",
                                           "The printer %1 is out of paper: the job waits in its "
                                           "queue until paper is loaded.")
            .arg(name);
    case Why::OutOfMarker:
        return QCoreApplication::translate("QueueWait",
                                           "The printer %1 is out of toner or ink: the job waits "
                                           "in its queue until it is replaced.")
            .arg(name);
    // Both values go into a single arg() call, so a "%2" inside a printer's name is not taken for
    // the place of the reason. The reason is the bare IPP keyword, untranslated.
    case Why::Fault:
        return QCoreApplication::translate("QueueWait",
                                           "The printer %1 reports a fault (%2): the job waits in "
                                           "its queue until it is cleared.")
            .arg(name, wait.reason);
    }
    return {};
}

} // namespace quillrun
