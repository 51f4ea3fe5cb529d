// The theme tests run under one desktop theme per process, since Qt picks its theme when the
// application starts: `theme_tests --theme NAME`, under an X server (with-xvfb.sh).
#include "theme.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QPalette>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace quillrun::test {
namespace {

// Breeze Dark's colours, as KDE writes them.
constexpr const char* KdeDark = "[General]\n"
                                "ColorScheme=BreezeDark\n"
                                "[Colors:Window]\n"
                                "BackgroundNormal=49,54,59\n"
                                "ForegroundNormal=252,252,252\n"
                                "[Colors:View]\n"
                                "BackgroundNormal=35,38,41\n"
                                "ForegroundNormal=252,252,252\n"
                                "[Colors:Button]\n"
                                "BackgroundNormal=49,54,59\n"
                                "ForegroundNormal=252,252,252\n";

// A light scheme whose text is a dark blue, legible on every box of the sheet.
constexpr const char* KdeDarkBlue = "[General]\n"
                                    "ColorScheme=Navy\n"
                                    "[Colors:Window]\n"
                                    "BackgroundNormal=239,240,241\n"
                                    "ForegroundNormal=0,0,139\n"
                                    "[Colors:View]\n"
                                    "BackgroundNormal=255,255,255\n"
                                    "ForegroundNormal=0,0,139\n"
                                    "[Colors:Button]\n"
                                    "BackgroundNormal=239,240,241\n"
                                    "ForegroundNormal=0,0,139\n";

// A null kdeglobals sends main() down the GTK branch. Where windowText is given, it repeats the
// ForegroundNormal of the scheme's Window group, so 252,252,252 for kde-dark, and the two must
// change together. gtk-dark gives no exact colour, so only the lightness of its text is checked.
const Theme Themes[] = {
    {"kde-dark", true, QColor(252, 252, 252), KdeDark},
    {"kde-darkblue", false, QColor(0, 0, 139), KdeDarkBlue},
    {"gtk-dark", true, std::nullopt, nullptr},
};

// Null until main() matches the --theme argument, then points into Themes for the rest of the run.
const Theme* theme = nullptr;

// Status 77 keeps a skipped run apart from a failed setup (1) and a usage error (2).
[[noreturn]] void skip(const std::string& why) {
    std::fprintf(stderr, "skipped: %s\n", why.c_str());
    std::exit(77);
}

// Must run before the QApplication exists, because Qt reads these variables and the file while it
// starts. `config` has to outlive the application.
void setKdeSession(const QTemporaryDir& config, const char* kdeglobals) {
    QFile file(config.filePath(QStringLiteral("kdeglobals")));
    if (!file.open(QIODevice::WriteOnly) || file.write(kdeglobals) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
    // Closing flushes the buffer, so the whole scheme is on disk before Qt opens the file by its
    // path.
    file.close();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    qputenv("XDG_CURRENT_DESKTOP", "KDE");
    qputenv("KDE_SESSION_VERSION", "5");
    qputenv("KDE_FULL_SESSION", "true");
    // A value inherited from the caller would take precedence over the KDE session variables when
    // Qt picks its platform theme.
    qunsetenv("QT_QPA_PLATFORMTHEME");
}

void printPalette() {
    const QPalette palette = QApplication::palette();
    const auto show = [&](const char* role, QPalette::ColorRole which) {
        std::printf("  %-11s %s\n", role, qPrintable(palette.color(which).name()));
    };
    std::printf("theme %s: the application palette\n", theme->name);
    show("WindowText", QPalette::WindowText);
    show("ButtonText", QPalette::ButtonText);
    show("Window", QPalette::Window);
    show("Button", QPalette::Button);
    show("Text", QPalette::Text);
    show("Base", QPalette::Base);
    // Pushes the palette out before the tests start, so that it still shows if one of them
    // crashes.
    std::fflush(stdout);
}

} // namespace

// Valid only once main() has chosen a theme; the pointer is not checked here.
const Theme& currentTheme() {
    return *theme;
}

} // namespace quillrun::test

int main(int argc, char* argv[]) {
    using namespace quillrun::test;
    ::testing::InitGoogleTest(&argc, argv);
    // Google Test has already removed its own options: `theme_tests --gtest_filter=X --theme
    // kde-dark` starts with argc 4 and arrives here with 3.
    if (argc != 3 || std::strcmp(argv[1], "--theme") != 0) {
        std::fprintf(stderr, "usage: theme_tests [GTEST OPTIONS] --theme NAME\n");
        return 2;
    }
    for (const Theme& known : Themes) {
        if (std::strcmp(argv[2], known.name) == 0) {
            theme = &known;
        }
    }
    if (theme == nullptr) {
        std::fprintf(stderr, "unknown theme %s\n", argv[2]);
        return 2;
    }
    // Checked before the application is built, since Qt aborts the process when the xcb platform
    // finds no display.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        skip("no DISPLAY: desktop themes need a real platform; run through with-xvfb.sh");
    }
    // Themes come with the X platform, not with the offscreen one.
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("QT_STYLE_OVERRIDE");
    // No accessibility bus to wait for.
    qputenv("NO_AT_BRIDGE", "1");

    // Declared before the application, so it is destroyed after it and the settings stay on disk
    // throughout the tests.
    QTemporaryDir config;
    if (!config.isValid()) {
        return 1;
    }
    if (theme->kdeglobals != nullptr) {
        setKdeSession(config, theme->kdeglobals);
    } else {
        const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                               QStringLiteral("/platformthemes/libqgtk3.so");
        // Without the plugin Qt would quietly start under another theme, and the tests would fail
        // for a reason that is not the program's.
        if (!QFile::exists(plugin)) {
            skip(plugin.toStdString() + " is missing (package qt6-gtk-platformtheme)");
        }
        // The empty directory keeps the user's own GTK settings out of the run.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        qputenv("QT_QPA_PLATFORMTHEME", "gtk3");
        qputenv("GTK_THEME", "Adwaita:dark");
        qunsetenv("XDG_CURRENT_DESKTOP");
        qunsetenv("KDE_FULL_SESSION");
    }

    // Qt sees only the program name, not --theme. QApplication keeps a reference to this count, so
    // it must live as long as `app`.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    printPalette();
    return RUN_ALL_TESTS();
}
