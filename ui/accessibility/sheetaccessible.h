#pragma once

#include "sheet/sheetgrid.h"
#include "surfaceaccessible.h"

#include <array>
#include <functional>

namespace quillrun {

// The sheet grid as a reader reads it: one line of text a row. Each level row is one object
// named by its level number and its 22 symbols ("48 -10 -10 P 1 …"), the footer one named by its
// words; a blank count box says nothing. A reader splits a name into words itself, so it still
// steps through a level symbol by symbol, and it reads the whole sheet in the time it takes for
// 50 objects rather than for 1,228: a screen reader asks every object it reviews a dozen
// questions, each a round trip over the accessibility bus.
// A row's name is what its labels show, read at every request. A new sheet (`renewLevels`)
// makes the level rows new objects, so that a reader that keeps what it read reads them anew.
class SheetAccessible final : public PartAccessible {
public:
    static constexpr int Rows = SheetGrid::LevelRows + 1; // the level rows and the footer

    // `elements` holds the surface's label of every grid index (nullptr in the gaps).
    SheetAccessible(const SurfaceAccessible* parent,
                    const std::array<const LightLabel*, SheetGrid::IndexCount>& elements,
                    std::function<QString()> name = {});
    ~SheetAccessible() override;
    SheetAccessible(const SheetAccessible&) = delete;
    SheetAccessible& operator=(const SheetAccessible&) = delete;

    const SurfaceAccessible* surface() const { return parent_; }
    const LightLabel* label(int index) const { return elements_[static_cast<std::size_t>(index)]; }
    // Puts new objects in place of the level rows a reader has met.
    void renewLevels();

    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text which) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType /*type*/) override { return nullptr; }

private:
    QAccessibleInterface* row(int row) const;

    const SurfaceAccessible* parent_;
    std::function<QString()> name_;
    std::array<const LightLabel*, SheetGrid::IndexCount> elements_;
    QRect box_;
    mutable std::array<QAccessibleInterface*, Rows> rows_{};
    mutable std::array<QAccessible::Id, Rows> rowIds_{};
};

// One row of the grid, read as one line: a level row or the footer.
class SheetRowAccessible final : public PartAccessible {
public:
    SheetRowAccessible(const SheetAccessible* sheet, int row);

    int row() const { return row_; }

    QString text(QAccessible::Text which) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType /*type*/) override { return nullptr; }

private:
    const SheetAccessible* sheet_;
    int row_;
    QRect box_;
};

} // namespace quillrun
