#include "readerworkarounds.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QVariantMap>
#include <QVersionNumber>
#include <QWidget>

namespace quillrun {

namespace {

TitleAnnouncementSink sink = nullptr;
ChoiceSink choiceSink = nullptr;

// What the program relies on of Qt's AT-SPI bridge that Qt does not publish. An event about one
// of the program's objects must come from the application's own connection to the accessibility
// bus, where its objects live: the bridge names that connection "a11y", and puts an interface on
// the bus at this prefix followed by the interface's id (QAccessible::uniqueId).
const QString BridgeConnectionName = QStringLiteral("a11y");
const QString BridgeObjectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");

// The first Qt whose bridge announces new window titles and has announcements of its own.
const QVersionNumber QtWithAnnouncements(6, 8);

bool runningQtIsAtLeast(const QVersionNumber& version) {
    static const QVersionNumber running = QLibraryInfo::version();
    return running >= version;
}

// A property's new text, as AT-SPI tells readers of it: PropertyChange with the text itself.
void sendPropertyChange(QAccessibleInterface* object, const QString& property,
                        const QString& text) {
    QDBusConnection bus(BridgeConnectionName);
    if (!bus.isConnected()) {
        return;
    }
    QDBusMessage signal = QDBusMessage::createSignal(
        BridgeObjectPathPrefix + QString::number(QAccessible::uniqueId(object)),
        QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    signal << property << 0 << 0 << QVariant::fromValue(QDBusVariant(text)) << QVariantMap();
    bus.send(signal);
}

void sendOnAccessibilityBus(QAccessibleInterface* window, const QString& title) {
    sendPropertyChange(window, QStringLiteral("accessible-name"), title);
}

} // namespace

QString keyBindingForReaders(const QKeySequence& shortcut) {
    if (shortcut.isEmpty()) {
        return {};
    }
    const QKeySequence::SequenceFormat form = runningQtIsAtLeast(QtWithAnnouncements)
                                                  ? QKeySequence::PortableText
                                                  : QKeySequence::NativeText;
    return QStringLiteral(";;") + shortcut.toString(form);
}

bool qtAnnouncesWindowTitles() {
    return runningQtIsAtLeast(QtWithAnnouncements);
}

bool sendQtAnnouncement([[maybe_unused]] QWidget* window, [[maybe_unused]] const QString& text) {
    // A build against an earlier Qt cannot make the event, even on a Qt that would take it.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (runningQtIsAtLeast(QtWithAnnouncements)) {
        QAccessibleAnnouncementEvent event(window, text);
        QAccessible::updateAccessibility(&event);
        return true;
    }
#endif
    return false;
}

void announceWindowTitle(QAccessibleInterface* window) {
    if (qtAnnouncesWindowTitles()) {
        return;
    }
    const QString title = window->text(QAccessible::Name);
    if (sink != nullptr) {
        sink(window, title);
    } else {
        sendOnAccessibilityBus(window, title);
    }
}

void setTitleAnnouncementSink(TitleAnnouncementSink newSink) {
    sink = newSink;
}

void presentNewChoice(QWidget* comboBox, const QString& text) {
    if (runningQtIsAtLeast(QtWithAnnouncements) ||
        (choiceSink == nullptr && !QAccessible::isActive())) {
        return;
    }
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(comboBox);
    if (accessible == nullptr) {
        return;
    }
    if (choiceSink != nullptr) {
        choiceSink(accessible, text);
    } else {
        sendPropertyChange(accessible, QStringLiteral("accessible-description"), text);
    }
}

void setChoiceSink(ChoiceSink newSink) {
    choiceSink = newSink;
}

} // namespace quillrun
