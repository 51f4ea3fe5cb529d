// Whether a job the print system took waits in its queue, read from the destination's state,
// and the sentence that says why.
#include "ui/printing/destinationstate.h"

#include <cups/ipp.h>
#include <gtest/gtest.h>

namespace quillrun {
namespace {

using Why = QueueWait::Why;

// The age defaults to 0 seconds, so a cause expected below in a row that gives no age must hold at
// once, not after a delay.
DestinationState destination(int state, const QStringList& reasons, int secondsInState = 0) {
    DestinationState d;
    d.state = state;
    d.reasons = reasons;
    d.secondsInState = secondsInState;
    return d;
}

// Each row gives a state to wait() and names the cause it must find. A stopped destination is
// Paused whatever its reasons. Otherwise the reasons decide, by weight and not by their place in
// the list: door-open-error, toner-empty and media-empty-error together give OutOfPaper, though
// the paper comes last.
TEST(QueueWaits, OnlyWhereTheStateHoldsTheJob) {
    constexpr int Idle = IPP_PSTATE_IDLE;
    constexpr int Busy = IPP_PSTATE_PROCESSING;
    constexpr int Stopped = IPP_PSTATE_STOPPED;
    // The limit itself already counts as too long: connecting for Long - 1 seconds gives None, for
    // Long seconds Unreachable. An age of -1, not known, must not pass for a long one.
    const int Long = DestinationState::ConnectingTooLongSeconds;
    const struct {
        const char* what;
        DestinationState state;
        Why why;
        // Filled only for a fault, and without the severity ending: media-jam-error is expected as
        // media-jam. The ending also matters to whether the job waits at all, as media-empty-error
        // holds it and media-empty-warning does not.
        const char* reason;
    } cases[] = {
        {"not known", DestinationState(), Why::None, ""},
        {"idle", destination(Idle, {QStringLiteral("none")}), Why::None, ""},
        {"printing", destination(Busy, {QStringLiteral("none")}), Why::None, ""},
        {"stopped", destination(Stopped, {QStringLiteral("paused")}), Why::Paused, ""},
        {"stopped, whatever else it says",
         destination(Stopped, {QStringLiteral("media-empty-error")}), Why::Paused, ""},
        {"offline", destination(Busy, {QStringLiteral("offline-report")}), Why::Unreachable, ""},
        {"connecting, just started",
         destination(Busy, {QStringLiteral("connecting-to-device")}, Long - 1), Why::None, ""},
        {"connecting for long", destination(Busy, {QStringLiteral("connecting-to-device")}, Long),
         Why::Unreachable, ""},
        {"connecting, age not known",
         destination(Busy, {QStringLiteral("connecting-to-device")}, -1), Why::None, ""},
        {"no paper", destination(Busy, {QStringLiteral("media-empty-error")}), Why::OutOfPaper, ""},
        {"paper asked for", destination(Busy, {QStringLiteral("media-needed")}), Why::OutOfPaper,
         ""},
        {"no toner", destination(Busy, {QStringLiteral("toner-empty")}), Why::OutOfMarker, ""},
        {"no ink", destination(Busy, {QStringLiteral("marker-supply-empty-error")}),
         Why::OutOfMarker, ""},
        {"toner low: a warning",
         destination(Idle, {QStringLiteral("toner-low-warning"), QStringLiteral("none")}),
         Why::None, ""},
        {"an empty tray as a warning", destination(Busy, {QStringLiteral("media-empty-warning")}),
         Why::None, ""},
        {"another fault", destination(Busy, {QStringLiteral("media-jam-error")}), Why::Fault,
         "media-jam"},
        {"a reason of the print system's own",
         destination(Busy, {QStringLiteral("cups-waiting-for-job-completed")}), Why::None, ""},
        {"the weightier first",
         destination(Busy, {QStringLiteral("door-open-error"), QStringLiteral("toner-empty"),
                            QStringLiteral("media-empty-error")}),
         Why::OutOfPaper, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QueueWait wait = c.state.wait();
        EXPECT_EQ(wait.why, c.why);
        // Compared in the rows without a fault too, where the reason has to stay empty.
        EXPECT_EQ(wait.reason, QString::fromUtf8(c.reason));
    }
}

TEST(QueueWaits, SaysWhyInOneSentenceNamingThePrinter) {
    // The name holds a %1 of its own. If the sentence took the name first and the reason by a
    // later arg() call, the reason would land inside the name, and the fault row would fail.
    const QString printer = QStringLiteral("Office %1");
    const struct {
        QueueWait wait;
        const char* says;
    } cases[] = {
        {{Why::Paused, {}},
         "The printer \u201cOffice %1\u201d is paused: the job waits in its queue until the "
         "printer is resumed."},
        {{Why::Unreachable, {}}, "cannot be reached"},
        {{Why::OutOfPaper, {}}, "is out of paper"},
        {{Why::OutOfMarker, {}}, "is out of toner or ink"},
        {{Why::Fault, QStringLiteral("media-jam")},
         "The printer \u201cOffice %1\u201d reports a fault (media-jam): the job waits"},
    };
    for (const auto& c : cases) {
        const QString said = describe(c.wait, printer);
        SCOPED_TRACE(said.toStdString());
        EXPECT_TRUE(said.contains(QString::fromUtf8(c.says)));
        // Some rows hold only a fragment from the middle of the sentence, so its end is checked
        // apart.
        EXPECT_TRUE(said.endsWith(QLatin1Char('.')));
    }
    EXPECT_TRUE(describe(QueueWait(), printer).isEmpty());
    PrintResult taken = PrintResult::taken(7, printer);
    EXPECT_TRUE(taken.note().isEmpty());
    // note() must follow waits as it stands at the call: the same result says nothing before this
    // line and the whole sentence after it.
    taken.waits.why = Why::Paused;
    EXPECT_EQ(taken.note(), describe(taken.waits, printer));
}

} // namespace
} // namespace quillrun
