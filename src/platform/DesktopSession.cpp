/*
 * Detects Wayland from WAYLAND_DISPLAY or an XDG_SESSION_TYPE of wayland.
 */
#include "DesktopSession.h"

#include <QByteArray>
#include <QtGlobal>

bool waylandSession()
{
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
}
