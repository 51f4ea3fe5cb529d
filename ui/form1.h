#pragma once

#include "designwindow.h"
#include "printing/destinations.h"
#include "printing/printcommand.h"
#include "printing/printdialog.h"
#include "printing/printrequest.h"
#include "sheet/sheetgenerator.h"
#include "sheet/sheetgrid.h"

#include <QPixmap>
#include <array>
#include <functional>
#include <memory>

class QAction;

namespace quillrun {

class LinkOpener;
class RandomSource;
class SheetPage;

// The main window: two banners, the commands row, the sheet grid with its footer and the legend,
// all light labels on one surface. The sheet lives only in the grid `Label1`, which the generator
// writes and the window paints from.
class Form1 final : public DesignWindow {
    Q_OBJECT

public:
    // The name of every print job the program sends.
    static constexpr const char* PrintJobTitle = quillrun::PrintJobTitle;

    // Creating the window loads it: its controls are built from the design and its load handler
    // fills the first sheet. It stays hidden until shown.
    explicit Form1(RandomSource& random, QWidget* parent = nullptr);
    ~Form1() override;

    void GenerateSheet();
    void ExecuteLink(const QString& link);
    // Saves the sheet as a PDF, the page a print would send, where the user says.
    void saveAsPdf();
    // The print dialog: how many sheets, on which printer or into a PDF file.
    void printWithDialog();

    // A print of `sheets` sheets to `target`: the one the window shows, then the next ones of
    // the stream, each as "[ Generate New ]" would make it, one a page. Printing it touches
    // neither the window nor the stream.
    PrintRequest sheetRequest(int sheets, const PrintTarget& target) const;
    // Sends `sheets` sheets to `target` as one job. Once it was taken (the file written), the
    // window shows the last sheet sent and the stream goes on from there, as after as many new
    // sheets; otherwise both stay as they were.
    PrintResult printSheets(int sheets, const PrintTarget& target);
    // Carries out `request`. Where it starts at the sheet the window shows and was taken, the
    // window shows the last sheet printed and goes on from there; a print that starts elsewhere
    // leaves the window and its stream where they were.
    PrintResult print(const PrintRequest& request);

    // The set and the number in it of the sheet the window shows: set 1, sheet 1 at launch.
    std::int64_t shownSet() const { return shownSet_; }
    std::int64_t shownSheet() const { return shownSheet_; }
    // Puts sheet `sheet` of `set` on the window; "[ Generate New ]" goes on from there.
    void goToSheet(std::int64_t set, std::int64_t sheet);
    // "Go to Sheet…": asks which set and sheet, and puts it on the window.
    void goToSheetWithDialog();

    // The window's client area: the sheet it shows, as a print draws it.
    void paintSurface(QPainter& painter, const QRect& area) const override;

    const SheetGrid& sheet() const { return Label1; }
    const SheetGenerator& generator() const { return generator_; }
    int sheetsGenerated() const { return sheetsGenerated_; }

    // How a print is carried out; the program prints on the default printer, tests put their
    // own in its place.
    void setPrintFunction(PrintFunction print) { print_ = std::move(print); }
    // Where the print dialog's printers come from; the program asks the print system.
    void setListPrinters(std::function<PrinterList()> list) { listPrinters_ = std::move(list); }
    void setLinkOpener(std::unique_ptr<LinkOpener> opener);
    // How Save as PDF asks where to save; the program asks with its save dialog.
    void setAskFileName(AskFileName askFileName) { askFileName_ = std::move(askFileName); }
    // The product's web page: http, the host set at build time, and the path /ee/.
    static QString WebsiteAddress();

signals:
    // A new sheet stands in the grid (the window repaints it separately).
    void sheetGenerated();

protected:
    void labelClicked(const LightLabel& label) override;
    void backgroundClicked() override;
    QKeySequence commandShortcut(const LightLabel& label) const override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Form_Load();
    void Form_Click();
    void Label1_Click(std::int16_t index);
    void Label2_Click();
    void Label3_Click();
    void Label4_Click();
    void Label13_Click();

    void printWindow();
    // `count` new sheets at once, as many runs of the generator, announced as one.
    void advanceSheets(int count);
    void buildLabels();
    void buildCommandActions();

    SheetGrid Label1;
    RandomSource& random_;
    // The stream the sheets come from: the program's at launch, one of the window's own once a
    // sheet was gone to.
    RandomSource* stream_;
    std::unique_ptr<RandomSource> ownStream_;
    // Where the stream stood before the sheet shown: the series a print of it starts.
    std::unique_ptr<RandomSource> shownFrom_;
    std::int64_t shownSet_ = 1;
    std::int64_t shownSheet_ = 0;
    SheetGenerator generator_;
    std::unique_ptr<SheetPage> page_;
    int sheetsGenerated_ = 0;
    LabelPicture topBanner_;
    LabelPicture bottomBanner_;
    PrintFunction print_;
    std::function<PrinterList()> listPrinters_;
    std::unique_ptr<LinkOpener> linkOpener_;
    AskFileName askFileName_;
    // What the print dialog chose last, for the next one to start from.
    PrintDialogMemory printDialogMemory_;
    // The commands as the context menu and the shortcuts reach them: "Generate New",
    // "Printing", "Print…", "Save as PDF…", "Website", "Go to Sheet…", "Exit".
    std::array<QAction*, 7> commandActions_{};
};

} // namespace quillrun
