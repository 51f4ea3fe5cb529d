#include "offscreen.h"

#include <QApplication>

namespace quillrun::test {

int runOffscreen(int& argc, char** argv, const std::function<int()>& run) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    return run();
}

} // namespace quillrun::test
