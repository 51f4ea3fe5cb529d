#include "ui/printing/printdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace quillrun {

namespace {

// What each choice of the printer box holds: the printer's name, or nothing for the PDF file.
constexpr int PrinterRole = Qt::UserRole;
constexpr int PdfFileRole = Qt::UserRole + 1;

QString choiceText(const PrinterChoice& printer) {
    QString text = printer.name;
    if (!printer.description.isEmpty() && printer.description != printer.name) {
        text += QStringLiteral(" \u2013 ") + printer.description;
    }
    if (printer.isDefault) {
        text += QStringLiteral(" (default)");
    }
    return text;
}

} // namespace

PrintDialog::PrintDialog(const PrinterList& printers, QWidget* parent)
    : QDialog(parent), sheets_(new QSpinBox(this)), destination_(new QComboBox(this)) {
    setWindowTitle(QStringLiteral("Print"));

    sheets_->setRange(1, MostSheets);
    sheets_->setValue(1);
    sheets_->setAccessibleDescription(
        QStringLiteral("Each sheet is a different one, one a page, the first the one shown"));

    int chosen = -1;
    for (const PrinterChoice& printer : printers.printers) {
        destination_->addItem(choiceText(printer), printer.name);
        if (printer.isDefault && chosen < 0) {
            chosen = destination_->count() - 1;
        }
    }
    // Where the print system listed none, or no default among them, its default is still the
    // one to try: a print there says what is wrong.
    if (chosen < 0) {
        destination_->insertItem(0, QStringLiteral("Default printer"), QString());
        chosen = 0;
    }
    destination_->addItem(QStringLiteral("PDF file"));
    destination_->setItemData(destination_->count() - 1, true, PdfFileRole);
    destination_->setCurrentIndex(chosen);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Number of &sheets:"), sheets_);
    form->addRow(QStringLiteral("&Printer:"), destination_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    QPushButton* print = buttons->addButton(QStringLiteral("Print"), QDialogButtonBox::AcceptRole);
    print->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    if (printers.failure.failed()) {
        auto* failure = new QLabel(describe(printers.failure), this);
        failure->setWordWrap(true);
        layout->addWidget(failure);
    }
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    sheets_->setFocus();
}

void PrintDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    sheets_->setFocus();
    sheets_->selectAll();
}

int PrintDialog::sheets() const {
    return sheets_->value();
}

QString PrintDialog::printer() const {
    return toPdfFile() ? QString() : destination_->currentData(PrinterRole).toString();
}

bool PrintDialog::toPdfFile() const {
    return destination_->currentData(PdfFileRole).toBool();
}

} // namespace quillrun
