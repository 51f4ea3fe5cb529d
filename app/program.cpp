#include "program.h"

namespace quillrun {

Program::Program()
    : form2_({.load = [this] { form1_ = std::make_unique<Form1>(random_); },
              .show =
                  [this] {
                      form1_->show();
                  }}) {}

void Program::setEndProgram(const std::function<void()>& endProgram) {
    form1_->setEndProgram(endProgram);
    form2_.setEndProgram(endProgram);
}

} // namespace quillrun
