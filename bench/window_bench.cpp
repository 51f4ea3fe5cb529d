// The costs a user feels in the main window: "[ Generate New ]" with the full repaint that
// follows it, and one printed page rendered as vector PDF.
#include "sheet/randomsource.h"
#include "support/offscreen.h"
#include "ui/accessibility/accessibility.h"
#include "ui/form1.h"
#include "ui/printing/paper.h"
#include "ui/printing/printcommand.h"
#include "ui/printing/printerjob.h"
#include "ui/printing/sheetdocument.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QThread>
#include <benchmark/benchmark.h>

namespace {

using namespace quillrun;

// The repaint goes into an image of the backing store's format, through the same paint routine
// the window's paint event runs.
void GenerateAndRepaint(benchmark::State& state) {
    ProgramRandomSource random;
    Form1 window(random);
    QImage backingStore(window.clientSize(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        window.GenerateSheet();
        QPainter painter(&backingStore);
        window.paintSurface(painter, QRect(QPoint(), window.clientSize()));
    }
}
BENCHMARK(GenerateAndRepaint)->Unit(benchmark::kMillisecond);

// The same while a screen reader reads the whole sheet before each "[ Generate New ]", so that
// every row has its accessible interface, which the new sheet replaces. Qt's accessibility is
// on only with a reader or QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 on a desktop
// platform with an accessibility bus (bench/measure-accessibility.sh); the counter says whether
// it was. The reading is not timed.
void GenerateAndRepaintWithReader(benchmark::State& state) {
    ProgramRandomSource random;
    Form1 window(random);
    window.show();
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
    QAccessibleInterface* sheet = nullptr;
    for (int i = 0; i < root->childCount(); ++i) {
        if (root->child(i)->text(QAccessible::Name).startsWith(QLatin1String("Game form"))) {
            sheet = root->child(i);
        }
    }
    if (sheet == nullptr) {
        state.SkipWithError("the main window has no accessible sheet");
        return;
    }
    const auto readSheet = [sheet] {
        qsizetype read = 0;
        for (int i = 0; i < sheet->childCount(); ++i) {
            read += sheet->child(i)->text(QAccessible::Name).size();
        }
        benchmark::DoNotOptimize(read);
    };
    QImage backingStore(window.clientSize(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        state.PauseTiming();
        readSheet();
        state.ResumeTiming();
        window.GenerateSheet();
        QPainter painter(&backingStore);
        window.paintSurface(painter, QRect(QPoint(), window.clientSize()));
    }
    state.counters["accessibility_active"] = QAccessible::isActive() ? 1 : 0;
}
BENCHMARK(GenerateAndRepaintWithReader)->Unit(benchmark::kMillisecond);

void PrintPage(benchmark::State& state) {
    ProgramRandomSource random;
    Form1 window(random);
    const QPageLayout layout = sheetPageLayout(QPageSize(QPageSize::A4));
    const PrintRequest request = window.sheetRequest(1, PrintTarget::defaultPrinter());
    qsizetype bytes = 0;
    for (auto _ : state) {
        bytes = sheetDocument(request, layout).size();
    }
    state.counters["pdf_KiB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(PrintPage)->Unit(benchmark::kMillisecond);

// The print benchmarks run only against a print server, such as the private one of
// tests/support/with-cups.sh (see bench/measure-print.sh).
bool printServerGiven(benchmark::State& state) {
    if (qEnvironmentVariableIsEmpty("CUPS_SERVER")) {
        state.SkipWithError("needs CUPS_SERVER: run through bench/measure-print.sh");
        return false;
    }
    return true;
}

// The main window a print benchmark prints.
struct PrintedWindow {
    ProgramRandomSource random;
    Form1 window{random};
};

// One print as the user starts it: the page rendered and handed to the print system, which
// must answer that it took the job.
void PrintThroughCups(benchmark::State& state) {
    if (!printServerGiven(state)) {
        return;
    }
    const PrintedWindow printed;
    for (auto _ : state) {
        PrintControl control;
        const PrintResult result =
            printOnPrinter(printed.window.sheetRequest(1, PrintTarget::defaultPrinter()), control);
        if (!result.accepted) {
            state.SkipWithError(result.message().toUtf8().constData());
            return;
        }
    }
}
BENCHMARK(PrintThroughCups)->Unit(benchmark::kMillisecond)->Iterations(20);

// The same print as the print command runs it: the page drawn and the print system asked on
// the print thread while the window's thread goes on with its events. A refusal would open the
// failure box, so the print function hands the command a taken job and keeps the true answer for
// after.
void PrintCommandThroughCups(benchmark::State& state) {
    if (!printServerGiven(state)) {
        return;
    }
    PrintedWindow printed;
    Form1& window = printed.window;
    PrintResult answer;
    const PrintFunction print = [&](const PrintRequest& request, PrintControl& control) {
        answer = printOnPrinter(request, control);
        return PrintResult::taken(answer.jobId, answer.printer);
    };
    for (auto _ : state) {
        runPrintCommand(&window, print, window.sheetRequest(1, PrintTarget::defaultPrinter()), {});
        if (!answer.accepted) {
            state.SkipWithError(answer.message().toUtf8().constData());
            return;
        }
    }
}
BENCHMARK(PrintCommandThroughCups)->Unit(benchmark::kMillisecond)->Iterations(20);

// With QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, Qt's AT-SPI bridge turns accessibility on only once
// the accessibility bus has answered it, through the event loop, which the benchmarks never
// run: the answer is waited for here, for up to 5 s.
void awaitForcedAccessibility() {
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) {
        return;
    }
    QElapsedTimer waited;
    waited.start();
    while (!QAccessible::isActive() && waited.elapsed() < 5000) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    return quillrun::test::runOffscreen(argc, argv, [&] {
        quillrun::installAccessibility();
        awaitForcedAccessibility();
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    });
}
