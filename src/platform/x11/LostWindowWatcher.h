#pragma once

#include <QObject>

#include <functional>
#include <memory>

// Another program on the X server may destroy one of our windows outright
// (xdotool windowclose does), or unmap it (xdotool windowunmap). Qt does not
// notice: the window stays "visible" to it and the run would go on with
// nothing on screen. The watcher notices, and makes sure the run never goes
// on without a window a person can see or reach:
//
// - a window unmapped by someone else, and not minimised, is mapped again;
//   a modal box or dialog taken off the screen so is dismissed instead, as
//   if it had been destroyed;
// - a window lost while hidden gets a new native window the next time it is
//   shown, so that it can still come back (the main window after Back);
// - a modal box or dialog that is lost is dismissed, as its close box would,
//   so that the windows below it can be used again;
// - once no window of ours is left on screen, the run ends, the one way it
//   ends (endRun).
//
// runEnded tells whether the run has ended; after that the watcher does
// nothing. Watches for as long as the returned watcher lives; nullptr where
// Qt notices by itself.
std::unique_ptr<QObject> watchLostWindows(std::function<bool()> runEnded, std::function<void()> endRun);
