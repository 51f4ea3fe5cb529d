#include "form1.h"

#include "accessibility/accessibility.h"
#include "accessibility/readerworkarounds.h"
#include "form1design.h"
#include "gotosheetdialog.h"
#include "labels/designcolour.h"
#include "labels/designfont.h"
#include "labels/twips.h"
#include "link/executelink.h"
#include "link/linkopener.h"
#include "page/sheetpage.h"
#include "printing/printdialog.h"
#include "printing/printerjob.h"
#include "printing/printjobrunner.h"
#include "sheet/randomsource.h"

#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <malloc.h>
#include <utility>

namespace quillrun {

namespace {

// The commands' shortcuts, in the desktop's usual form; "[ Website ]" has none.
const QKeySequence GenerateShortcut(Qt::CTRL | Qt::Key_N);
const QKeySequence PrintShortcut(Qt::CTRL | Qt::Key_P);
const QKeySequence PrintDialogShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_P);
const QKeySequence SavePdfShortcut(Qt::CTRL | Qt::Key_S);
const QKeySequence ExitShortcut(Qt::CTRL | Qt::Key_Q);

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
      random_(random), stream_(&random), shownFrom_(random.clone()), generator_(random),
      page_(std::make_unique<SheetPage>(palette())), topBanner_(banner("top")),
      bottomBanner_(banner("bottom")),
      print_([](const PrintRequest& request, PrintControl& control) {
          return printOnPrinter(request, control);
      }),
      listPrinters_([] { return listPrinters(); }), linkOpener_(std::make_unique<LinkOpener>()),
      askFileName_(askPdfFileName) {
    // A screen reader reads the grid's cells as one sheet, and each banner by its words.
    describeForReaders(
        *this,
        {.sheetCellHandler = form1::Label1Click,
         .pictureNames = {{&topBanner_, QStringLiteral("KESTOVAR Quillrun Game Form Generator")},
                          {&bottomBanner_,
                           QStringLiteral("KESTOVAR Pencil-and-paper points game sheets")}},
         .connectNewSheet =
             [this](std::function<void()> renewed) {
                 return connect(this, &Form1::sheetGenerated, this, std::move(renewed));
             },
         .sheetName =
             [this] {
                 return tr("Game form, set %1, sheet %2").arg(shownSet_).arg(shownSheet_);
             }});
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
        // A held key repeats: one press is one command (one job, one dialog), however long.
        action->setAutoRepeat(false);
        connect(action, &QAction::triggered, this, run);
        addAction(action);
        return action;
    };
    commandActions_ = {
        command(tr("&Generate New"), GenerateShortcut, &Form1::Label2_Click),
        command(tr("&Printing"), PrintShortcut, &Form1::Label3_Click),
        command(tr("P&rint…"), PrintDialogShortcut, &Form1::printWithDialog),
        command(tr("&Save as PDF…"), SavePdfShortcut, &Form1::saveAsPdf),
        command(tr("&Website"), QKeySequence(), &Form1::Label4_Click),
        command(tr("Go to S&heet…"), QKeySequence(), &Form1::goToSheetWithDialog),
        command(tr("E&xit"), ExitShortcut, &Form1::Label13_Click),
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
    menu.addActions(
        {commandActions_[0], commandActions_[1], commandActions_[2], commandActions_[3]});
    menu.addAction(commandActions_[4]);
    menu.addAction(commandActions_[5]);
    menu.addSeparator();
    menu.addAction(commandActions_[6]);
    if (event->reason() != QContextMenuEvent::Mouse) {
        // From the keyboard the first command comes under the highlight once the menu shows, so
        // that Return runs it and a screen reader says what Return would run; unless a key has
        // moved the highlight meanwhile. While a reader listens, a moment after the menu shows:
        // a reader that hears of the highlight while it still takes in the menu drops the menu
        // unsaid.
        const auto highlightFirst = [&menu] {
            if (menu.activeAction() == nullptr) {
                menu.setActiveAction(menu.actions().value(0));
            }
        };
        QMetaObject::invokeMethod(
            &menu,
            [&menu, highlightFirst] {
                if (QAccessible::isActive()) {
                    QTimer::singleShot(MenuHighlightDelayMs, &menu, highlightFirst);
                } else {
                    highlightFirst();
                }
            },
            Qt::QueuedConnection);
    }
    menu.exec(at);
    event->accept();
}

void Form1::GenerateSheet() {
    advanceSheets(1);
}

void Form1::advanceSheets(int count) {
    for (int i = 0; i < count; ++i) {
        shownFrom_ = stream_->clone();
        generator_.GenerateSheet(Label1);
        ++shownSheet_;
        ++sheetsGenerated_;
    }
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
    announce(this, tr("New sheet."));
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
    printSheets(1, PrintTarget::defaultPrinter());
}

void Form1::paintSurface(QPainter& painter, const QRect& area) const {
    // Where the window is larger than its design, its background colour goes on beyond the page.
    const QRegion beyond = QRegion(area) - QRect(QPoint(), clientSize());
    const QColor background = resolveColour(colours::Paper, palette());
    for (const QRect& part : beyond) {
        painter.fillRect(part, background);
    }
    page_->draw(painter, Label1, area);
}

void Form1::changeEvent(QEvent* event) {
    // The page takes the desktop's colours when it is made: a new palette makes a new page.
    if (event->type() == QEvent::PaletteChange) {
        page_ = std::make_unique<SheetPage>(palette());
    }
    DesignWindow::changeEvent(event);
}

void Form1::goToSheet(std::int64_t set, std::int64_t sheet) {
    ownStream_ = sheetset::streamBefore(set, sheet);
    stream_ = ownStream_.get();
    generator_.drawFrom(*stream_);
    shownSet_ = set;
    shownSheet_ = sheet - 1;
    advanceSheets(1);
    update();
}

void Form1::goToSheetWithDialog() {
    if (printHoldsTheWindows()) {
        return;
    }
    GoToSheetDialog dialog(shownSet_, shownSheet_, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    goToSheet(dialog.set(), dialog.sheet());
    announce(this, tr("Set %1, sheet %2.").arg(shownSet_).arg(shownSheet_));
}

PrintRequest Form1::sheetRequest(int sheets, const PrintTarget& target) const {
    PrintRequest request;
    request.series = SheetSeries(*shownFrom_, shownSet_, shownSheet_);
    request.sheets = sheets;
    request.target = target;
    request.colours = palette();
    return request;
}

PrintResult Form1::printSheets(int sheets, const PrintTarget& target) {
    return print(sheetRequest(sheets, target));
}

PrintResult Form1::print(const PrintRequest& request) {
    const bool fromTheWindow =
        request.series.set() == shownSet_ && request.series.first() == shownSheet_;
    const PrintResult result = runPrintCommand(this, print_, request, askFileName_);
    // What drawing the pages took goes back to the system, not only to the allocator: the
    // window goes on as small as it was.
    malloc_trim(0);
    if (!result.accepted) {
        return result;
    }
    const int sheets = request.sheets;
    const PrintTarget& target = request.target;
    if (fromTheWindow && sheets > 1) {
        advanceSheets(sheets - 1);
        update();
    }
    // The caption says that the print system took the job; a file is not a print. It says so
    // once; every print is confirmed to a screen reader's user, with where it went.
    if (!target.toFile()) {
        setWindowTitle(QString::fromUtf8(form1::PrintingCaption));
        // The plural says its number, and is said only of two and more.
        QString confirmed;
        if (result.printer.isEmpty()) {
            confirmed = sheets == 1 ? tr("Sheet sent to the printer.")
                                    : tr("%n sheets sent to the printer.", nullptr, sheets);
        } else {
            confirmed = (sheets == 1 ? tr("Sheet sent to the printer %1.")
                                     : tr("%n sheets sent to the printer %1.", nullptr, sheets))
                            .arg(result.printer);
        }
        // And, for a job that waits in its queue, why: the caption stays that of a print.
        const QString note = result.note();
        announce(this, note.isEmpty() ? confirmed : QStringLiteral("%1 %2").arg(confirmed, note));
    }
    return result;
}

void Form1::printWithDialog() {
    if (printHoldsTheWindows()) {
        return;
    }
    // The dialog opens at once; the printers come into it once the print system has listed
    // them.
    PrinterListing listing(listPrinters_);
    PrintDialog dialog(printDialogMemory_, shownSet_, shownSheet_, this);
    connect(&listing, &PrinterListing::listed, &dialog,
            [&] { dialog.setPrinters(listing.printers()); });
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    PrintTarget target = PrintTarget::printer(dialog.printer());
    QString path;
    if (dialog.toPdfFile()) {
        path = askFileName_(this, printDialogMemory_.pdfPath(suggestedPdfPath()));
        if (path.isEmpty()) {
            return;
        }
        target = PrintTarget::pdfFile(path);
    }
    printDialogMemory_ = dialog.remembered(printDialogMemory_);
    if (!path.isEmpty()) {
        printDialogMemory_.rememberPdf(path);
    }
    PrintRequest request = sheetRequest(dialog.sheets(), target);
    if (dialog.set() != shownSet_ || dialog.first() != shownSheet_) {
        request.series = SheetSeries(dialog.set(), dialog.first());
    }
    request.copies = dialog.copies();
    request.numbered = dialog.numbered();
    request.twoSided = dialog.twoSided();
    if (!target.toFile()) {
        // A print asked for while the printers are still being listed waits for the listing,
        // under the same hold as a print. A print system that gave the listing no answer
        // within its deadline is not asked again: the print fails at once, for the same reason.
        if (!listing.done()) {
            HeldRequests held;
            {
                const WaitPointer waiting;
                runHeld([&] { listing.wait(); }, held);
            }
            if (held.closed) {
                held.closed->close();
                return;
            }
        }
        PrintFailure failure = listing.printers().failure;
        if (failure.kind == PrintFailure::Kind::NoAnswer) {
            failure.work = PrintFailure::Work::Print;
            failure.sheets = request.sheets;
            failure.printer = target.printerName();
            reportPrintFailure(this, describe(failure), request, askFileName_);
            return;
        }
    }
    print(request);
}

// Not a print: the caption stays as it is.
void Form1::saveAsPdf() {
    saveSheetAsPdf(this, sheetRequest(1, PrintTarget::defaultPrinter()), askFileName_);
}

} // namespace quillrun
