#include "ui/printing/printdialog.h"

#include "sheet/sheetset.h"
#include "ui/accessibility/readerworkarounds.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace quillrun {

// A number field that shows what was typed, whatever it is: a number beyond its limits, or text
// that is no number, stays as typed for the dialog to refuse in words, where a plain spin box
// would drop the keys it cannot take (1500 becomes 150) or put its last value back. The arrow
// keys step it as usual.
class NumberBox final : public QSpinBox {
public:
    NumberBox(std::int64_t least, std::int64_t most, QWidget* parent) : QSpinBox(parent) {
        setRange(int(least), int(most));
    }

    QString typed() const { return lineEdit()->text(); }
    // The text as typed can be taken as the field's value.
    bool holdsItsValue() const {
        QString text = typed();
        int position = 0;
        return validate(text, position) == QValidator::Acceptable;
    }
    void setTyped(const QString& text) { lineEdit()->setText(text); }

protected:
    QValidator::State validate(QString& text, int& /*position*/) const override {
        const std::optional<std::int64_t> number = typedNumber(text);
        return number && *number >= minimum() && *number <= maximum() ? QValidator::Acceptable
                                                                      : QValidator::Intermediate;
    }
    void fixup(QString& /*text*/) const override {}
    int valueFromText(const QString& text) const override {
        return int(typedNumber(text).value_or(value()));
    }
    void keyPressEvent(QKeyEvent* event) override {
        // Return goes to the dialog as it stands, the text kept, for the dialog to say what is
        // wrong with it; the spin box itself would put its last value back first.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !holdsItsValue()) {
            event->ignore();
            return;
        }
        QSpinBox::keyPressEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override {
        if (holdsItsValue()) {
            QSpinBox::focusOutEvent(event);
            return;
        }
        // Leaving the field keeps what it shows (the spin box would put its last value back).
        QCoreApplication::sendEvent(lineEdit(), event);
        QWidget::focusOutEvent(event);
    }
};

namespace {

// What each choice of the printer box holds: the printer's name, or nothing for the PDF file;
// whether it prints on both sides.
constexpr int PrinterRole = Qt::UserRole;
constexpr int PdfFileRole = Qt::UserRole + 1;
constexpr int TwoSidedRole = Qt::UserRole + 2;

// The widest a printer's entry is shown, as a part of the screen's width: a longer one is cut
// short with an ellipsis, whole in its tooltip and for screen readers.
constexpr int ChoiceWidthDivisor = 2;

QString choiceText(const PrinterChoice& printer) {
    const bool described = !printer.description.isEmpty() && printer.description != printer.name;
    if (printer.isDefault) {
        return described
                   ? QCoreApplication::translate("PrintDialog", "%1 \u2013 %2 (default)")
                         .arg(printer.name, printer.description)
                   : QCoreApplication::translate("PrintDialog", "%1 (default)").arg(printer.name);
    }
    return described ? QCoreApplication::translate("PrintDialog", "%1 \u2013 %2")
                           .arg(printer.name, printer.description)
                     : printer.name;
}

QString withoutMnemonic(QString text) {
    for (qsizetype at = text.indexOf(u'&'); at >= 0; at = text.indexOf(u'&', at + 1)) {
        text.remove(at, 1);
    }
    return text;
}

QString wholeNumberSentence(const char* sentence, std::int64_t most) {
    return QCoreApplication::translate("PrintDialog", sentence).arg(QLocale().toString(most));
}

} // namespace

QString PrintDialogMemory::pdfPath(const QString& suggested) const {
    if (pdfFolder.isEmpty() || pdfFileName.isEmpty()) {
        return suggested;
    }
    return QDir(pdfFolder).filePath(pdfFileName);
}

void PrintDialogMemory::rememberPdf(const QString& path) {
    const QFileInfo file(path);
    pdfFolder = file.absolutePath();
    pdfFileName = file.fileName();
}

std::optional<std::int64_t> typedNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    bool ok = false;
    qlonglong number = QLocale().toLongLong(trimmed, &ok);
    if (!ok) {
        number = QLocale::c().toLongLong(trimmed, &ok);
    }
    if (!ok) {
        return std::nullopt;
    }
    return std::int64_t(number);
}

NumberProblem checkPrintNumbers(const PrintNumbers& numbers) {
    using Field = NumberProblem::Field;
    const auto within = [](const QString& text, std::int64_t most) {
        const std::optional<std::int64_t> number = typedNumber(text);
        return number && *number >= 1 && *number <= most;
    };
    if (!within(numbers.sheets, PrintRequest::MostSheets)) {
        return {Field::Sheets,
                wholeNumberSentence(QT_TRANSLATE_NOOP("PrintDialog",
                                                      "The number of sheets must be a whole "
                                                      "number from 1 to %1."),
                                    PrintRequest::MostSheets)};
    }
    if (!within(numbers.copies, PrintRequest::MostCopies)) {
        return {Field::Copies,
                wholeNumberSentence(QT_TRANSLATE_NOOP("PrintDialog", "The number of copies must "
                                                                     "be a whole number from 1 "
                                                                     "to %1."),
                                    PrintRequest::MostCopies)};
    }
    if (!within(numbers.set, sheetset::MostSets)) {
        return {Field::Set,
                wholeNumberSentence(QT_TRANSLATE_NOOP("PrintDialog",
                                                      "The set must be a whole number from 1 to "
                                                      "%1."),
                                    sheetset::MostSets)};
    }
    if (!within(numbers.first, sheetset::MostSets)) {
        return {Field::First,
                wholeNumberSentence(QT_TRANSLATE_NOOP("PrintDialog",
                                                      "The first sheet must be a whole number "
                                                      "from 1 to %1."),
                                    sheetset::MostSets)};
    }
    const std::int64_t first = *typedNumber(numbers.first);
    const std::int64_t sheets = *typedNumber(numbers.sheets);
    if (first - 1 + sheets > sheetset::MostSets) {
        const QLocale locale;
        return {Field::First,
                QCoreApplication::translate("PrintDialog", "A set has %1 sheets: from sheet %2, "
                                                           "at most %3 can be printed.")
                    .arg(locale.toString(sheetset::MostSets), locale.toString(first),
                         locale.toString(sheetset::MostSets - first + 1))};
    }
    return {};
}

struct PrinterListing::Shared {
    mutable std::mutex mutex;
    mutable std::condition_variable listed;
    bool done = false;
    PrinterList printers;
};

PrinterListing::PrinterListing(std::function<PrinterList()> list, QObject* parent)
    : QObject(parent), shared_(std::make_shared<Shared>()) {
    // The thread keeps what it shares with this object, and tells the object through the
    // application, on the window's thread, only if the object is still there.
    const QPointer<PrinterListing> self(this);
    std::thread([shared = shared_, list = std::move(list), self] {
        PrinterList printers = list();
        {
            const std::lock_guard lock(shared->mutex);
            shared->printers = std::move(printers);
            shared->done = true;
        }
        shared->listed.notify_all();
        // A program that ended meanwhile has no application left to tell.
        QCoreApplication* application = QCoreApplication::instance();
        if (application == nullptr) {
            return;
        }
        QMetaObject::invokeMethod(
            application,
            [self] {
                if (self != nullptr) {
                    emit self->listed();
                }
            },
            Qt::QueuedConnection);
    }).detach();
}

PrinterListing::~PrinterListing() = default;

bool PrinterListing::done() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->done;
}

PrinterList PrinterListing::printers() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->printers;
}

void PrinterListing::wait() const {
    std::unique_lock lock(shared_->mutex);
    shared_->listed.wait(lock, [this] { return shared_->done; });
}

PrintDialog::PrintDialog(const PrintDialogMemory& memory, std::int64_t set, std::int64_t sheet,
                         QWidget* parent)
    : QDialog(parent), sheets_(new NumberBox(1, MostSheets, this)),
      destination_(new QComboBox(this)), twoSided_(new QCheckBox(tr("Print on &both sides"), this)),
      copies_(new NumberBox(1, PrintRequest::MostCopies, this)),
      set_(new NumberBox(1, sheetset::MostSets, this)),
      first_(new NumberBox(1, sheetset::MostSets, this)),
      numbered_(new QCheckBox(tr("&Number each sheet"), this)), failure_(new QLabel(this)),
      wanted_(memory.printer), wantsPdf_(memory.toPdfFile) {
    setWindowTitle(tr("Print"));

    sheets_->setValue(memory.sheets);
    sheets_->setAccessibleDescription(
        tr("Each sheet is a different one, one a page, the first the one shown"));
    copies_->setValue(memory.copies);
    copies_->setAccessibleDescription(tr("Each copy holds every sheet, in order"));
    set_->setValue(int(set));
    first_->setValue(int(sheet));
    numbered_->setChecked(memory.numbered);
    numbered_->setAccessibleDescription(tr("Under each sheet, its set and number"));
    twoSided_->setEnabled(false);

    destination_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Until the print system has listed its printers: its default, the printer chosen last,
    // and the PDF file.
    destination_->addItem(tr("Default printer"), QString());
    if (!memory.printer.isEmpty()) {
        addChoice({memory.printer, {}, false, false});
    }
    destination_->addItem(tr("PDF file"));
    destination_->setItemData(destination_->count() - 1, true, PdfFileRole);
    const int start = wantsPdf_ ? destination_->count() - 1 : destination_->count() - 2;
    destination_->setCurrentIndex(start);
    connect(destination_, &QComboBox::activated, this, [this] {
        wanted_ = printer();
        wantsPdf_ = toPdfFile();
    });
    connect(destination_, &QComboBox::currentIndexChanged, this, &PrintDialog::choiceChanged);
    choiceChanged();

    auto* form = new QFormLayout;
    const auto row = [&](const QString& text, QWidget* field) {
        auto* label = new QLabel(text, this);
        label->setBuddy(field);
        // A reader says the label's words, without the mnemonic's mark, whether it takes them as
        // the field's name or from the label the field is labelled by: Qt 6.8 passes on a
        // label's text with the mark as it is written, and Orca 48 says "Number of &sheets:".
        label->setAccessibleName(withoutMnemonic(text));
        field->setAccessibleName(withoutMnemonic(text));
        form->addRow(label, field);
    };
    row(tr("Number of &sheets:"), sheets_);
    row(tr("&Printer:"), destination_);
    form->addRow(QString(), twoSided_);
    twoSided_->setAccessibleName(withoutMnemonic(twoSided_->text()));
    row(tr("C&opies:"), copies_);
    row(tr("S&et:"), set_);
    row(tr("&First sheet:"), first_);
    form->addRow(QString(), numbered_);
    numbered_->setAccessibleName(withoutMnemonic(numbered_->text()));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    QPushButton* print = buttons->addButton(tr("Print"), QDialogButtonBox::AcceptRole);
    print->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    failure_->setWordWrap(true);
    failure_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(failure_);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    sheets_->setFocus();
}

PrintDialog::PrintDialog(const PrinterList& printers, QWidget* parent)
    : PrintDialog(PrintDialogMemory{}, 1, 1, parent) {
    setPrinters(printers);
}

int PrintDialog::widestChoice() const {
    const QScreen* screen = this->screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen != nullptr ? screen->availableGeometry().width() / ChoiceWidthDivisor : 400;
}

void PrintDialog::addChoice(const PrinterChoice& printer) {
    const QString whole = choiceText(printer);
    const QString shown =
        destination_->fontMetrics().elidedText(whole, Qt::ElideMiddle, widestChoice());
    destination_->addItem(shown, printer.name);
    const int at = destination_->count() - 1;
    destination_->setItemData(at, printer.twoSided, TwoSidedRole);
    destination_->setItemData(at, whole, Qt::ToolTipRole);
    destination_->setItemData(at, whole, Qt::AccessibleTextRole);
}

void PrintDialog::setPrinters(const PrinterList& printers) {
    const QSignalBlocker quiet(destination_);
    destination_->clear();
    int byDefault = -1;
    for (const PrinterChoice& printer : printers.printers) {
        addChoice(printer);
        if (printer.isDefault && byDefault < 0) {
            byDefault = destination_->count() - 1;
        }
    }
    // Where the print system listed none, or no default among them, its default is still the
    // one to try: a print there says what is wrong.
    if (byDefault < 0) {
        destination_->insertItem(0, tr("Default printer"), QString());
        byDefault = 0;
    }
    destination_->addItem(tr("PDF file"));
    destination_->setItemData(destination_->count() - 1, true, PdfFileRole);
    int chosen = byDefault;
    if (wantsPdf_) {
        chosen = destination_->count() - 1;
    } else if (!wanted_.isEmpty()) {
        const int named = destination_->findData(wanted_, PrinterRole);
        if (named >= 0) {
            chosen = named;
        }
    }
    destination_->setCurrentIndex(chosen);
    if (printers.failure.failed()) {
        failure_->setText(describe(printers.failure));
        failure_->show();
    } else {
        failure_->hide();
    }
    choiceChanged();
    keepOnScreen();
}

// The dialog was placed on the screen as it opened; a list that makes it wider or taller as it
// comes could push it past the screen's edge.
void PrintDialog::keepOnScreen() {
    if (!isVisible() || screen() == nullptr) {
        return;
    }
    layout()->activate();
    const QRect area = screen()->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveRight(std::min(frame.right(), area.right()));
    frame.moveBottom(std::min(frame.bottom(), area.bottom()));
    frame.moveLeft(std::max(frame.left(), area.left()));
    frame.moveTop(std::max(frame.top(), area.top()));
    if (frame.topLeft() != frameGeometry().topLeft()) {
        move(frame.topLeft());
    }
}

void PrintDialog::choiceChanged() {
    const bool canTwoSided = destination_->currentData(TwoSidedRole).toBool();
    twoSided_->setEnabled(canTwoSided);
    if (!canTwoSided) {
        twoSided_->setChecked(false);
    }
    const int at = destination_->currentIndex();
    QString whole = destination_->itemData(at, Qt::AccessibleTextRole).toString();
    if (whole.isEmpty()) {
        whole = destination_->itemText(at);
    }
    destination_->setToolTip(whole);
    if (destination_->hasFocus()) {
        presentNewChoice(destination_, whole);
    }
}

void PrintDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    sheets_->setFocus();
    sheets_->selectAll();
}

void PrintDialog::accept() {
    const NumberProblem problem =
        checkPrintNumbers({sheets_->typed(), copies_->typed(), set_->typed(), first_->typed()});
    if (problem.field == NumberProblem::Field::None) {
        QDialog::accept();
        return;
    }
    NumberBox* field = problem.field == NumberProblem::Field::Sheets   ? sheets_
                       : problem.field == NumberProblem::Field::Copies ? copies_
                       : problem.field == NumberProblem::Field::Set    ? set_
                                                                       : first_;
    // The program's box, as every other that says why something cannot be done.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("KESTOVAR Quillrun"), problem.message,
                    QMessageBox::Ok, this);
    box.exec();
    field->setFocus();
    // Its text selected once the dialog is the active window again: a selection that a screen
    // reader hears of while the box's window is going, before the dialog's comes back, finds
    // Orca 43 between windows, with no script to handle it, and fails there.
    if (isActiveWindow()) {
        field->selectAll();
    } else {
        refused_ = field;
    }
}

void PrintDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && refused_ != nullptr) {
        refused_->selectAll();
        refused_ = nullptr;
    }
}

int PrintDialog::sheets() const {
    return int(typedNumber(sheets_->typed()).value_or(sheets_->value()));
}

int PrintDialog::copies() const {
    return int(typedNumber(copies_->typed()).value_or(copies_->value()));
}

std::int64_t PrintDialog::set() const {
    return typedNumber(set_->typed()).value_or(set_->value());
}

std::int64_t PrintDialog::first() const {
    return typedNumber(first_->typed()).value_or(first_->value());
}

bool PrintDialog::numbered() const {
    return numbered_->isChecked();
}

bool PrintDialog::twoSided() const {
    return twoSided_->isEnabled() && twoSided_->isChecked();
}

// Empty for the PDF file as well as for the default printer, so toPdfFile() has to tell the two
// apart.
QString PrintDialog::printer() const {
    return toPdfFile() ? QString() : destination_->currentData(PrinterRole).toString();
}

bool PrintDialog::toPdfFile() const {
    return destination_->currentData(PdfFileRole).toBool();
}

PrintDialogMemory PrintDialog::remembered(PrintDialogMemory memory) const {
    memory.sheets = sheets();
    memory.copies = copies();
    // A PDF file keeps the printer chosen before it, for when a printer is chosen again.
    if (!toPdfFile()) {
        memory.printer = printer();
    }
    memory.toPdfFile = toPdfFile();
    memory.numbered = numbered();
    return memory;
}

} // namespace quillrun
