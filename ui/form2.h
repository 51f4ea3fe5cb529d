#pragma once

#include "labels/labelsurface.h"

#include <functional>
#include <memory>

namespace quillrun {

class Form1;
class RandomSource;

// The splash window: the staggered KESTOVAR logo, a version line and the one command
// "Load ::". Loading it loads the main window hidden, with its first sheet; "Load ::" shows the
// main window and hides the splash for good.
class Form2 final : public LabelSurface {
    Q_OBJECT

public:
    explicit Form2(RandomSource& random, QWidget* parent = nullptr);
    ~Form2() override;

    Form1& mainWindow() { return *form1_; }

    void setEndProgram(std::function<void()> endProgram);

    static QPoint designPosition();

protected:
    void labelClicked(const LightLabel& label) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load(RandomSource& random);
    void Label2_Click();

    std::unique_ptr<Form1> form1_;
    std::function<void()> endProgram_;
};

} // namespace quillrun
