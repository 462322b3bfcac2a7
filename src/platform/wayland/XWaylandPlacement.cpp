#include "XWaylandPlacement.h"

#include "platform/DesktopSession.h"

#include <QGuiApplication>
#include <QPoint>
#include <QTimer>
#include <QWidget>

namespace {

// The pause lets the compositor put the window up first.
constexpr int kPlacementSettleMs = 250;

} // namespace

void askPositionAgainOnXWayland(QWidget *window, const QPoint &position)
{
    // weston 10 (Debian 12) places an X11 window mapped early where it likes; no upstream report known.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !waylandSession())
        return;
    QTimer::singleShot(kPlacementSettleMs, window, [window, position] {
        // The same position again would be no request at all.
        if (!window->isVisible() || window->pos() != position)
            return;
        window->move(position + QPoint(1, 0));
        window->move(position);
    });
}
