#pragma once

#include <QByteArray>
#include <QString>

// The program's designs name Windows fonts; on other systems that lack them
// they are drawn with look-alikes of the same metrics. DejaVu Sans has no
// Devanagari, Chinese or Japanese: a language written in those takes them
// from the fonts named after it, and Chinese and Japanese, which share their
// characters, each from the font drawn in its own manner. language is the one
// the program speaks, as installTranslations() returned it; English and
// Arabic need nothing more.
void installFontSubstitutes(const QString &language = QString());

// The windowing platform to ask Qt for, or an empty text to leave the choice
// to Qt. A Wayland compositor decides where windows go and which stay above,
// while under X11 a window centres itself and the farewell window keeps above
// the others; so on a Wayland desktop that also offers an X display (through
// XWayland) the program runs on X11, with native Wayland as the fallback.
// A platform the user chose (-platform, QT_QPA_PLATFORM) is always kept.
QByteArray preferredPlatform(int argc, const char *const *argv);

// The style every window is drawn with: the platform's own, with the push
// buttons of all windows sharing their cached faces, and the focus, the
// default button and the check boxes marked as the designs' platform marks
// them.
void installStyle();

// A warning written to a stderr whose reader has gone (a launcher or a
// terminal that went away) must not end the run: the write fails instead.
// Call first thing in main.
void surviveClosedOutput();
