#pragma once

#include "platform/QtWorkarounds.h"

#include <QDBusConnection>

// The accessibility bus (AT-SPI) as this program writes to it. Nothing that
// goes to a screen reader waits for an answer: events are queued to the bus,
// and written as the bus reads them. A bus that stops reading (its daemon
// hangs) would have them queued for ever, and the program's memory grow with
// every window shown. The queue is bounded: what would go past the bound is
// dropped, and a screen reader that comes back has missed those events.

// Qt 6.4's bridge queues its events for a bus that does not read without bound; no upstream report known.
#if QT_VERSION < QVO_QT_UNTESTED
namespace accessibilityBus {

// The connection Qt's bridge opened to the bus, by the name Qt gives it;
// events must come from it, or a screen reader would not know which program
// they belong to.
QDBusConnection connection();

// Whether what waits to be written to the bus has reached the bound.
bool backlogged();

// Makes Qt's own accessibility events keep to the bound too. Calling it again
// does nothing.
void boundQtEvents();

// The most bytes of events that may wait to be written to the bus.
inline constexpr long kMaxQueuedBytes = 512 * 1024;

} // namespace accessibilityBus
#endif
