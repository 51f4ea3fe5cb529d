/*
 * Edits a set and a sheet number in two spin boxes that hold the only copy of both, so the getters
 * return the edited numbers even after Cancel and the dialog's result has to be checked first.
 */
#include "gotosheetdialog.h"

#include "sheet/sheetset.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace quillrun {

GoToSheetDialog::GoToSheetDialog(std::int64_t set, std::int64_t sheet, QWidget* parent)
    : QDialog(parent), set_(new QSpinBox(this)), sheet_(new QSpinBox(this)) {
    setWindowTitle(tr("Go to Sheet"));
    for (QSpinBox* field : {set_, sheet_}) {
        field->setRange(1, int(sheetset::MostSets));
    }
    // The range must already be set: a spin box clamps to it, and with the default maximum of 99
    // sheet 150 would open as 99.
    set_->setValue(int(set));
    sheet_->setValue(int(sheet));
    set_->setAccessibleDescription(
        tr("Set 1 is the series every launch shows; every other set is a series of its own"));
    sheet_->setAccessibleDescription(tr("The sheet's number in its set, 1 its first"));

    auto* form = new QFormLayout;
    form->addRow(tr("&Set:"), set_);
    form->addRow(tr("S&heet:"), sheet_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Keeps the dialog at its size hint, so it can't be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void GoToSheetDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Runs at each showing, so typing replaces the old number at once.
    sheet_->setFocus();
    sheet_->selectAll();
}

std::int64_t GoToSheetDialog::set() const {
    return set_->value();
}

std::int64_t GoToSheetDialog::sheet() const {
    return sheet_->value();
}

} // namespace quillrun
