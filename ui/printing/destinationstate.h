#pragma once

#include "ui/printing/printfailure.h"

#include <QByteArray>
#include <QStringList>

namespace quillrun {

class PrintSession;

// A destination's state as the print system gives it (Get-Printer-Attributes).
struct DestinationState {
    // printer-state as IPP numbers it (IPP_PSTATE_IDLE, _PROCESSING, _STOPPED); 0 when the print
    // system gave no answer.
    int state = 0;
    // printer-state-reasons, as given ("none", "media-empty-error", "paused", …).
    QStringList reasons;
    // printer-is-accepting-jobs.
    bool accepting = true;
    // How long the destination has been in its state, by the print system's clock; -1 when not
    // known.
    int secondsInState = -1;

    bool known() const { return state != 0; }
    // Why a job on the destination waits in its queue instead of printing. A stopped queue
    // holds its jobs until it is started again, whatever else it says; a reason counts where it
    // stops the printing (an "-error" or one without a suffix), never a warning or a report, but
    // for "offline-report", with which the print system says that the printer does not answer.
    // "connecting-to-device" is what every job says while the print system reaches its
    // printer: it counts only once the destination has been at it for ConnectingTooLongSeconds.
    QueueWait wait() const;

    static constexpr int ConnectingTooLongSeconds = 30;
};

// Asks the print system about the destination `name` on the session's own connection and under
// its deadline; unknown when the session is lost, the deadline has passed or no answer comes.
DestinationState askDestinationState(PrintSession& session, const QByteArray& name);

} // namespace quillrun
