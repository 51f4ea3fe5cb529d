#pragma once

#include "ui/printing/destinations.h"
#include "ui/printing/printrequest.h"

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;

namespace quillrun {

class NumberBox;

// What the print dialog remembers of the last print asked for through it, for as long as the
// program runs: the window that opens the dialog keeps one and hands it to each new dialog.
struct PrintDialogMemory {
    int sheets = 1;
    int copies = 1;
    // The printer ("name" or "name/instance"); empty for the print system's default.
    QString printer;
    bool toPdfFile = false;
    bool numbered = true;
    // Where the last PDF went: the save dialog starts there. Empty until one was saved.
    QString pdfFolder;
    QString pdfFileName;

    // Where the save dialog starts: the last PDF's folder and name, else `suggested`.
    QString pdfPath(const QString& suggested) const;
    // Keeps the folder and the name of `path`, a PDF just chosen.
    void rememberPdf(const QString& path);
};

// The dialog's numbers as typed, and what is wrong with them: the first field that cannot be
// printed and why, in words that name its limit; Field::None when all can be printed.
struct PrintNumbers {
    QString sheets;
    QString copies;
    QString set;
    QString first;
};
struct NumberProblem {
    enum class Field { None, Sheets, Copies, Set, First };
    Field field = Field::None;
    QString message;
};
NumberProblem checkPrintNumbers(const PrintNumbers& numbers);
// A whole number as a user types one, in the user's way of writing numbers or plainly; nothing
// for any other text.
std::optional<std::int64_t> typedNumber(const QString& text);

// The print system's printers, listed on a thread of their own so that nothing waits for them:
// listed() comes on the window's thread once the list is in. The listing runs to its own
// deadline whether or not its object still exists; nothing waits for it when the object goes.
class PrinterListing final : public QObject {
    Q_OBJECT

public:
    explicit PrinterListing(std::function<PrinterList()> list, QObject* parent = nullptr);
    ~PrinterListing() override;

    bool done() const;
    // The list, once done().
    PrinterList printers() const;
    // Blocks until the list is in (bounded by the listing's own deadline).
    void wait() const;

signals:
    void listed();

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

// "Print…": how many sheets, from which set and sheet, in how many copies, numbered or not, and
// where they go: a printer of the print system, the default one chosen to begin with, or a PDF
// file. The number of sheets has the focus with its text selected, so that typing a number and
// Return prints. The printers can come after the dialog has opened (setPrinters()).
class PrintDialog final : public QDialog {
    Q_OBJECT

public:
    static constexpr int MostSheets = PrintRequest::MostSheets;

    // A dialog that starts from what `memory` kept, at sheet `sheet` of set `set`, with only the
    // print system's default printer and a PDF file to choose until setPrinters().
    PrintDialog(const PrintDialogMemory& memory, std::int64_t set, std::int64_t sheet,
                QWidget* parent = nullptr);
    // The dialog as it starts on the first print, with `printers`.
    explicit PrintDialog(const PrinterList& printers, QWidget* parent = nullptr);

    // Puts the printers listed in the list; the choice the user made stays where it can.
    void setPrinters(const PrinterList& printers);

    int sheets() const;
    int copies() const;
    std::int64_t set() const;
    std::int64_t first() const;
    bool numbered() const;
    // On both sides, where the chosen printer can.
    bool twoSided() const;
    // The printer chosen ("name" or "name/instance"; empty for the print system's default), or
    // the PDF file.
    QString printer() const;
    bool toPdfFile() const;
    // `memory` with what this dialog was accepted with.
    PrintDialogMemory remembered(PrintDialogMemory memory) const;

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void addChoice(const PrinterChoice& printer);
    void choiceChanged();
    int widestChoice() const;
    void keepOnScreen();

    NumberBox* sheets_;
    QComboBox* destination_;
    QCheckBox* twoSided_;
    NumberBox* copies_;
    NumberBox* set_;
    NumberBox* first_;
    QCheckBox* numbered_;
    QLabel* failure_;
    // What the user chose before the printers came, to keep once they are in.
    QString wanted_;
    bool wantsPdf_ = false;
    // The field refused, to select once the dialog is active again.
    QPointer<NumberBox> refused_;
};

} // namespace quillrun
