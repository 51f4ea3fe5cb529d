#pragma once

#include <QAccessibleInterface>

namespace quillrun {

// What every accessible part of a window shares: it stands for labels of its parent's window,
// so it has no object of its own, is valid while its parent is and lives in its parent's
// window, and a reader cannot edit its text. Most parts have no children; the sheet's table
// overrides that.
class PartAccessible : public QAccessibleInterface {
public:
    explicit PartAccessible(const QAccessibleInterface* parent)
        : parent_(const_cast<QAccessibleInterface*>(parent)) {}

    bool isValid() const override { return parent_->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent_->window(); }
    QAccessibleInterface* parent() const override { return parent_; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    void setText(QAccessible::Text /*which*/, const QString& /*text*/) override {}

private:
    // Qt's interface hands its parent out as non-const; a part never changes it.
    QAccessibleInterface* parent_;
};

} // namespace quillrun
