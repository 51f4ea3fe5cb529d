#include "form1.h"

#include "accessibility/accessibility.h"
#include "form1design.h"
#include "labels/designfont.h"
#include "labels/twips.h"
#include "link/executelink.h"
#include "link/linkopener.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>

namespace quillrun {

namespace {

// The commands' shortcuts, in the desktop's usual form; "[ Website ]" has none.
const QKeySequence GenerateShortcut(Qt::CTRL | Qt::Key_N);
const QKeySequence PrintShortcut(Qt::CTRL | Qt::Key_P);
const QKeySequence SavePdfShortcut(Qt::CTRL | Qt::Key_S);
const QKeySequence ExitShortcut(Qt::CTRL | Qt::Key_Q);
// Orca takes some 50 ms to present a menu that opens; four times that leaves room on a busy
// machine and is still too short to notice.
constexpr int MenuHighlightDelayMs = 200;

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
      linkOpener_(std::make_unique<LinkOpener>()), askFileName_(askPdfFileName) {
    setFixedSize(clientSize());
    setScrollsWhenCramped();

    setFonts({
        {designFont(form1::WindowFontPixels, false), designFont(form1::WindowFontPixels, true)},
        {designFont(pixelsFromPoints(form1::CommandsFontPoints), true),
         designFont(pixelsFromPoints(form1::CommandsFontPoints), true)},
    });
    setFont(fontPair(form1::WindowFont).regular);
    buildLabels();
    buildCommandActions();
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

    // The four commands take the keyboard focus in the order they stand, "[ Generate New ]"
    // first.
    std::vector<std::size_t> commands;
    for (std::size_t i = 0; i < this->labels().size(); ++i) {
        const int handler = this->labels()[i].handler;
        if (handler != LightLabel::NoHandler && handler != form1::Label1Click) {
            commands.push_back(i);
        }
    }
    setFocusOrder(std::move(commands));
}

void Form1::buildCommandActions() {
    const auto command = [this](const QString& text, const QKeySequence& shortcut,
                                void (Form1::*run)()) {
        auto* action = new QAction(text, this);
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, run);
        addAction(action);
        return action;
    };
    commandActions_ = {
        command(QStringLiteral("&Generate New"), GenerateShortcut, &Form1::Label2_Click),
        command(QStringLiteral("&Printing"), PrintShortcut, &Form1::Label3_Click),
        command(QStringLiteral("&Save as PDF\u2026"), SavePdfShortcut, &Form1::saveAsPdf),
        command(QStringLiteral("&Website"), QKeySequence(), &Form1::Label4_Click),
        command(QStringLiteral("E&xit"), ExitShortcut, &Form1::Label13_Click),
    };
}

QKeySequence Form1::commandShortcut(const LightLabel& label) const {
    switch (label.handler) {
    case form1::Label2Click:
        return GenerateShortcut;
    case form1::Label3Click:
        return PrintShortcut;
    case form1::Label13Click:
        return ExitShortcut;
    default:
        return {};
    }
}

// The right button, the Menu key and Shift+F10: the commands, with Save as PDF beside printing,
// in the desktop's own menu. A menu asked for from the keyboard opens under the focused command.
void Form1::contextMenuEvent(QContextMenuEvent* event) {
    QPoint at = event->globalPos();
    if (event->reason() != QContextMenuEvent::Mouse) {
        if (const LightLabel* label = focusedCommand()) {
            at = mapToGlobal(widgetBox(label->box).bottomLeft());
        }
    }
    QMenu menu(this);
    menu.addActions({commandActions_[0], commandActions_[1], commandActions_[2]});
    menu.addAction(commandActions_[3]);
    menu.addSeparator();
    menu.addAction(commandActions_[4]);
    if (event->reason() != QContextMenuEvent::Mouse) {
        // From the keyboard the first command comes under the highlight as the menu opens, so
        // that a screen reader says what Return would run. A moment later, not at once: a reader
        // that hears of the highlight while it still takes in the menu drops the menu unsaid.
        QTimer::singleShot(MenuHighlightDelayMs, &menu,
                           [&menu] { menu.setActiveAction(menu.actions().value(0)); });
    }
    menu.exec(at);
    event->accept();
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
    // The screen shows a new sheet; a screen reader's user hears so, since nothing else changes.
    announce(this, QStringLiteral("New sheet."));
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
    // The caption changes only when the print system took the job: it says that it did. It
    // says so once; every print is confirmed to a screen reader's user, with where it went.
    QString printer;
    const PrintFunction print = [this, &printer](const QString& jobTitle, QSizeF size,
                                                 const std::function<void(QPainter&)>& paint) {
        PrintResult result = print_(jobTitle, size, paint);
        printer = result.printer;
        return result;
    };
    if (runPrintCommand(
            this, print, QStringLiteral("KESTOVAR Quillrun game form"), QSizeF(clientSize()),
            [this](QPainter& painter) { paintSurface(painter, QRect(QPoint(), clientSize())); })) {
        setWindowTitle(QString::fromUtf8(form1::PrintingCaption));
        announce(this, printer.isEmpty()
                           ? QStringLiteral("Sheet sent to the printer.")
                           : QStringLiteral("Sheet sent to the printer %1.").arg(printer));
    }
}

// Not a print: the caption stays as it is.
void Form1::saveAsPdf() {
    saveSheetAsPdf(
        this, QSizeF(clientSize()),
        [this](QPainter& painter) { paintSurface(painter, QRect(QPoint(), clientSize())); },
        askFileName_);
}

} // namespace quillrun
