// What a sheet costs in a print of many, in time and in bytes, beside what Qt's PDF writer alone
// takes for a page of the same shape drawn the plain way; and how much memory a print of many
// sheets holds, streamed to where it goes.
//
//   sheets_bench [Google Benchmark options]   prints of N = 1, 10, 200 and 1,000 sheets
//   sheets_bench --per-sheet                  a sheet beyond the first, and the bare writer's
//                                             page, in the same run, with their ratios
//   sheets_bench --peak-rss N window|pdf      one print of N sheets as the window's print command
//                                             runs it, or as --save-pdf writes it (into
//                                             /dev/null), then the peak resident size in KiB
#include "sheet/randomsource.h"
#include "support/offscreen.h"
#include "ui/form1.h"
#include "ui/form1design.h"
#include "ui/labels/designfont.h"
#include "ui/printing/paper.h"
#include "ui/printing/printcommand.h"
#include "ui/printing/printpath.h"
#include "ui/printing/sheetdocument.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using namespace quillrun;

const QPageLayout Layout = sheetPageLayout(QPageSize(QPageSize::A4));

// Counts what a document hands on, and keeps none of it.
DocumentStream countingStream(qint64& bytes) {
    return DocumentStream([&bytes](const char*, qint64 size) {
        bytes += size;
        return QString();
    });
}

// Qt's PDF writer alone, on the paper and at the resolution of the program's pages: N pages of
// two banner images and 49 rows of a level number and 22 boxed symbols, each box a drawRect and
// a drawText, a third of them filled in colour with bold white text; 1,127 texts a page. Nothing
// is prepared ahead.
qint64 barePdf(int pages, QIODevice& device) {
    const QFont font = designFont(form1::WindowFontPixels, false);
    const QFont bold = designFont(form1::WindowFontPixels, true);
    const QImage top(QStringLiteral(":/banners/top@2x.png"));
    const QImage bottom(QStringLiteral(":/banners/bottom@2x.png"));
    const char* const numbers[] = {"-10", "5", "25", "-1", "15", "1", "-25", "10"};
    const char* const specials[] = {"B", "P", "END", "T", "Z"};
    const QColor colours[] = {Qt::blue, QColor(255, 128, 0), Qt::red, QColor(0, 192, 0),
                              Qt::darkGray};
    QPdfWriter writer(&device);
    writer.setResolution(1200);
    writer.setPageLayout(Layout);
    QPainter painter(&writer);
    const qreal scale = writer.pageLayout().paintRectPixels(1200).width() / 746.0;
    for (int page = 0; page < pages; ++page) {
        if (page > 0) {
            writer.newPage();
        }
        painter.resetTransform();
        painter.scale(scale, scale);
        painter.drawImage(QRect(8, 8, 729, 50), top);
        painter.drawImage(QRect(8, 928, 729, 50), bottom);
        for (int row = 0; row < 49; ++row) {
            for (int cell = 0; cell < 23; ++cell) {
                const QRect box(8 + cell * 24 + (cell > 0 ? 96 : 0), 80 + row * 16,
                                cell > 0 ? 25 : 41, 17);
                const int n = row * 23 + cell + page;
                const bool special = cell > 0 && n % 3 == 0;
                painter.setPen(Qt::black);
                painter.setBrush(special ? colours[n % 5] : QColor(Qt::white));
                painter.drawRect(box);
                painter.setFont(special ? bold : font);
                painter.setPen(special ? QColor(Qt::white) : QColor(Qt::black));
                painter.drawText(box, Qt::AlignCenter,
                                 cell == 0 ? QString::number(48 - row)
                                 : special ? QString::fromLatin1(specials[n % 5])
                                           : QString::fromLatin1(numbers[n % 8]));
            }
        }
    }
    painter.end();
    return device.pos();
}

// The program's own document of N sheets, handed on as it is written.
qint64 sheetsPdf(int sheets) {
    PrintRequest request;
    request.sheets = sheets;
    qint64 bytes = 0;
    DocumentStream stream = countingStream(bytes);
    PrintControl control;
    writeSheetDocument(request, Layout, stream, control);
    return bytes;
}

// A device that counts what is written and keeps none of it.
class NullDevice final : public QIODevice {
public:
    NullDevice() { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override { return size; }
};

void perSheetCounters(benchmark::State& state, qint64 bytes) {
    state.counters["pdf_KiB"] = double(bytes) / 1024.0;
    state.counters["KiB_per_sheet"] = double(bytes) / 1024.0 / double(state.range(0));
    // Sheets a second, over the whole print: the time a sheet is its inverse.
    state.counters["sheets_per_s"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}

void BarePdfWriter(benchmark::State& state) {
    qint64 bytes = 0;
    for (auto _ : state) {
        NullDevice device;
        bytes = barePdf(int(state.range(0)), device);
    }
    perSheetCounters(state, bytes);
}

// The sheets as --save-pdf makes them: drawn from the design, streamed as they are drawn.
void SheetDocument(benchmark::State& state) {
    qint64 bytes = 0;
    for (auto _ : state) {
        bytes = sheetsPdf(int(state.range(0)));
    }
    perSheetCounters(state, bytes);
}

// The sheets as the window's print command sends them: drawn on the print thread while the
// window's thread goes on with its events, streamed into where the print system would take them.
void SheetsAsPrinted(benchmark::State& state) {
    ProgramRandomSource random;
    Form1 window(random);
    qint64 bytes = 0;
    const PrintFunction print = [&](const PrintRequest& request, PrintControl& control) {
        bytes = 0;
        DocumentStream stream = countingStream(bytes);
        writeSheetDocument(request, Layout, stream, control);
        return PrintResult::taken(1, QStringLiteral("benchmark"));
    };
    for (auto _ : state) {
        runPrintCommand(&window, print,
                        window.sheetRequest(int(state.range(0)), PrintTarget::defaultPrinter()),
                        {});
    }
    perSheetCounters(state, bytes);
}

#define QUILLRUN_SHEET_COUNTS                                                                      \
    Arg(1)->Arg(10)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()
BENCHMARK(BarePdfWriter)->QUILLRUN_SHEET_COUNTS;
BENCHMARK(SheetDocument)->QUILLRUN_SHEET_COUNTS;
BENCHMARK(SheetsAsPrinted)->QUILLRUN_SHEET_COUNTS;

// A sheet beyond the first, and the bare writer's page beyond the first: each the difference of
// a document of 201 pages and one of 1, the two writers taking turns, the median of the rounds.
int perSheet() {
    constexpr int Rounds = 7;
    constexpr int Pages = 201;
    struct Figure {
        std::vector<double> ms;
        std::vector<double> bytes;
    };
    Figure bare;
    Figure sheets;
    const auto timed = [](const std::function<qint64(int)>& write, Figure& figure) {
        QElapsedTimer clock;
        clock.start();
        const qint64 one = write(1);
        const qint64 oneNs = clock.nsecsElapsed();
        clock.restart();
        const qint64 many = write(Pages);
        const qint64 manyNs = clock.nsecsElapsed();
        figure.ms.push_back(double(manyNs - oneNs) / 1e6 / (Pages - 1));
        figure.bytes.push_back(double(many - one) / (Pages - 1));
    };
    for (int round = 0; round < Rounds; ++round) {
        timed(
            [](int pages) {
                NullDevice device;
                return barePdf(pages, device);
            },
            bare);
        timed(sheetsPdf, sheets);
    }
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    const double bareMs = median(bare.ms);
    const double bareBytes = median(bare.bytes);
    const double sheetMs = median(sheets.ms);
    const double sheetBytes = median(sheets.bytes);
    std::printf("a page beyond the first (median of %d rounds of 1 and %d pages, in turn):\n",
                Rounds, Pages);
    std::printf("  bare PDF writer  %6.2f ms  %6.1f KB\n", bareMs, bareBytes / 1000);
    std::printf("  sheet            %6.2f ms  %6.1f KB\n", sheetMs, sheetBytes / 1000);
    std::printf("  sheet / bare     %6.2fx     %6.2fx\n", sheetMs / bareMs, sheetBytes / bareBytes);
    return 0;
}

// A figure of /proc/self/status in KiB: VmHWM the peak resident size, VmRSS the resident size.
long statusKiB(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray name = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(name)) {
            return line.mid(name.size()).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

int peakRssProbe(int sheets, const char* how) {
    if (std::strcmp(how, "pdf") == 0) {
        PrintRequest request;
        request.sheets = sheets;
        request.target = PrintTarget::pdfFile(QStringLiteral("/dev/null"));
        PrintControl control;
        if (!carryOut(request, control).accepted) {
            return 1;
        }
    } else {
        ProgramRandomSource random;
        Form1 window(random);
        window.setPrintFunction([](const PrintRequest& request, PrintControl& control) {
            qint64 bytes = 0;
            DocumentStream stream = countingStream(bytes);
            writeSheetDocument(request, Layout, stream, control);
            return PrintResult::taken(1, QStringLiteral("probe"));
        });
        // What the window holds after a print of one sheet, and after the print of many: the
        // print gives back what it took.
        window.print(window.sheetRequest(1, PrintTarget::defaultPrinter()));
        const long before = statusKiB("VmRSS");
        window.print(window.sheetRequest(sheets, PrintTarget::defaultPrinter()));
        std::fprintf(stderr, "resident before the print %ld KiB, after it %ld KiB\n", before,
                     statusKiB("VmRSS"));
    }
    std::printf("%ld\n", statusKiB("VmHWM"));
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    return quillrun::test::runOffscreen(argc, argv, [&] {
        if (argc == 2 && std::strcmp(argv[1], "--per-sheet") == 0) {
            return perSheet();
        }
        if (argc == 4 && std::strcmp(argv[1], "--peak-rss") == 0) {
            return peakRssProbe(std::atoi(argv[2]), argv[3]);
        }
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    });
}
