#pragma once

#include "sheet/randomsource.h"
#include "ui/form1.h"
#include "ui/form2.h"

#include <functional>
#include <memory>

namespace quillrun {

// Installs what the program puts on the application as a whole: the accessibility factory and
// the key-repeat filter (program.cpp says in which order every application filter runs, and
// why). Once, after the application object and before any window is built.
void installProgramFilters();

// The program's two windows and its one random stream, from its fixed starting state. Building
// it is the start of the program up to the splash window: the splash loads, and its load handler
// loads the main window hidden with its first sheet. Each window exists once, from then to the
// end of the program.
class Program {
public:
    Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Shows the splash window, the only visible window until "Load ::", as the active window.
    // Where no font at all is installed, says so first, on stderr and in a box, and goes on.
    void start();

    Form1& mainWindow() { return *form1_; }
    Form2& splashWindow() { return form2_; }

    // What ending the program means, for both windows; by default the event loop ends with
    // status 0.
    void setEndProgram(const std::function<void()>& endProgram);

private:
    ProgramRandomSource random_;
    // Made by the splash window's load handler, so declared before it.
    std::unique_ptr<Form1> form1_;
    Form2 form2_;
};

} // namespace quillrun
