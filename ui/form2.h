#pragma once

#include "designwindow.h"

#include <functional>

namespace quillrun {

// The splash window: the staggered KESTOVAR logo, a version line and the one command
// "Load ::". Loading it loads the main window hidden, with its first sheet; "Load ::" shows the
// main window and hides the splash for good. It does not own the main window: it reaches it
// through what the program gives it.
class Form2 final : public DesignWindow {
    Q_OBJECT

public:
    struct MainWindowAccess {
        // Sets the main window hidden, which loads it.
        std::function<void()> load;
        // Sets the (loaded) main window visible.
        std::function<void()> show;
    };

    // Creating the window loads it: its controls are built from the design and its load handler
    // runs. It is shown by the caller once that has returned.
    explicit Form2(MainWindowAccess mainWindow, QWidget* parent = nullptr);
    ~Form2() override;

protected:
    void labelClicked(const LightLabel& label) override;

private:
    void Form_Load();
    void Label2_Click();

    MainWindowAccess mainWindow_;
};

} // namespace quillrun
