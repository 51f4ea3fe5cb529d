// What a sheet beyond the first costs in one print of many, in time and in bytes, beside what
// Qt's PDF writer alone takes for a page of the same content (1,127 boxes with a text each, the
// grid's level numbers and game cells): for N = 1, 10, 200 and 1,000 sheets.
//
//   sheets_bench [Google Benchmark options]
//   sheets_bench --peak-rss N     one print of N sheets as the print command runs it, then the
//                                 process's peak resident size in KiB on stdout
#include "sheet/randomsource.h"
#include "support/offscreen.h"
#include "ui/form1.h"
#include "ui/form1design.h"
#include "ui/labels/designfont.h"
#include "ui/printing/pageprinter.h"
#include "ui/printing/pdfpage.h"
#include "ui/printing/printcommand.h"
#include "ui/printing/printpages.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>

namespace {

using namespace quillrun;

const QPageLayout Layout = sheetPageLayout(QPageSize(QPageSize::A4));

void perSheetCounters(benchmark::State& state, qsizetype bytes) {
    state.counters["pdf_KiB"] = double(bytes) / 1024.0;
    state.counters["KiB_per_sheet"] = double(bytes) / 1024.0 / double(state.range(0));
    // Sheets a second, over the whole print: the time a sheet is its inverse.
    state.counters["sheets_per_s"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}

// Qt's PDF writer alone: N pages of the grid's 1,127 framed boxes with a text each, in the
// window's font, at the resolution and on the paper the program's pages take.
void BarePdfWriter(benchmark::State& state) {
    const QFont font = designFont(form1::WindowFontPixels, false);
    const QFont bold = designFont(form1::WindowFontPixels, true);
    const char* const texts[] = {"-10", "5", "B", "25", "-1", "P", "END", "15"};
    qsizetype bytes = 0;
    for (auto _ : state) {
        QByteArray pdf;
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setResolution(1200);
            writer.setPageLayout(Layout);
            QPainter painter(&writer);
            const qreal scale = writer.pageLayout().paintRectPixels(1200).width() / 746.0;
            for (int page = 0; page < state.range(0); ++page) {
                if (page > 0) {
                    writer.newPage();
                }
                painter.resetTransform();
                painter.scale(scale, scale);
                for (int row = 0; row < 49; ++row) {
                    for (int cell = 0; cell < 23; ++cell) {
                        const QRect box(8 + cell * 24 + (cell > 0 ? 96 : 0), 80 + row * 16,
                                        cell > 0 ? 25 : 41, 17);
                        painter.fillRect(box, Qt::black);
                        painter.fillRect(box.adjusted(1, 1, -1, -1),
                                         (row + cell + page) % 3 ? Qt::white : Qt::blue);
                        painter.setFont((row + cell) % 3 ? font : bold);
                        painter.drawText(box.topLeft() + QPoint(4, 13),
                                         QString::fromLatin1(texts[(row * 23 + cell + page) % 8]));
                    }
                }
            }
        }
        bytes = pdf.size();
    }
    perSheetCounters(state, bytes);
}

// The sheets as a print sends them: the print command's document of the main window, its pages
// recorded on this thread a few ahead of the print thread that draws them into the PDF.
void SheetsAsPrinted(benchmark::State& state) {
    ProgramRandomSource random;
    Form1 window(random);
    qsizetype bytes = 0;
    const PrintFunction print = [&](const QString&, const QString&, PrintPages& pages) {
        bytes = renderPdfDocument(pages, Layout).size();
        return PrintResult{true, 1, QStringLiteral("benchmark"), {}};
    };
    for (auto _ : state) {
        runPrintCommand(&window, print, QStringLiteral("benchmark"),
                        window.sheetDocument(int(state.range(0))),
                        PrintDestination::defaultPrinter(), {});
    }
    perSheetCounters(state, bytes);
}

// The same sheets as --save-pdf makes them: painted straight into the PDF on one thread.
void SheetsWithoutWindow(benchmark::State& state) {
    ProgramRandomSource random;
    const Form1 window(random);
    qsizetype bytes = 0;
    for (auto _ : state) {
        PageFeed pages(window.sheetDocument(int(state.range(0))));
        bytes = renderPdfDocument(pages, Layout).size();
    }
    perSheetCounters(state, bytes);
}

// N = 1, 10, 200 and 1,000 sheets, each timed on the clock: the print thread works beside.
#define QUILLRUN_SHEET_COUNTS                                                                      \
    Arg(1)->Arg(10)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()
BENCHMARK(BarePdfWriter)->QUILLRUN_SHEET_COUNTS;
BENCHMARK(SheetsAsPrinted)->QUILLRUN_SHEET_COUNTS;
BENCHMARK(SheetsWithoutWindow)->QUILLRUN_SHEET_COUNTS;

long peakResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

int peakRssProbe(int sheets) {
    ProgramRandomSource random;
    Form1 window(random);
    const PrintFunction print = [](const QString&, const QString&, PrintPages& pages) {
        benchmark::DoNotOptimize(renderPdfDocument(pages, Layout).size());
        return PrintResult{true, 1, QStringLiteral("probe"), {}};
    };
    runPrintCommand(&window, print, QStringLiteral("probe"), window.sheetDocument(sheets),
                    PrintDestination::defaultPrinter(), {});
    std::printf("%ld\n", peakResidentKiB());
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    return quillrun::test::runOffscreen(argc, argv, [&] {
        if (argc == 3 && std::strcmp(argv[1], "--peak-rss") == 0) {
            return peakRssProbe(std::atoi(argv[2]));
        }
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    });
}
