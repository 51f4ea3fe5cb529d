/*
 * Remembers the scan code and time of the last key release seen anywhere in the application. When
 * a shortcut query or a press matches both, the filter swallows it: the query is accepted, and the
 * press is sent on as a copy flagged as auto-repeat.
 */
#include "ui/labels/keyrepeat.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace quillrun {

// The application must already exist; as the filter's parent, it also deletes it.
void KeyRepeatFilter::install() {
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new KeyRepeatFilter(application));
}

bool KeyRepeatFilter::eventFilter(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyRelease && type != QEvent::KeyPress &&
        type != QEvent::ShortcutOverride) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    // The copy sent below comes through this filter again and leaves here, so it is not
    // intercepted twice.
    if (key->isAutoRepeat() || key->nativeScanCode() == 0) {
        return false;
    }
    if (type == QEvent::KeyRelease) {
        released_ = true;
        releasedScanCode_ = key->nativeScanCode();
        releasedAt_ = key->timestamp();
        return false;
    }
    if (!released_ || key->nativeScanCode() != releasedScanCode_ ||
        key->timestamp() != releasedAt_) {
        return false;
    }
    if (type == QEvent::ShortcutOverride) {
        // Taken: the shortcut map is not asked, and the key comes as a plain press.
        event->accept();
        return true;
    }
    QKeyEvent repeat(QEvent::KeyPress, key->key(), key->modifiers(), key->nativeScanCode(),
                     key->nativeVirtualKey(), key->nativeModifiers(), key->text(), true,
                     key->count(), key->device());
    repeat.setTimestamp(key->timestamp());
    QCoreApplication::sendEvent(receiver, &repeat);
    // The sender sees only the original event, so it gets the receiver's answer to the copy.
    event->setAccepted(repeat.isAccepted());
    return true;
}

} // namespace quillrun
