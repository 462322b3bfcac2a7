#include "AccessibilityBus.h"

#include <QAccessible>

#include <dbus/dbus.h>

// Qt 6.4's bridge queues its events for a bus that does not read without bound; no upstream report known.
#if QT_VERSION < QVO_QT_UNTESTED
namespace accessibilityBus {

namespace {

// Qt's bridge queues every event to the bus with no bound, and keeps them
// while the bus does not read. Its events pass this handler: those past the
// bound are dropped.
void forwardUnlessBacklogged(QAccessibleEvent *event)
{
    if (backlogged())
        return;
    // With no handler installed, QAccessible hands the event to the platform's
    // bridge; with this one back, the next event comes here again.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(forwardUnlessBacklogged);
}

} // namespace

QDBusConnection connection()
{
    return QDBusConnection(QStringLiteral("a11y"));
}

bool backlogged()
{
    if (!QAccessible::isActive())
        return false;
    const QDBusConnection bus = connection();
    auto *raw = static_cast<DBusConnection *>(bus.internalPointer());
    return bus.isConnected() && raw && dbus_connection_get_outgoing_size(raw) >= kMaxQueuedBytes;
}

void boundQtEvents()
{
    QAccessible::installUpdateHandler(forwardUnlessBacklogged);
}

} // namespace accessibilityBus
#endif
