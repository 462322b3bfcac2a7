#pragma once

class QPoint;
class QWidget;

// Some compositors (weston among them) now and then place an X11 window that
// maps before they are ready for it where they like, ignoring the position
// it asked for; a position asked for again once the window is on screen is
// honoured. Called once the window is first on screen, this asks for the
// position again a moment later, where the window still is where it was put:
// a window the user has moved stays where the user left it. Does nothing but
// for an X11 window on a Wayland desktop, shown through XWayland.
void askPositionAgainOnXWayland(QWidget *window, const QPoint &position);
