#include "form1.h"

#include "form1design.h"
#include "labels/designfont.h"
#include "labels/twips.h"
#include "link/executelink.h"
#include "link/linkopener.h"

#include <QMessageBox>
#include <QPainter>

namespace quillrun {

namespace {

LabelPicture banner(const char* name) {
    const QString base = QStringLiteral(":/banners/%1").arg(QLatin1String(name));
    return LabelPicture(base + QStringLiteral(".png"), base + QStringLiteral("@2x.png"));
}

} // namespace

// A fixed single-line frame: the window menu and the close button, nothing to resize with.
Form1::Form1(RandomSource& random, QWidget* parent)
    : DesignWindow(colours::Paper, form1::Window,
                   Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                       Qt::MSWindowsFixedSizeDialogHint,
                   parent),
      generator_(random), topBanner_(banner("top")), bottomBanner_(banner("bottom")),
      print_([](const QString& title, QSizeF size, const std::function<void(QPainter&)>& paint) {
          return printOnDefaultPrinter(title, size, paint);
      }),
      linkOpener_(std::make_unique<LinkOpener>()) {
    setFixedSize(clientSize());
    setScrollsWhenCramped();

    setFonts({
        {designFont(form1::WindowFontPixels, false), designFont(form1::WindowFontPixels, true)},
        {designFont(pixelsFromPoints(form1::CommandsFontPoints), true),
         designFont(pixelsFromPoints(form1::CommandsFontPoints), true)},
    });
    setFont(fontPair(form1::WindowFont).regular);
    buildLabels();
    Form_Load();
}

Form1::~Form1() = default;

QString Form1::WebsiteAddress() {
    return QStringLiteral("http://") + QStringLiteral(QUILLRUN_WEBSITE_HOST) +
           QStringLiteral("/ee/");
}

void Form1::buildLabels() {
    std::vector<LightLabel> labels;
    labels.reserve(2 + form1::commandsRow().size() + SheetGrid::ElementCount +
                   form1::legend().size());

    for (const form1::PictureDesign& design : form1::pictures()) {
        LightLabel picture;
        picture.box = boxFromTwips(design.left, design.top, design.width, design.height);
        picture.picture = design.picture == form1::Picture::Top ? &topBanner_ : &bottomBanner_;
        labels.push_back(picture);
    }
    for (const LabelDesign& design : form1::commandsRow()) {
        labels.push_back(lightLabel(design));
    }
    for (int index = 0; index < SheetGrid::IndexCount; ++index) {
        if (!SheetGrid::holdsElement(index)) {
            continue;
        }
        const form1::ElementDesign design = form1::gridElement(index);
        LightLabel element;
        element.box = boxFromTwips(design.left, design.top, design.width, design.height);
        element.face = &Label1.element(index);
        element.framed = true;
        element.align = design.align;
        element.font = form1::WindowFont;
        element.handler = form1::Label1Click;
        element.arrayIndex = static_cast<std::int16_t>(index);
        labels.push_back(element);
    }
    for (const LabelDesign& design : form1::legend()) {
        labels.push_back(lightLabel(design));
    }
    setLabels(std::move(labels));
}

void Form1::GenerateSheet() {
    generator_.GenerateSheet(Label1);
    ++sheetsGenerated_;
    emit sheetGenerated();
}

void Form1::setLinkOpener(std::unique_ptr<LinkOpener> opener) {
    linkOpener_ = std::move(opener);
}

void Form1::ExecuteLink(const QString& link) {
    quillrun::ExecuteLink(link, *linkOpener_, this);
}

void Form1::labelClicked(const LightLabel& label) {
    switch (label.handler) {
    case form1::Label1Click:
        Label1_Click(label.arrayIndex);
        break;
    case form1::Label2Click:
        Label2_Click();
        break;
    case form1::Label3Click:
        Label3_Click();
        break;
    case form1::Label4Click:
        Label4_Click();
        break;
    case form1::Label13Click:
        Label13_Click();
        break;
    default:
        break;
    }
}

void Form1::backgroundClicked() {
    Form_Click();
}

void Form1::Form_Load() {
    GenerateSheet();
}

void Form1::Form_Click() {
    printWindow();
}

void Form1::Label1_Click(std::int16_t /*index*/) {
    setWindowTitle(QString::fromUtf8(form1::CreditsCaption));
}

void Form1::Label2_Click() {
    GenerateSheet();
    update();
}

void Form1::Label3_Click() {
    printWindow();
}

void Form1::Label4_Click() {
    ExecuteLink(WebsiteAddress());
}

void Form1::Label13_Click() {
    endProgram();
}

void Form1::printWindow() {
    // The caption changes only when the print system took the job: it says that it did.
    if (runPrintCommand(
            this, print_, QStringLiteral("KESTOVAR Quillrun game form"), QSizeF(clientSize()),
            [this](QPainter& painter) { paintSurface(painter, QRect(QPoint(), clientSize())); })) {
        setWindowTitle(QString::fromUtf8(form1::PrintingCaption));
    }
}

} // namespace quillrun
