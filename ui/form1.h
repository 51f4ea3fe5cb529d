#pragma once

#include "designwindow.h"
#include "printing/printcommand.h"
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

// The main window: two banners, the commands row, the sheet grid with its footer and the legend,
// all light labels on one surface. The sheet lives only in the grid `Label1`, which the generator
// writes and the window paints from.
class Form1 final : public DesignWindow {
    Q_OBJECT

public:
    // Creating the window loads it: its controls are built from the design and its load handler
    // fills the first sheet. It stays hidden until shown.
    explicit Form1(RandomSource& random, QWidget* parent = nullptr);
    ~Form1() override;

    void GenerateSheet();
    void ExecuteLink(const QString& link);
    // Saves the sheet as a PDF, the page a print would send, where the user says.
    void saveAsPdf();

    const SheetGrid& sheet() const { return Label1; }
    const SheetGenerator& generator() const { return generator_; }
    int sheetsGenerated() const { return sheetsGenerated_; }

    // How a print is carried out; the program prints on the default printer, tests put their
    // own in its place.
    void setPrintFunction(PrintFunction print) { print_ = std::move(print); }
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

private:
    void Form_Load();
    void Form_Click();
    void Label1_Click(std::int16_t index);
    void Label2_Click();
    void Label3_Click();
    void Label4_Click();
    void Label13_Click();

    void printWindow();
    void buildLabels();
    void buildCommandActions();

    SheetGrid Label1;
    SheetGenerator generator_;
    int sheetsGenerated_ = 0;
    LabelPicture topBanner_;
    LabelPicture bottomBanner_;
    PrintFunction print_;
    std::unique_ptr<LinkOpener> linkOpener_;
    AskFileName askFileName_;
    // The commands as the context menu and the shortcuts reach them: "Generate New",
    // "Printing", "Save as PDF…", "Website", "Exit".
    std::array<QAction*, 5> commandActions_{};
};

} // namespace quillrun
