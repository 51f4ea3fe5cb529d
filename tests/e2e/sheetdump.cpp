// sheetdump N: prints the N-th sheet (1 for the first) that a fresh program random stream makes,
// one line per level row from level 48 down, the 22 game captions separated by tabs. The
// end-to-end tests compare what the running program shows and prints against it.
#include "sheet/randomsource.h"
#include "sheet/sheetgenerator.h"
#include "sheet/sheetgrid.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

int main(int argc, char* argv[]) {
    int sheet = 0;
    const std::string_view arg = argc == 2 ? std::string_view(argv[1]) : std::string_view();
    const auto [end, error] = std::from_chars(arg.data(), arg.data() + arg.size(), sheet);
    if (argc != 2 || error != std::errc() || end != arg.data() + arg.size() || sheet < 1) {
        std::fputs("usage: sheetdump N   (N >= 1: the N-th sheet of a fresh stream)\n", stderr);
        return 2;
    }

    quillrun::ProgramRandomSource random;
    quillrun::SheetGenerator generator(random);
    quillrun::SheetGrid grid;
    for (int i = 0; i < sheet; ++i) {
        generator.GenerateSheet(grid);
    }

    std::string out;
    for (int row = 0; row < quillrun::SheetGrid::LevelRows; ++row) {
        for (int column = 0; column < quillrun::SheetGrid::GameColumns; ++column) {
            if (column > 0) {
                out += '\t';
            }
            out += grid.element(quillrun::SheetGrid::gameCellIndex(row, column)).caption;
        }
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
