#pragma once

#include "sheet/sheetgrid.h"
#include "surfaceaccessible.h"

#include <array>

namespace quillrun {

// The sheet grid as a table a reader walks: 49 rows, level 48 first, each headed by its level
// number; 24 columns, the left count box, the 22 game cells and the right count box, headed by
// the footer box under them. Its children are all 1,228 elements of the grid in index order:
// row by row the level number and the row's 24 cells, then the three footer boxes. A cell's
// name is what it shows, read at every request; on the reset that announces a new sheet the
// game cells become new objects, so that a reader that keeps what it read reads it anew.
class SheetAccessible final : public PartAccessible, public QAccessibleTableInterface {
public:
    static constexpr int Rows = SheetGrid::LevelRows;
    static constexpr int Columns = SheetGrid::GameColumns + 2;

    // `elements` holds the surface's label of every grid index (nullptr in the gaps).
    SheetAccessible(const SurfaceAccessible* parent,
                    const std::array<const LightLabel*, SheetGrid::IndexCount>& elements);
    ~SheetAccessible() override;
    SheetAccessible(const SheetAccessible&) = delete;
    SheetAccessible& operator=(const SheetAccessible&) = delete;

    // The grid element at `index` (it must hold one), created when first asked for.
    QAccessibleInterface* element(int index) const;
    const SurfaceAccessible* surface() const { return parent_; }
    const LightLabel& label(int index) const { return *elements_[static_cast<std::size_t>(index)]; }
    // The grid index of table cell (row, column).
    static int indexOfCell(int row, int column);

    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text which) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface* caption() const override;
    QAccessibleInterface* summary() const override;
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    const SurfaceAccessible* parent_;
    std::array<const LightLabel*, SheetGrid::IndexCount> elements_;
    QRect box_;
    mutable std::array<QAccessibleInterface*, SheetGrid::IndexCount> children_{};
    mutable std::array<QAccessible::Id, SheetGrid::IndexCount> childIds_{};
};

// One element of the grid: a level number is a row header, a footer box a column header, a
// count box or game cell a table cell.
class SheetElementAccessible final : public PartAccessible, public QAccessibleTableCellInterface {
public:
    SheetElementAccessible(const SheetAccessible* table, int index);

    int gridIndex() const { return index_; }

    QString text(QAccessible::Text which) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override;
    int rowExtent() const override;
    QAccessibleInterface* table() const override;

private:
    bool isCell() const;

    const SheetAccessible* table_;
    int index_;
    SheetGrid::Kind kind_;
};

} // namespace quillrun
