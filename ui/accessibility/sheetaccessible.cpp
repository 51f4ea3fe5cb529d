#include "sheetaccessible.h"

namespace quillrun {

namespace {

using Kind = SheetGrid::Kind;

// The grid's elements in index order, and each index's place in that order (-1 in the gaps).
constexpr auto ChildIndices = [] {
    std::array<int, SheetGrid::ElementCount> indices{};
    std::size_t next = 0;
    for (int index = 0; index < SheetGrid::IndexCount; ++index) {
        if (SheetGrid::holdsElement(index)) {
            indices[next++] = index;
        }
    }
    return indices;
}();

constexpr auto ChildOfIndex = [] {
    std::array<int, SheetGrid::IndexCount> children{};
    children.fill(-1);
    for (std::size_t child = 0; child < ChildIndices.size(); ++child) {
        children[static_cast<std::size_t>(ChildIndices[child])] = static_cast<int>(child);
    }
    return children;
}();

constexpr int FooterIndex(int column) {
    // The footer's first box stands under the level numbers and the left count boxes, its
    // middle box under the game cells, its last under the right count boxes.
    if (column == 0) {
        return SheetGrid::FooterFirstIndex;
    }
    return column <= SheetGrid::GameColumns ? SheetGrid::FooterFirstIndex + 1
                                            : SheetGrid::FooterFirstIndex + 2;
}

} // namespace

SheetAccessible::SheetAccessible(
    const SurfaceAccessible* parent,
    const std::array<const LightLabel*, SheetGrid::IndexCount>& elements)
    : PartAccessible(parent), parent_(parent), elements_(elements) {
    for (const LightLabel* label : elements_) {
        if (label != nullptr) {
            box_ |= label->box;
        }
    }
}

SheetAccessible::~SheetAccessible() {
    for (const QAccessible::Id id : childIds_) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

int SheetAccessible::indexOfCell(int row, int column) {
    const int offset = column <= SheetGrid::GameColumns ? column + 1 : SheetGrid::RightCountOffset;
    return SheetGrid::indexAt(row, offset);
}

QAccessibleInterface* SheetAccessible::element(int index) const {
    const auto slot = static_cast<std::size_t>(index);
    if (children_[slot] == nullptr) {
        auto* element = new SheetElementAccessible(this, index);
        children_[slot] = element;
        childIds_[slot] = QAccessible::registerAccessibleInterface(element);
    }
    return children_[slot];
}

QAccessibleInterface* SheetAccessible::childAt(int x, int y) const {
    const LabelSurface* surface = parent_->surface();
    if (surface == nullptr) {
        return nullptr;
    }
    const LightLabel* label =
        surface->labelAt(surface->surfacePoint(surface->mapFromGlobal(QPoint(x, y))));
    if (label == nullptr) {
        return nullptr;
    }
    const int index = label->arrayIndex;
    if (index < 0 || index >= SheetGrid::IndexCount ||
        elements_[static_cast<std::size_t>(index)] != label) {
        return nullptr;
    }
    return element(index);
}

QAccessibleInterface* SheetAccessible::child(int index) const {
    if (index < 0 || index >= SheetGrid::ElementCount) {
        return nullptr;
    }
    return element(ChildIndices[static_cast<std::size_t>(index)]);
}

int SheetAccessible::childCount() const {
    return SheetGrid::ElementCount;
}

int SheetAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* element = dynamic_cast<const SheetElementAccessible*>(child);
    if (element == nullptr || element->parent() != this) {
        return -1;
    }
    return ChildOfIndex[static_cast<std::size_t>(element->gridIndex())];
}

QString SheetAccessible::text(QAccessible::Text which) const {
    // The program's own word for the sheet, as its commands say it.
    return which == QAccessible::Name ? QStringLiteral("Game form") : QString();
}

QRect SheetAccessible::rect() const {
    return parent_->screenBox(box_);
}

QAccessible::Role SheetAccessible::role() const {
    return QAccessible::Table;
}

QAccessible::State SheetAccessible::state() const {
    QAccessible::State state;
    state.invisible = !parent_->surfaceShown();
    state.readOnly = true;
    return state;
}

void* SheetAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return nullptr;
}

QAccessibleInterface* SheetAccessible::caption() const {
    return nullptr;
}

QAccessibleInterface* SheetAccessible::summary() const {
    return nullptr;
}

QAccessibleInterface* SheetAccessible::cellAt(int row, int column) const {
    if (row < 0 || row >= Rows || column < 0 || column >= Columns) {
        return nullptr;
    }
    return element(indexOfCell(row, column));
}

int SheetAccessible::selectedCellCount() const {
    return 0;
}

QList<QAccessibleInterface*> SheetAccessible::selectedCells() const {
    return {};
}

QString SheetAccessible::columnDescription(int column) const {
    if (column < 0 || column >= Columns) {
        return {};
    }
    return spokenCaption(label(FooterIndex(column)).face->caption);
}

QString SheetAccessible::rowDescription(int row) const {
    if (row < 0 || row >= Rows) {
        return {};
    }
    return spokenCaption(label(SheetGrid::indexAt(row, 0)).face->caption);
}

int SheetAccessible::selectedColumnCount() const {
    return 0;
}

int SheetAccessible::selectedRowCount() const {
    return 0;
}

int SheetAccessible::columnCount() const {
    return Columns;
}

int SheetAccessible::rowCount() const {
    return Rows;
}

QList<int> SheetAccessible::selectedColumns() const {
    return {};
}

QList<int> SheetAccessible::selectedRows() const {
    return {};
}

bool SheetAccessible::isColumnSelected(int /*column*/) const {
    return false;
}

bool SheetAccessible::isRowSelected(int /*row*/) const {
    return false;
}

bool SheetAccessible::selectRow(int /*row*/) {
    return false;
}

bool SheetAccessible::selectColumn(int /*column*/) {
    return false;
}

bool SheetAccessible::unselectRow(int /*row*/) {
    return false;
}

bool SheetAccessible::unselectColumn(int /*column*/) {
    return false;
}

void SheetAccessible::modelChange(QAccessibleTableModelChangeEvent* event) {
    if (event->modelChangeType() != QAccessibleTableModelChangeEvent::ModelReset) {
        return;
    }
    // A new sheet keeps the table's shape, but a reader keeps what it has read of an element
    // for as long as the element is the same object, and Qt's AT-SPI bridge passes no table
    // event on. So each game cell becomes a new object, made when next asked for, as Qt's own
    // tables do on a reset; a reader asking again then reads the new symbol. The level
    // numbers, count boxes and footer never change, and stay what they are.
    for (int index = 0; index < SheetGrid::IndexCount; ++index) {
        const auto slot = static_cast<std::size_t>(index);
        if (children_[slot] != nullptr && SheetGrid::kindOf(index) == Kind::GameCell) {
            QAccessible::deleteAccessibleInterface(childIds_[slot]);
            children_[slot] = nullptr;
            childIds_[slot] = 0;
        }
    }
}

SheetElementAccessible::SheetElementAccessible(const SheetAccessible* table, int index)
    : PartAccessible(table), table_(table), index_(index), kind_(SheetGrid::kindOf(index)) {}

bool SheetElementAccessible::isCell() const {
    return kind_ == Kind::LeftCount || kind_ == Kind::GameCell || kind_ == Kind::RightCount;
}

QString SheetElementAccessible::text(QAccessible::Text which) const {
    if (which != QAccessible::Name) {
        return {};
    }
    // Blank for the count boxes, which are there to be written in.
    return spokenCaption(table_->label(index_).face->caption);
}

QRect SheetElementAccessible::rect() const {
    return table_->surface()->screenBox(table_->label(index_).box);
}

QAccessible::Role SheetElementAccessible::role() const {
    switch (kind_) {
    case Kind::LevelNumber:
        return QAccessible::RowHeader;
    case Kind::Footer:
        return QAccessible::ColumnHeader;
    default:
        return QAccessible::Cell;
    }
}

QAccessible::State SheetElementAccessible::state() const {
    QAccessible::State state;
    state.invisible = !table_->surface()->surfaceShown();
    state.readOnly = true;
    return state;
}

void* SheetElementAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableCellInterface && isCell()) {
        return static_cast<QAccessibleTableCellInterface*>(this);
    }
    return nullptr;
}

bool SheetElementAccessible::isSelected() const {
    return false;
}

QList<QAccessibleInterface*> SheetElementAccessible::columnHeaderCells() const {
    return {table_->element(FooterIndex(columnIndex()))};
}

QList<QAccessibleInterface*> SheetElementAccessible::rowHeaderCells() const {
    return {table_->element(SheetGrid::indexAt(rowIndex(), 0))};
}

int SheetElementAccessible::columnIndex() const {
    const int offset = SheetGrid::offsetOf(index_);
    return offset == SheetGrid::RightCountOffset ? SheetAccessible::Columns - 1 : offset - 1;
}

int SheetElementAccessible::rowIndex() const {
    return SheetGrid::rowOf(index_);
}

int SheetElementAccessible::columnExtent() const {
    return 1;
}

int SheetElementAccessible::rowExtent() const {
    return 1;
}

QAccessibleInterface* SheetElementAccessible::table() const {
    return const_cast<SheetAccessible*>(table_);
}

} // namespace quillrun
