#include "accessibility.h"

#include "readerworkarounds.h"
#include "sheetaccessible.h"
#include "surfaceaccessible.h"
#include "ui/labels/labelsurface.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QHash>
#include <QMenu>
#include <algorithm>

namespace quillrun {

namespace {

bool isBlank(std::string_view caption) {
    return caption.find_first_not_of(' ') == std::string_view::npos;
}

// Collects a window's children and adds them in reading order: top to bottom, then left to
// right, which is how the designs are laid out.
class ChildList {
public:
    void add(QRect box, QAccessibleInterface* child, std::vector<const LightLabel*> labels) {
        entries_.push_back({box, child, std::move(labels)});
    }
    template <typename AddChild> void addInReadingOrder(AddChild addChild) {
        std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
            return std::pair(a.box.top(), a.box.left()) < std::pair(b.box.top(), b.box.left());
        });
        for (const Entry& entry : entries_) {
            addChild(entry.child, entry.labels);
        }
    }

private:
    struct Entry {
        QRect box;
        QAccessibleInterface* child;
        std::vector<const LightLabel*> labels;
    };
    std::vector<Entry> entries_;
};

// A window of light labels as its ReaderView describes it.
class WindowAccessible final : public SurfaceAccessible {
public:
    WindowAccessible(LabelSurface* window, ReaderView view)
        : SurfaceAccessible(window), view_(std::move(view)) {}

    ~WindowAccessible() override { QObject::disconnect(newSheet_); }
    WindowAccessible(const WindowAccessible&) = delete;
    WindowAccessible& operator=(const WindowAccessible&) = delete;

protected:
    void buildChildren() override {
        ChildList children;
        std::array<const LightLabel*, SheetGrid::IndexCount> grid{};
        std::vector<const LightLabel*> gridLabels;
        QRect gridBox;
        for (const LightLabel& label : surface()->labels()) {
            if (label.picture != nullptr) {
                children.add(label.box,
                             new LabelAccessible(this, label, LabelAccessible::Kind::Image,
                                                 pictureName(label.picture)),
                             {&label});
            } else if (view_.sheetCellHandler != LightLabel::NoHandler &&
                       label.handler == view_.sheetCellHandler) {
                grid[static_cast<std::size_t>(label.arrayIndex)] = &label;
                gridLabels.push_back(&label);
                gridBox |= label.box;
            } else if (label.handler != LightLabel::NoHandler) {
                children.add(label.box,
                             new LabelAccessible(this, label, LabelAccessible::Kind::Button),
                             {&label});
            } else if (!isBlank(label.face->caption)) {
                // The legend's empty box says nothing, so a reader is not stopped on it.
                children.add(label.box,
                             new LabelAccessible(this, label, LabelAccessible::Kind::Text),
                             {&label});
            }
        }
        if (!gridLabels.empty()) {
            sheet_ = new SheetAccessible(this, grid, view_.sheetName);
            children.add(gridBox, sheet_, gridLabels);
        }
        children.addInReadingOrder(
            [this](QAccessibleInterface* child, const auto& labels) { addChild(child, labels); });

        // A new sheet as a whole, not cell by cell: the rows read their labels afresh whenever
        // asked, and become new objects for a reader that keeps what it read. Orca's review of
        // the window is renewed only when its focus moves, so the focus lands anew on the
        // command in the new window.
        if (sheet_ != nullptr && view_.connectNewSheet) {
            newSheet_ = view_.connectNewSheet([this] {
                if (QAccessible::isActive()) {
                    sheet_->renewLevels();
                    renewFocusedCommand();
                }
            });
        }
    }

private:
    QString pictureName(const LabelPicture* picture) const {
        for (const auto& [named, name] : view_.pictureNames) {
            if (named == picture) {
                return name;
            }
        }
        return {};
    }

    ReaderView view_;
    SheetAccessible* sheet_ = nullptr;
    QMetaObject::Connection newSheet_;
};

// The windows that described themselves, each with the class it did so as, while they exist.
struct DescribedWindow {
    const QMetaObject* type;
    ReaderView view;
};
QHash<const QObject*, DescribedWindow>& describedWindows() {
    static QHash<const QObject*, DescribedWindow> windows;
    return windows;
}

// A window's command as an item of the menu that shows it, the desktop's context menu. Qt's own
// item for an action belongs to the first menu it was met in and dies with it: a menu made for
// each opening leaves the action's item on a menu that is gone, and Qt's bridge passes no news
// of it on, so that from the second opening on a reader hears nothing of the menu. This one
// belongs to whichever menu shows its command, and tells the command's shortcut as a reader
// reads it.
class CommandItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit CommandItemAccessible(QAction* action) : action_(action) {}

    bool isValid() const override { return menu() != nullptr; }
    QObject* object() const override { return action_; }
    QWindow* window() const override {
        const QMenu* shown = menu();
        return shown != nullptr ? shown->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(menu());
    }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }

    QString text(QAccessible::Text which) const override {
        if (action_ == nullptr) {
            return {};
        }
        switch (which) {
        case QAccessible::Name:
            return QString(action_->text()).remove(u'&');
        case QAccessible::Accelerator:
            return action_->shortcut().toString(QKeySequence::NativeText);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text /*which*/, const QString& /*text*/) override {}
    QRect rect() const override {
        const QMenu* shown = menu();
        if (shown == nullptr) {
            return {};
        }
        const QRect box = shown->actionGeometry(action_);
        return box.translated(shown->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override {
        return action_ != nullptr && action_->isSeparator() ? QAccessible::Separator
                                                            : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        const QMenu* shown = menu();
        state.invisible = shown == nullptr || !shown->isVisible() || !action_->isVisible();
        state.focusable = true;
        state.focused = shown != nullptr && shown->activeAction() == action_;
        state.disabled = action_ == nullptr || !action_->isEnabled();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& actionName) override {
        if (actionName == pressAction() && action_ != nullptr && action_->isEnabled()) {
            action_->trigger();
        }
    }
    QStringList keyBindingsForAction(const QString& actionName) const override {
        if (actionName != pressAction() || action_ == nullptr || action_->shortcut().isEmpty()) {
            return {};
        }
        // As the window's commands give theirs.
        return {keyBindingForReaders(action_->shortcut())};
    }

private:
    // The menu that holds the command: the one on the screen, or else any that still exists.
    QMenu* menu() const {
        if (action_ == nullptr) {
            return nullptr;
        }
        QMenu* any = nullptr;
        for (QObject* holder : action_->associatedObjects()) {
            if (auto* menu = qobject_cast<QMenu*>(holder)) {
                if (menu->isVisible()) {
                    return menu;
                }
                any = menu;
            }
        }
        return any;
    }

    QPointer<QAction> action_;
};

// The context menu of a window: a child of the window while it shows. Qt's own menu names the
// application as its parent, which lists no menu among its windows, so a reader takes the menu
// for one that is gone and never says that a menu opened.
class CommandMenuAccessible final : public QAccessibleWidget {
public:
    explicit CommandMenuAccessible(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(menu()->parentWidget());
    }
    int childCount() const override { return static_cast<int>(menu()->actions().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAction*> actions = menu()->actions();
        if (index < 0 || index >= actions.size()) {
            return nullptr;
        }
        return QAccessible::queryAccessibleInterface(actions.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child == nullptr ? -1
                                : static_cast<int>(menu()->actions().indexOf(
                                      qobject_cast<QAction*>(child->object())));
    }
    QString text(QAccessible::Text which) const override {
        // A reader says "menu" as it enters a menu that has a name.
        if (which == QAccessible::Name && menu()->title().isEmpty()) {
            return QCoreApplication::translate("Accessibility", "Commands");
        }
        return QAccessibleWidget::text(which);
    }
    // The menu holds the focus while no command is under the highlight.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        state.focused = menu()->isVisible() && menu()->activeAction() == nullptr;
        return state;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAction* action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return action != nullptr ? QAccessible::queryAccessibleInterface(action) : nullptr;
    }

private:
    QMenu* menu() const { return static_cast<QMenu*>(widget()); }
};

// Whether `menu` is a window's context menu.
bool isWindowMenu(const QObject* menu) {
    return qobject_cast<const QMenu*>(menu) != nullptr &&
           qobject_cast<const LabelSurface*>(menu->parent()) != nullptr;
}

QAccessibleInterface* windowInterface(const QString& className, QObject* object) {
    // A window's commands and the separators of its menu.
    if (className == QLatin1String(QAction::staticMetaObject.className()) &&
        (qobject_cast<LabelSurface*>(object->parent()) != nullptr ||
         isWindowMenu(object->parent()))) {
        return new CommandItemAccessible(static_cast<QAction*>(object));
    }
    if (className == QLatin1String(QMenu::staticMetaObject.className()) && isWindowMenu(object)) {
        return new CommandMenuAccessible(static_cast<QMenu*>(object));
    }
    // A window only as the class it described itself as: not while its constructor has not yet
    // said so, nor while it is being destroyed.
    if (const auto window = describedWindows().constFind(object);
        window != describedWindows().cend() && object->metaObject() == window->type &&
        className == QLatin1String(window->type->className())) {
        return new WindowAccessible(static_cast<LabelSurface*>(object), window->view);
    }
    return nullptr;
}

} // namespace

void describeForReaders(LabelSurface& window, ReaderView view) {
    QHash<const QObject*, DescribedWindow>& windows = describedWindows();
    if (!windows.contains(&window)) {
        QObject::connect(
            &window, &QObject::destroyed,
            [object = static_cast<const QObject*>(&window)] { describedWindows().remove(object); });
    }
    windows.insert(&window, {window.metaObject(), std::move(view)});
}

void installAccessibility() {
    QAccessible::installFactory(windowInterface);
}

void announce(QWidget* window, const QString& text) {
    if (!QAccessible::isActive()) {
        return;
    }
    if (sendQtAnnouncement(window, text)) {
        return;
    }
    if (auto* surface =
            dynamic_cast<SurfaceAccessible*>(QAccessible::queryAccessibleInterface(window))) {
        surface->announce(text);
    }
}

namespace {
int focusNewsHolds = 0;
} // namespace

FocusNewsHold::FocusNewsHold() {
    ++focusNewsHolds;
}

FocusNewsHold::~FocusNewsHold() {
    --focusNewsHolds;
}

bool FocusNewsHold::held() {
    return focusNewsHolds > 0;
}

} // namespace quillrun
