#include "surfaceaccessible.h"

#include "accessibility.h"
#include "readerworkarounds.h"
#include "ui/printing/printjobrunner.h"

#include <QApplication>
#include <QChildEvent>
#include <QMenu>
#include <QMetaObject>
#include <QTimer>
#include <QWindow>
#include <utility>

namespace quillrun {

QString spokenCaption(std::string_view caption) {
    return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())).simplified();
}

QString commandName(std::string_view caption) {
    QString name = spokenCaption(caption);
    if (name.startsWith(u'[') && name.endsWith(u']')) {
        name = name.mid(1, name.size() - 2).simplified();
    }
    return name;
}

namespace {

// What a window says that its screen does not show: one line, read by its name.
class NotificationAccessible final : public PartAccessible {
public:
    explicit NotificationAccessible(const QAccessibleInterface* window) : PartAccessible(window) {}

    void setMessage(const QString& message) { message_ = message; }

    QString text(QAccessible::Text which) const override {
        return which == QAccessible::Name ? message_ : QString();
    }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = true;
        state.readOnly = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType /*type*/) override { return nullptr; }

private:
    QString message_;
};

} // namespace

// Tells readers when a menu of the window opens and closes, as a child of the window that comes
// and goes: a reader that keeps the window's children it has read would otherwise find no such
// child, take the menu for one that is gone and never say that a menu opened.
class MenuWatcher final : public QObject {
public:
    explicit MenuWatcher(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildPolished) {
            if (auto* menu = qobject_cast<QMenu*>(static_cast<QChildEvent*>(event)->child())) {
                menu->installEventFilter(this);
            }
        } else if (auto* menu = qobject_cast<QMenu*>(watched);
                   menu != nullptr && QAccessible::isActive() &&
                   (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
            const bool shown = event->type() == QEvent::Show;
            QAccessibleEvent change(menu, shown ? QAccessible::ObjectCreated
                                                : QAccessible::ObjectDestroyed);
            QAccessible::updateAccessibility(&change);
            if (shown) {
                // The menu takes the reader's focus as it opens, so that the reader says "menu"
                // before the command under the highlight.
                QAccessibleEvent focus(menu, QAccessible::Focus);
                QAccessible::updateAccessibility(&focus);
            } else {
                // A reader keeps the parent it read of an item; the next menu's items are new
                // objects, so that none of them names this menu as its parent.
                for (QAction* action : menu->actions()) {
                    QAccessible::deleteAccessibleInterface(
                        QAccessible::uniqueId(QAccessible::queryAccessibleInterface(action)));
                }
            }
        }
        return false;
    }
};

SurfaceAccessible::SurfaceAccessible(LabelSurface* surface)
    : QAccessibleWidget(surface, QAccessible::Window), surface_(surface) {
    // A new caption (the printing message, the credits) is the window's new name; where Qt does
    // not tell readers of a new window title itself, the window tells them.
    titleChanged_ = QObject::connect(surface, &QWidget::windowTitleChanged, surface, [this] {
        if (QAccessible::isActive()) {
            announceWindowTitle(this);
        }
    });
    // Readers follow the keyboard focus from command to command. The news goes out from the
    // event loop, after Qt's own of the window taking the focus: a reader that hears the window
    // was activated after its command took the focus would stop at the window.
    // When the window itself takes the focus, with the key that opened it or a dialog that
    // closed, a reader is still presenting that key or dialog: Orca 48 meanwhile takes the
    // focused command silently for its focus and says nothing of a focus on it that comes then.
    // So the news of a command that came with the window waits until the reader is done, and
    // meanwhile no command claims the focus (focusNewsPending).
    windowFocused_ = QObject::connect(
        qApp, &QApplication::focusChanged, surface,
        // The window by its address alone: the focus changes also while it is destroyed.
        [this, window = static_cast<const QWidget*>(surface)](QWidget* old, QWidget* now) {
            focusArrived_ = now == window && old != window;
        });
    focusNews_ = new QTimer(surface);
    focusNews_->setSingleShot(true);
    focusNews_->setInterval(FocusArrivalDelayMs);
    QObject::connect(focusNews_, &QTimer::timeout, surface, [surface] {
        if (auto* window =
                dynamic_cast<SurfaceAccessible*>(QAccessible::queryAccessibleInterface(surface))) {
            window->announceArrivedFocus();
        }
    });
    focusChanged_ = QObject::connect(
        surface, &LabelSurface::focusedCommandChanged, surface,
        [surface] {
            auto* window =
                dynamic_cast<SurfaceAccessible*>(QAccessible::queryAccessibleInterface(surface));
            if (window == nullptr || window->focusNews_ == nullptr) {
                return;
            }
            if (std::exchange(window->focusArrived_, false)) {
                window->focusNews_->start();
                return;
            }
            window->announceFocus();
        },
        Qt::QueuedConnection);
}

bool SurfaceAccessible::focusNewsPending() const {
    return focusNews_ != nullptr && focusNews_->isActive();
}

void SurfaceAccessible::announceArrivedFocus() {
    // A print that still holds the windows, or a box about to come, says what follows first.
    if (printHoldsTheWindows() || FocusNewsHold::held()) {
        focusNews_->start();
        return;
    }
    // A box or dialog of the program's that has come over the window meanwhile has the focus:
    // the window's command is news again when the focus comes back from it.
    if (const QWidget* modal = QApplication::activeModalWidget();
        modal != nullptr && surface_ != nullptr && modal != surface_->window()) {
        return;
    }
    announceFocus();
}

SurfaceAccessible::~SurfaceAccessible() {
    QObject::disconnect(titleChanged_);
    QObject::disconnect(windowFocused_);
    QObject::disconnect(focusChanged_);
    delete focusNews_;
    delete menuWatcher_;
    for (const QAccessible::Id id : childIds_) {
        QAccessible::deleteAccessibleInterface(id);
    }
    if (notification_ != 0) {
        QAccessible::deleteAccessibleInterface(notification_);
    }
}

void SurfaceAccessible::announce(const QString& text) {
    if (notification_ == 0) {
        notification_ = QAccessible::registerAccessibleInterface(new NotificationAccessible(this));
    }
    QAccessibleInterface* notification = QAccessible::accessibleInterface(notification_);
    static_cast<NotificationAccessible*>(notification)->setMessage(text);
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void SurfaceAccessible::announceFocus() {
    // A key that moved the focus on, or a new sheet, is the news now, whatever else waited.
    if (focusNews_ != nullptr) {
        focusNews_->stop();
    }
    if (!QAccessible::isActive() || surface_ == nullptr || !surface_->hasFocus()) {
        return;
    }
    // A reader may already hold the command as its focus (the same command in a new sheet, or
    // one it took silently as it met the window), and a focus on the same object is no news to
    // it then. So each command whose focus is announced is a new object.
    if (const LightLabel* label = surface_->focusedCommand()) {
        replaceCommand(*label);
    }
    if (QAccessibleInterface* focused = focusChild()) {
        QAccessibleEvent event(focused, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void SurfaceAccessible::replaceCommand(const LightLabel& label) {
    if (!built_) {
        return;
    }
    const int index = childOfLabel_[static_cast<std::size_t>(&label - surface_->labels().data())];
    if (index < 0) {
        return;
    }
    const auto slot = static_cast<std::size_t>(index);
    QAccessible::deleteAccessibleInterface(childIds_[slot]);
    children_[slot] = new LabelAccessible(this, label, LabelAccessible::Kind::Button);
    childIds_[slot] = QAccessible::registerAccessibleInterface(children_[slot]);
}

QAccessibleInterface* SurfaceAccessible::focusChild() const {
    if (surface_ == nullptr || !surface_->hasFocus() || focusNewsPending()) {
        return nullptr;
    }
    return childOfLabel(surface_->focusedCommand());
}

void SurfaceAccessible::renewFocusedCommand() {
    if (!built_ || surface_ == nullptr || !surface_->hasFocus() ||
        surface_->focusedCommand() == nullptr) {
        return;
    }
    QPointer<LabelSurface> surface = surface_;
    QMetaObject::invokeMethod(
        surface_,
        [surface] {
            if (auto* window = dynamic_cast<SurfaceAccessible*>(
                    QAccessible::queryAccessibleInterface(surface))) {
                window->announceFocus();
            }
        },
        Qt::QueuedConnection);
}

QAccessibleInterface* SurfaceAccessible::childOfLabel(const LightLabel* label) const {
    if (label == nullptr) {
        return nullptr;
    }
    ensureChildren();
    const int index = childOfLabel_[static_cast<std::size_t>(label - surface_->labels().data())];
    return index < 0 ? nullptr : children_[static_cast<std::size_t>(index)];
}

void SurfaceAccessible::ensureChildren() const {
    if (built_ || surface_ == nullptr) {
        return;
    }
    auto* self = const_cast<SurfaceAccessible*>(this);
    self->built_ = true;
    self->menuWatcher_ = new MenuWatcher(surface_);
    self->childOfLabel_.assign(surface_->labels().size(), -1);
    self->buildChildren();
}

void SurfaceAccessible::addChild(QAccessibleInterface* child,
                                 const std::vector<const LightLabel*>& labels) {
    const int index = static_cast<int>(children_.size());
    children_.push_back(child);
    childIds_.push_back(QAccessible::registerAccessibleInterface(child));
    const LightLabel* first = surface_->labels().data();
    for (const LightLabel* label : labels) {
        childOfLabel_[static_cast<std::size_t>(label - first)] = index;
    }
}

QRect SurfaceAccessible::screenBox(const QRect& box) const {
    if (surface_ == nullptr) {
        return {};
    }
    return {surface_->mapToGlobal(surface_->widgetBox(box).topLeft()), box.size()};
}

bool SurfaceAccessible::surfaceShown() const {
    return surface_ != nullptr && surface_->isVisible();
}

// A menu the window opens is its child while it shows, after the window's labels, as Qt's own
// widgets hold theirs: the menu names the window as its parent, and a reader that finds no menu
// among the window's children takes the menu for one that is gone.
QMenu* SurfaceAccessible::openMenu() const {
    if (surface_ == nullptr) {
        return nullptr;
    }
    for (QMenu* menu : surface_->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
        if (menu->isVisible()) {
            return menu;
        }
    }
    return nullptr;
}

int SurfaceAccessible::childCount() const {
    ensureChildren();
    return static_cast<int>(children_.size()) + (openMenu() != nullptr ? 1 : 0);
}

QAccessibleInterface* SurfaceAccessible::child(int index) const {
    ensureChildren();
    if (index < 0) {
        return nullptr;
    }
    if (static_cast<std::size_t>(index) == children_.size()) {
        return QAccessible::queryAccessibleInterface(openMenu());
    }
    if (static_cast<std::size_t>(index) > children_.size()) {
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

int SurfaceAccessible::indexOfChild(const QAccessibleInterface* child) const {
    ensureChildren();
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i] == child) {
            return static_cast<int>(i);
        }
    }
    if (QMenu* menu = openMenu(); menu != nullptr && child != nullptr && child->object() == menu) {
        return static_cast<int>(children_.size());
    }
    return -1;
}

QAccessibleInterface* SurfaceAccessible::childAt(int x, int y) const {
    ensureChildren();
    if (surface_ == nullptr) {
        return nullptr;
    }
    // The same label a click at that point would reach: the frontmost one.
    return childOfLabel(
        surface_->labelAt(surface_->surfacePoint(surface_->mapFromGlobal(QPoint(x, y)))));
}

LabelAccessible::LabelAccessible(const SurfaceAccessible* parent, const LightLabel& label,
                                 Kind kind, QString name)
    : PartAccessible(parent), parent_(parent), label_(&label), kind_(kind), name_(std::move(name)) {
}

QString LabelAccessible::text(QAccessible::Text which) const {
    switch (which) {
    case QAccessible::Name:
        if (kind_ == Kind::Image) {
            return name_;
        }
        return kind_ == Kind::Button ? commandName(label_->face->caption)
                                     : spokenCaption(label_->face->caption);
    case QAccessible::Description:
        return label_->toolTip != nullptr ? QString::fromUtf8(label_->toolTip) : QString();
    default:
        return {};
    }
}

QRect LabelAccessible::rect() const {
    return parent_->screenBox(label_->box);
}

QAccessible::Role LabelAccessible::role() const {
    switch (kind_) {
    case Kind::Button:
        return QAccessible::Button;
    case Kind::Image:
        return QAccessible::Graphic;
    default:
        return QAccessible::StaticText;
    }
}

QAccessible::State LabelAccessible::state() const {
    QAccessible::State state;
    state.invisible = !parent_->surfaceShown();
    state.readOnly = kind_ == Kind::Text;
    if (kind_ == Kind::Button) {
        const LabelSurface* surface = parent_->surface();
        state.focusable = true;
        state.focused = surface != nullptr && surface->hasFocus() &&
                        surface->focusedCommand() == label_ && !parent_->focusNewsPending();
    }
    return state;
}

void* LabelAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface && kind_ == Kind::Button) {
        return static_cast<QAccessibleActionInterface*>(this);
    }
    return nullptr;
}

QStringList LabelAccessible::actionNames() const {
    return kind_ == Kind::Button ? QStringList{pressAction()} : QStringList{};
}

void LabelAccessible::doAction(const QString& actionName) {
    LabelSurface* surface = parent_->surface();
    if (kind_ != Kind::Button || actionName != pressAction() || surface == nullptr) {
        return;
    }
    // The handler runs from the event loop once the reader's request has been answered, as
    // Qt's own buttons do: a handler that opens a message box or ends the program must not
    // leave the reader waiting for its answer.
    const LightLabel* label = label_;
    // A press that comes while a print holds the windows is dropped, as a click then is.
    QMetaObject::invokeMethod(
        surface,
        [surface, label] {
            if (!printHoldsTheWindows()) {
                surface->activate(*label);
            }
        },
        Qt::QueuedConnection);
}

QStringList LabelAccessible::keyBindingsForAction(const QString& actionName) const {
    const LabelSurface* surface = parent_->surface();
    if (kind_ != Kind::Button || actionName != pressAction() || surface == nullptr) {
        return {};
    }
    const QKeySequence shortcut = surface->commandShortcut(*label_);
    if (shortcut.isEmpty()) {
        return {};
    }
    // A command has a shortcut only, no mnemonic or key path.
    return {keyBindingForReaders(shortcut)};
}

} // namespace quillrun
