#include "program.h"

#include "ui/form1design.h"
#include "ui/labels/designfont.h"
#include "ui/labels/keyrepeat.h"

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
    const QString message = QStringLiteral(
        "No font is installed, so every text of the program shows as empty boxes, on the screen "
        "and on paper. Install the font package fonts-liberation2 and start the program again.");
    std::fprintf(stderr, "quillrun: %s\n", message.toLocal8Bit().constData());
    QMessageBox box(QMessageBox::Warning, QStringLiteral("KESTOVAR Quillrun"), message,
                    QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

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
    // A held shortcut or Return is one command however busy the machine is.
    KeyRepeatFilter::install();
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
