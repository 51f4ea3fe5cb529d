#pragma once

#include <QDialog>
#include <cstdint>

class QSpinBox;

namespace quillrun {

// "Go to Sheet…": a set and a sheet of it, to put on the main window. Both begin at the sheet the
// window shows; the sheet has the focus with its text selected.
class GoToSheetDialog final : public QDialog {
    Q_OBJECT

public:
    GoToSheetDialog(std::int64_t set, std::int64_t sheet, QWidget* parent = nullptr);

    std::int64_t set() const;
    std::int64_t sheet() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QSpinBox* set_;
    QSpinBox* sheet_;
};

} // namespace quillrun
