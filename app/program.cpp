#include "program.h"

#include "ui/accessibility/accessibility.h"
#include "ui/form1design.h"
#include "ui/labels/designfont.h"
#include "ui/labels/keyrepeat.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

namespace quillrun {

namespace {

// Without any font the windows and the printed page show an empty box for every character. Qt
// names its generic families even then, but resolves no font to any face at all.
void warnWhenNoFontIsInstalled(QWidget* parent) {
    if (!QFontInfo(designFont(form1::WindowFontPixels, false)).family().isEmpty()) {
        return;
    }
    const QString message = QCoreApplication::translate(
        "Program",
        "No font is installed, so every text of the program shows as empty boxes, on the screen "
        "and on paper. Install the font package fonts-liberation2 and start the program again.");
    std::fprintf(stderr, "quillrun: %s\n", message.toLocal8Bit().constData());
    QMessageBox box(QMessageBox::Warning, QStringLiteral("KESTOVAR Quillrun"), message,
                    QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

// Every application event filter of the program, in the order they run for an event, and so
// the reverse of the order they are installed in (Qt runs the filter installed last first):
//
// 1. The print's input hold (InputHold, ui/printing/printjobrunner.cpp), installed as each
//    print begins and removed as it ends, so that it runs before every other one, whenever that
//    came: while a print waits, no click, key or shortcut reaches the program's windows and a
//    close of a window waits for the print. A key from the keyboard it lets on to Qt's bridge
//    while a reader listens, with a trap on the key's receiver, so that the reader's own keys
//    (its review, where-am-I) still reach the reader.
// 2. Qt's AT-SPI bridge (QSpiApplicationAdaptor), installed by Qt itself, not here, once a
//    screen reader listens: always after this function, since the news comes over the
//    accessibility bus once the event loop runs, and installed anew, in front of what is here,
//    whenever the readers' listeners change. It hands each key from the keyboard to the reader
//    and keeps it; a key the reader leaves comes back to its receiver posted anew. So the reader
//    has each key as the keyboard made it, before anything of the program's own but the hold.
// 3. The key-repeat filter (KeyRepeatFilter, ui/labels/keyrepeat.h), installed here: it sees
//    the keys that go on to the windows, the bridge's posted ones among them, and marks as
//    repeats the repeats of a held key that Qt's X platform delivers as new presses.
//
// The accessibility factory is no filter, but Qt asks for a window's interface as soon as the
// window is shown, or changes while a reader listens: it is installed before any window exists.
void installProgramFilters() {
    installAccessibility();
    // A held shortcut or Return is one command however busy the machine is.
    KeyRepeatFilter::install();
}

Program::Program()
    : form2_({.load = [this] { form1_ = std::make_unique<Form1>(random_); },
              .show =
                  [this] {
                      // The main window takes over as the active window, with the keyboard
                      // focus on its first command, before the splash goes.
                      form1_->show();
                      form1_->raise();
                      form1_->activateWindow();
                  }}) {}

void Program::start() {
    form2_.show();
    form2_.activateWindow();
    // Once the event loop runs, so that the splash is painted first either way.
    QTimer::singleShot(0, &form2_, [this] { warnWhenNoFontIsInstalled(&form2_); });
}

void Program::setEndProgram(const std::function<void()>& endProgram) {
    form1_->setEndProgram(endProgram);
    form2_.setEndProgram(endProgram);
}

} // namespace quillrun
