// A program of the sanitizer build that leaks on purpose, in its own code, from Qt's event loop
// while a window with text is on the screen through the desktop's theme: the leak check must
// report that leak, and only that one, with every system library's suppression in place.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <cstddef>

namespace {

// A size no library allocates by chance, so that the report can be told apart.
constexpr std::size_t ProbeLeakBytes = 4099;

// Written through a volatile pointer and forgotten, so the optimiser keeps the allocation and no
// pointer to it is left anywhere.
char* volatile forgotten = nullptr;

[[gnu::noinline]] void leakFromTheProgramsOwnCode() {
    forgotten = new char[ProbeLeakBytes];
    forgotten = nullptr;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("KESTOVAR Quillrun"));
    label.show();
    QTimer::singleShot(300, &app, [&app] {
        leakFromTheProgramsOwnCode();
        app.quit();
    });
    return app.exec();
}
