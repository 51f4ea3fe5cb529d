#include "sheetaccessible.h"

namespace quillrun {

namespace {

// The grid indices of a row's elements, left to right.
int firstIndex(int row) {
    return SheetGrid::indexAt(row, 0);
}
int endIndex(int row) {
    return row == SheetGrid::FooterRow ? SheetGrid::IndexCount : SheetGrid::indexAt(row + 1, 0);
}

} // namespace

SheetAccessible::SheetAccessible(
    const SurfaceAccessible* parent,
    const std::array<const LightLabel*, SheetGrid::IndexCount>& elements,
    std::function<QString()> name)
    : PartAccessible(parent), parent_(parent), name_(std::move(name)), elements_(elements) {
    for (const LightLabel* label : elements_) {
        if (label != nullptr) {
            box_ |= label->box;
        }
    }
}

SheetAccessible::~SheetAccessible() {
    for (const QAccessible::Id id : rowIds_) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

QAccessibleInterface* SheetAccessible::row(int row) const {
    const auto slot = static_cast<std::size_t>(row);
    if (rows_[slot] == nullptr) {
        rows_[slot] = new SheetRowAccessible(this, row);
        rowIds_[slot] = QAccessible::registerAccessibleInterface(rows_[slot]);
    }
    return rows_[slot];
}

void SheetAccessible::renewLevels() {
    // A reader keeps what it has read of an object for as long as it is the same object, and
    // Qt's AT-SPI bridge tells it of no new names here; so each level row it has met becomes a
    // new object, made when next asked for. The footer never changes, and stays what it is.
    for (std::size_t slot = 0; slot < SheetGrid::LevelRows; ++slot) {
        if (rows_[slot] != nullptr) {
            QAccessible::deleteAccessibleInterface(rowIds_[slot]);
            rows_[slot] = nullptr;
            rowIds_[slot] = 0;
        }
    }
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
    return row(SheetGrid::rowOf(index));
}

QAccessibleInterface* SheetAccessible::child(int index) const {
    if (index < 0 || index >= Rows) {
        return nullptr;
    }
    return row(index);
}

int SheetAccessible::childCount() const {
    return Rows;
}

int SheetAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* row = dynamic_cast<const SheetRowAccessible*>(child);
    if (row == nullptr || row->parent() != this) {
        return -1;
    }
    return row->row();
}

QString SheetAccessible::text(QAccessible::Text which) const {
    // The program's own word for the sheet, as its commands say it, and which sheet it is.
    if (which != QAccessible::Name) {
        return {};
    }
    return name_ ? name_() : QCoreApplication::translate("Accessibility", "Game form");
}

QRect SheetAccessible::rect() const {
    return parent_->screenBox(box_);
}

QAccessible::Role SheetAccessible::role() const {
    return QAccessible::Grouping;
}

QAccessible::State SheetAccessible::state() const {
    QAccessible::State state;
    state.invisible = !parent_->surfaceShown();
    state.readOnly = true;
    return state;
}

SheetRowAccessible::SheetRowAccessible(const SheetAccessible* sheet, int row)
    : PartAccessible(sheet), sheet_(sheet), row_(row) {
    for (int index = firstIndex(row); index < endIndex(row); ++index) {
        if (const LightLabel* label = sheet_->label(index)) {
            box_ |= label->box;
        }
    }
}

QString SheetRowAccessible::text(QAccessible::Text which) const {
    if (which != QAccessible::Name) {
        return {};
    }
    // Left to right as the row shows it; the blank count boxes and the footer's blank box add
    // nothing.
    QString name;
    for (int index = firstIndex(row_); index < endIndex(row_); ++index) {
        const LightLabel* label = sheet_->label(index);
        if (label == nullptr) {
            continue;
        }
        const QString words = spokenCaption(label->face->caption);
        if (!words.isEmpty()) {
            if (!name.isEmpty()) {
                name += u' ';
            }
            name += words;
        }
    }
    return name;
}

QRect SheetRowAccessible::rect() const {
    return sheet_->surface()->screenBox(box_);
}

QAccessible::State SheetRowAccessible::state() const {
    QAccessible::State state;
    state.invisible = !sheet_->surface()->surfaceShown();
    state.readOnly = true;
    return state;
}

} // namespace quillrun
