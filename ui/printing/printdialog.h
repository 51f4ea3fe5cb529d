#pragma once

#include "ui/printing/destinations.h"
#include "ui/printing/printrequest.h"

#include <QDialog>

class QComboBox;
class QSpinBox;

namespace quillrun {

// "Print…": how many sheets, and where they go: a printer of the print system, the default one
// chosen to begin with, or a PDF file. The number has the focus with its text selected, so that
// typing a number and Return prints.
class PrintDialog final : public QDialog {
    Q_OBJECT

public:
    static constexpr int MostSheets = PrintRequest::MostSheets;

    PrintDialog(const PrinterList& printers, QWidget* parent = nullptr);

    int sheets() const;
    // The printer chosen ("name" or "name/instance"; empty for the print system's default), or
    // the PDF file.
    QString printer() const;
    bool toPdfFile() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QSpinBox* sheets_;
    QComboBox* destination_;
};

} // namespace quillrun
