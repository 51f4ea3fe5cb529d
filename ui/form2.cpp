#include "form2.h"

#include "form1.h"
#include "form2design.h"
#include "labels/designfont.h"
#include "labels/twips.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace quillrun {

Form2::Form2(RandomSource& random, QWidget* parent)
    : LabelSurface(colours::ButtonFace,
                   QSize(pixelsFromTwips(form2::ClientWidth), pixelsFromTwips(form2::ClientHeight)),
                   parent),
      endProgram_([] { QCoreApplication::exit(0); }) {
    setWindowTitle(QString::fromUtf8(form2::Caption));
    setGeometry(QRect(designPosition(), clientSize()));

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

    Form_Load(random);
}

Form2::~Form2() = default;

QPoint Form2::designPosition() {
    return {pixelsFromTwips(form2::WindowLeft), pixelsFromTwips(form2::WindowTop)};
}

void Form2::setEndProgram(std::function<void()> endProgram) {
    endProgram_ = endProgram;
    form1_->setEndProgram(std::move(endProgram));
}

void Form2::Form_Load(RandomSource& random) {
    // Loading the main window fills its first sheet; it stays hidden behind the splash.
    form1_ = std::make_unique<Form1>(random);
}

void Form2::labelClicked(const LightLabel& label) {
    if (label.handler == form2::Label2Click) {
        Label2_Click();
    }
}

void Form2::Label2_Click() {
    form1_->show();
    hide();
}

void Form2::closeEvent(QCloseEvent* event) {
    event->accept();
    endProgram_();
}

} // namespace quillrun
