#pragma once

#include "sheet/sheetseries.h"

#include <QPalette>
#include <QString>

namespace quillrun {

// The name of every print job the program sends.
inline constexpr const char* PrintJobTitle = "KESTOVAR Quillrun game form";

// Where a print goes: the print system's default printer, a printer it names, or a PDF file.
struct PrintTarget {
    enum class Kind { DefaultPrinter, Printer, PdfFile };
    Kind kind = Kind::DefaultPrinter;
    // The printer ("name" or "name/instance", as lp names one), or the file's path.
    QString name;

    static PrintTarget defaultPrinter() { return {}; }
    // An empty name means the default printer.
    static PrintTarget printer(QString name) {
        return name.isEmpty() ? PrintTarget{} : PrintTarget{Kind::Printer, std::move(name)};
    }
    static PrintTarget pdfFile(QString path) { return {Kind::PdfFile, std::move(path)}; }

    bool toFile() const { return kind == Kind::PdfFile; }
    // The printer as the print system is asked for it: empty for the default.
    QString printerName() const { return kind == Kind::Printer ? name : QString(); }
};

// What is to be printed: `sheets` sheets of a series from its first, one a page, in `copies`
// collated copies (sheets A and B in two copies print A B A B), as one job on a printer or as one
// PDF file. The window's print dialog and the command line fill it in, and one print path
// carries it out.
struct PrintRequest {
    // The most sheets, and the most copies, one print makes.
    static constexpr int MostSheets = 1000;
    static constexpr int MostCopies = 1000;

    SheetSeries series;
    int sheets = 1;
    int copies = 1;
    // Each page marked under its sheet with the sheet's set and number ("Set 7 · Sheet 12").
    bool numbered = false;
    // On both sides of the paper, where the printer can.
    bool twoSided = false;
    PrintTarget target;
    // The desktop colours the pages take theirs from: those of the window that prints.
    QPalette colours;

    // Whether the request can be printed as it stands: the counts within their limits.
    bool isValid() const {
        return sheets >= 1 && sheets <= MostSheets && copies >= 1 && copies <= MostCopies &&
               series.set() >= 1 && series.set() <= sheetset::MostSets && series.first() >= 1 &&
               series.first() - 1 + sheets <= sheetset::MostSets;
    }
    // How many pages it prints.
    int pages() const { return sheets * copies; }
};

} // namespace quillrun
