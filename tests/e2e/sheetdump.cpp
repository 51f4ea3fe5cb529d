// sheetdump: what the end-to-end tests compare the running program against, read from the
// program's own sheet library and window designs so that no test keeps a copy of them.
//
//   sheetdump sheet N       the N-th sheet (1 for the first) of a fresh program random stream:
//                           one line per level row from level 48 down, the 22 game captions
//                           separated by tabs
//   sheetdump caption NAME  a caption of the designs: DesignCaption, CreditsCaption,
//                           PrintingCaption (the main window's) or SplashCaption
//   sheetdump symbols       every symbol once: its caption and its cell background as RRGGBB
//   sheetdump cells         every game cell: ROW COLUMN X Y WIDTH HEIGHT, its box in client
//                           pixels of the main window (row 0 is level 48)
//   sheetdump levels        every level number box: ROW X Y WIDTH HEIGHT
//   sheetdump counts        every count box: ROW SIDE X Y WIDTH HEIGHT, SIDE left or right
//   sheetdump footer        every footer box, left to right: X, Y, WIDTH, HEIGHT and its
//                           caption as the sheet holds it, separated by tabs
#include "sheet/sheetgrid.h"
#include "sheet/symboltable.h"
#include "support/gamecaptions.h"
#include "ui/form1design.h"
#include "ui/form2design.h"
#include "ui/labels/twips.h"

#include <charconv>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>

namespace {

using quillrun::SheetGrid;

constexpr const char* Usage =
    "usage: sheetdump sheet N | caption NAME | symbols | cells | levels | counts | footer\n";

int usage() {
    std::fputs(Usage, stderr);
    return 2;
}

int finish(const std::string& out) {
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

std::string box(QRect rect) {
    return std::to_string(rect.x()) + ' ' + std::to_string(rect.y()) + ' ' +
           std::to_string(rect.width()) + ' ' + std::to_string(rect.height());
}

QRect elementBox(int index) {
    const auto design = quillrun::form1::gridElement(index);
    return quillrun::boxFromTwips(design.left, design.top, design.width, design.height);
}

int dumpSheet(std::string_view arg) {
    int sheet = 0;
    const auto [end, error] = std::from_chars(arg.data(), arg.data() + arg.size(), sheet);
    if (error != std::errc() || end != arg.data() + arg.size() || sheet < 1) {
        std::fputs("sheetdump sheet N: N must be a whole number of at least 1\n", stderr);
        return 2;
    }
    const SheetGrid grid = quillrun::test::nthSheet(sheet);
    std::string out;
    for (int row = 0; row < SheetGrid::LevelRows; ++row) {
        for (int column = 0; column < SheetGrid::GameColumns; ++column) {
            if (column > 0) {
                out += '\t';
            }
            out += grid.element(SheetGrid::gameCellIndex(row, column)).caption;
        }
        out += '\n';
    }
    return finish(out);
}

int dumpCaption(std::string_view name) {
    const struct {
        std::string_view name;
        const char* text;
    } captions[] = {
        {"DesignCaption", quillrun::form1::DesignCaption},
        {"CreditsCaption", quillrun::form1::CreditsCaption},
        {"PrintingCaption", quillrun::form1::PrintingCaption},
        {"SplashCaption", quillrun::form2::Caption},
    };
    for (const auto& caption : captions) {
        if (caption.name == name) {
            return finish(std::string(caption.text) + '\n');
        }
    }
    std::fprintf(stderr, "sheetdump caption: no caption named %.*s\n",
                 static_cast<int>(name.size()), name.data());
    return 2;
}

int dumpSymbols() {
    std::set<std::string_view> seen;
    std::string out;
    for (const auto& row : quillrun::SymbolTable::rows()) {
        if (!seen.insert(row.caption).second) {
            continue;
        }
        // A desktop colour would depend on the theme the program runs under.
        if (row.background.isSystem()) {
            std::fprintf(stderr, "sheetdump symbols: %.*s has a desktop colour as background\n",
                         static_cast<int>(row.caption.size()), row.caption.data());
            return 1;
        }
        char rgb[8];
        std::snprintf(rgb, sizeof rgb, "%02X%02X%02X", row.background.red(), row.background.green(),
                      row.background.blue());
        out.append(row.caption).append("\t").append(rgb).append("\n");
    }
    return finish(out);
}

int dumpCells() {
    std::string out;
    for (int row = 0; row < SheetGrid::LevelRows; ++row) {
        for (int column = 0; column < SheetGrid::GameColumns; ++column) {
            out += std::to_string(row) + ' ' + std::to_string(column) + ' ' +
                   box(elementBox(SheetGrid::gameCellIndex(row, column))) + '\n';
        }
    }
    return finish(out);
}

int dumpLevels() {
    // A level row's number box is at its offset 0.
    std::string out;
    for (int row = 0; row < SheetGrid::LevelRows; ++row) {
        out += std::to_string(row) + ' ' + box(elementBox(SheetGrid::indexAt(row, 0))) + '\n';
    }
    return finish(out);
}

int dumpCounts() {
    std::string out;
    for (int index = 0; index < SheetGrid::IndexCount; ++index) {
        const SheetGrid::Kind kind = SheetGrid::kindOf(index);
        if (kind == SheetGrid::Kind::LeftCount || kind == SheetGrid::Kind::RightCount) {
            out += std::to_string(SheetGrid::rowOf(index)) +
                   (kind == SheetGrid::Kind::LeftCount ? " left " : " right ") +
                   box(elementBox(index)) + '\n';
        }
    }
    return finish(out);
}

int dumpFooter() {
    const SheetGrid grid;
    std::string out;
    for (int index = SheetGrid::FooterFirstIndex; index < SheetGrid::IndexCount; ++index) {
        const QRect rect = elementBox(index);
        for (const int value : {rect.x(), rect.y(), rect.width(), rect.height()}) {
            out += std::to_string(value) + '\t';
        }
        out.append(grid.element(index).caption).append("\n");
    }
    return finish(out);
}

} // namespace

int main(int argc, char* argv[]) {
    const std::string_view command = argc >= 2 ? argv[1] : "";
    if (command == "sheet" && argc == 3) {
        return dumpSheet(argv[2]);
    }
    if (command == "caption" && argc == 3) {
        return dumpCaption(argv[2]);
    }
    if (argc == 2 && command == "symbols") {
        return dumpSymbols();
    }
    if (argc == 2 && command == "cells") {
        return dumpCells();
    }
    if (argc == 2 && command == "levels") {
        return dumpLevels();
    }
    if (argc == 2 && command == "counts") {
        return dumpCounts();
    }
    if (argc == 2 && command == "footer") {
        return dumpFooter();
    }
    return usage();
}
