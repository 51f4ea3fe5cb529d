#include "form2.h"

#include "accessibility/accessibility.h"
#include "form2design.h"
#include "labels/designfont.h"
#include "labels/twips.h"

namespace quillrun {

Form2::Form2(MainWindowAccess mainWindow, QWidget* parent)
    : DesignWindow(colours::ButtonFace, form2::Window, Qt::Window, parent),
      mainWindow_(std::move(mainWindow)) {
    // A screen reader reads its labels as they are: the logo's words and the one command.
    describeForReaders(*this, {});
    std::vector<FontPair> fonts;
    for (const form2::FontDesign& font : form2::fonts()) {
        const int pixels = pixelsFromPoints(font.points);
        fonts.push_back({designFont(pixels, font.bold), designFont(pixels, true)});
    }
    setFonts(std::move(fonts));

    std::vector<LightLabel> labels;
    for (const LabelDesign& design : form2::labels()) {
        labels.push_back(lightLabel(design));
    }
    setLabels(std::move(labels));
    // "Load ::" is the one command, and holds the keyboard focus from the start.
    std::vector<std::size_t> commands;
    for (std::size_t i = 0; i < this->labels().size(); ++i) {
        if (this->labels()[i].handler == form2::Label2Click) {
            commands.push_back(i);
        }
    }
    setFocusOrder(std::move(commands));

    Form_Load();
}

Form2::~Form2() = default;

void Form2::Form_Load() {
    // Loading the main window fills its first sheet; it stays hidden behind the splash.
    mainWindow_.load();
}

void Form2::labelClicked(const LightLabel& label) {
    if (label.handler == form2::Label2Click) {
        Label2_Click();
    }
}

void Form2::Label2_Click() {
    mainWindow_.show();
    hide();
}

} // namespace quillrun
