#include "surfaceaccessible.h"

#include <QMetaObject>
#include <QWindow>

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

SurfaceAccessible::SurfaceAccessible(LabelSurface* surface)
    : QAccessibleWidget(surface, QAccessible::Window), surface_(surface) {
    // Qt does not announce a widget's new title itself; a reader learns of a new caption
    // (the printing message, the credits) only from this.
    titleChanged_ = QObject::connect(surface, &QWidget::windowTitleChanged, surface, [this] {
        if (QAccessible::isActive()) {
            QAccessibleEvent changed(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&changed);
        }
    });
}

SurfaceAccessible::~SurfaceAccessible() {
    QObject::disconnect(titleChanged_);
    for (const QAccessible::Id id : childIds_) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

void SurfaceAccessible::ensureChildren() const {
    if (built_ || surface_ == nullptr) {
        return;
    }
    auto* self = const_cast<SurfaceAccessible*>(this);
    self->built_ = true;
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

int SurfaceAccessible::childCount() const {
    ensureChildren();
    return static_cast<int>(children_.size());
}

QAccessibleInterface* SurfaceAccessible::child(int index) const {
    ensureChildren();
    if (index < 0 || index >= childCount()) {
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
    return -1;
}

QAccessibleInterface* SurfaceAccessible::childAt(int x, int y) const {
    ensureChildren();
    if (surface_ == nullptr) {
        return nullptr;
    }
    // The same label a click at that point would reach: the frontmost one.
    const LightLabel* label =
        surface_->labelAt(surface_->surfacePoint(surface_->mapFromGlobal(QPoint(x, y))));
    if (label == nullptr) {
        return nullptr;
    }
    const int index = childOfLabel_[static_cast<std::size_t>(label - surface_->labels().data())];
    return index < 0 ? nullptr : children_[static_cast<std::size_t>(index)];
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
    QMetaObject::invokeMethod(
        surface, [surface, label] { surface->activate(*label); }, Qt::QueuedConnection);
}

QStringList LabelAccessible::keyBindingsForAction(const QString& /*actionName*/) const {
    return {};
}

} // namespace quillrun
