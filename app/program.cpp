#include "program.h"

namespace quillrun {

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

void Program::setEndProgram(const std::function<void()>& endProgram) {
    form1_->setEndProgram(endProgram);
    form2_.setEndProgram(endProgram);
}

} // namespace quillrun
