#include "titleannouncement.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>
#include <QVersionNumber>

namespace quillrun {

namespace {

TitleAnnouncementSink sink = nullptr;

// The name of the connection Qt's AT-SPI bridge makes to the accessibility bus: an event must
// come from the application's own connection, where its objects live.
const QString BridgeConnection = QStringLiteral("a11y");
// Where Qt's bridge puts an interface on the bus: the prefix and the interface's id.
const QString ObjectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");

void sendOnAccessibilityBus(QAccessibleInterface* window, const QString& title) {
    QDBusConnection bus(BridgeConnection);
    if (!bus.isConnected()) {
        return;
    }
    QDBusMessage signal = QDBusMessage::createSignal(
        ObjectPathPrefix + QString::number(QAccessible::uniqueId(window)),
        QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    signal << QStringLiteral("accessible-name") << 0 << 0
           << QVariant::fromValue(QDBusVariant(title)) << QVariantMap();
    bus.send(signal);
}

} // namespace

bool qtAnnouncesWindowTitles() {
    static const bool announces =
        QVersionNumber::fromString(QString::fromLatin1(qVersion())) >= QVersionNumber(6, 8);
    return announces;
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

} // namespace quillrun
