#include "offscreen.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTemporaryFile>

namespace quillrun::test {

namespace {

// Qt's offscreen screen is 800 x 800 pixels, smaller than the main window's design, which would
// then be fitted to it as to any small screen. The windows under test stand on one of twice the
// 1280 x 1024 the design was laid out for, so that they keep their designed places and sizes at
// every scale factor tested; a test of a small screen makes the room small itself.
constexpr const char* LargeScreen =
    R"({"screens": [{"name": "large", "x": 0, "y": 0, "width": 2560, "height": 2048,
                     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

} // namespace

int runOffscreen(int& argc, char** argv, const std::function<int()>& run) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QTemporaryFile screens;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && screens.open() &&
        screens.write(LargeScreen) > 0 && screens.flush()) {
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    }
    // Qt fixes where the user's settings go (the file dialog keeps its last folder there) at the
    // first QSettings, for the rest of the process. A test that moves HOME to a folder of its own
    // would then have every later dialog write into that folder after it was removed, making it
    // again in /tmp. The run keeps its settings in a folder of its own instead, gone at the end.
    QTemporaryDir settings;
    const QByteArray userConfig = qgetenv("XDG_CONFIG_HOME");
    if (settings.isValid()) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    }
    QApplication app(argc, argv);
    QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
    if (userConfig.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", userConfig);
    }
    return run();
}

} // namespace quillrun::test
