#pragma once

#include "partaccessible.h"
#include "ui/labels/labelsurface.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QTimer>

class QMenu;

namespace quillrun {
class MenuWatcher;
}
#include <vector>

namespace quillrun {

// The accessible side of a window of light labels: the window itself, with the children a
// screen reader walks in reading order. Qt asks for a window's interface whenever the window is
// shown, reader or not, so the children are built only when first asked for. They are
// interfaces of their own, owned by Qt's accessibility cache from their registration and
// released with this one.
class SurfaceAccessible : public QAccessibleWidget {
public:
    explicit SurfaceAccessible(LabelSurface* surface);
    ~SurfaceAccessible() override;
    SurfaceAccessible(const SurfaceAccessible&) = delete;
    SurfaceAccessible& operator=(const SurfaceAccessible&) = delete;

    LabelSurface* surface() const { return surface_; }
    // A label's box in screen coordinates, where the reader's pointer review looks.
    QRect screenBox(const QRect& box) const;
    bool surfaceShown() const;
    bool childrenBuilt() const { return built_; }

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    // The command that holds the keyboard focus, while the window has it and the news of it is
    // out.
    QAccessibleInterface* focusChild() const override;
    // The window took the keyboard focus and the news of its focused command waits
    // (FocusArrivalDelayMs). Meanwhile no command claims the focus: Orca 48, presenting the key
    // that brought the window, takes a window's focused command silently for its focus, and
    // Qt's own news of the window's focus that follows then takes Orca back to the window,
    // which it names a second time.
    bool focusNewsPending() const;

    // Puts a new object in place of the focused command and announces the focus on it, while
    // the window has the keyboard focus. A reader keeps the view of the window it reviews for
    // as long as its focus stays on the same object; Orca drops it only when the focus moves
    // on, and takes a command that is gone for a move. So this is how a changed window reaches
    // a reader in the middle of reviewing it.
    void renewFocusedCommand();

    // Tells readers `text` as a notification of the window that shows for a moment: where Qt
    // has no announcements (before 6.8), Orca speaks a notification as it shows. The
    // notification is the window's, but no child of it and never on the screen, so a reader's
    // review of the window does not meet it.
    void announce(const QString& text);

protected:
    // Builds the children, through addChild, when a reader first needs them.
    virtual void buildChildren() = 0;
    // Adds the next child in reading order; it stands for the given labels of the surface, so
    // that a point over any of them finds it.
    void addChild(QAccessibleInterface* child, const std::vector<const LightLabel*>& labels);

private:
    void ensureChildren() const;
    QMenu* openMenu() const;
    QAccessibleInterface* childOfLabel(const LightLabel* label) const;
    void announceFocus();
    // The news of the command that came with the window, once it is due.
    void announceArrivedFocus();
    // Puts a new object in the place of the command `label`.
    void replaceCommand(const LightLabel& label);

    bool built_ = false;
    QMetaObject::Connection titleChanged_;
    QMetaObject::Connection focusChanged_;
    QMetaObject::Connection windowFocused_;
    // The window took the keyboard focus since its command's focus was last announced.
    bool focusArrived_ = false;
    // Runs while the news of the command that came with the window waits: one wait however
    // often the window takes the focus meanwhile, so that the command is said once.
    QPointer<QTimer> focusNews_;
    QPointer<LabelSurface> surface_;
    QPointer<MenuWatcher> menuWatcher_;
    std::vector<QAccessibleInterface*> children_;
    std::vector<QAccessible::Id> childIds_;
    QAccessible::Id notification_ = 0;
    // For each label of the surface, in design order, the child that stands for it, or -1.
    std::vector<int> childOfLabel_;
};

// One label as a reader meets it: a push button whose press runs the label's click handler and
// which takes the keyboard focus, a static text or an image.
class LabelAccessible final : public PartAccessible, public QAccessibleActionInterface {
public:
    enum class Kind { Button, Text, Image };

    // A button's name is its caption's words without the brackets; a text's is its caption;
    // an image's is `name`. A button's description is its tooltip, its key binding its
    // window's shortcut for it.
    LabelAccessible(const SurfaceAccessible* parent, const LightLabel& label, Kind kind,
                    QString name = {});

    QString text(QAccessible::Text which) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    const SurfaceAccessible* parent_;
    const LightLabel* label_;
    Kind kind_;
    QString name_;
};

// What a caption reads as: its words, without the padding blanks ("" for a blank box).
QString spokenCaption(std::string_view caption);
// A command's name: its caption's words without the brackets, "[   Exit  ]" -> "Exit".
QString commandName(std::string_view caption);

} // namespace quillrun
