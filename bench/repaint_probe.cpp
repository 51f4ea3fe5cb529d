// A fixed amount of work for instruction counting: REPEATS times "[ Generate New ]" with the full
// repaint of the main window that follows it, each inside regenerateAndRepaint so that
// `valgrind --tool=callgrind --toggle-collect=*regenerateAndRepaint*` counts exactly that.
#include "sheet/randomsource.h"
#include "support/offscreen.h"
#include "ui/form1.h"

#include <QImage>
#include <QPainter>
#include <cstdio>

namespace {

constexpr int Repeats = 20;

[[gnu::noinline]] void regenerateAndRepaint(quillrun::Form1& window, QImage& backingStore) {
    window.GenerateSheet();
    QPainter painter(&backingStore);
    window.paintSurface(painter, QRect(QPoint(), window.clientSize()));
}

} // namespace

int main(int argc, char* argv[]) {
    return quillrun::test::runOffscreen(argc, argv, [] {
        quillrun::ProgramRandomSource random;
        quillrun::Form1 window(random);
        QImage backingStore(window.clientSize(), QImage::Format_ARGB32_Premultiplied);
        {
            // The first paint lays out every caption once; what is counted is the steady state.
            QPainter painter(&backingStore);
            window.paintSurface(painter, window.rect());
        }
        for (int i = 0; i < Repeats; ++i) {
            regenerateAndRepaint(window, backingStore);
        }
        std::printf("%d\n", Repeats);
        return 0;
    });
}
