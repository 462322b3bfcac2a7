#pragma once

#include <QtGlobal>

// The Qt versions the workarounds under platform/ are compiled for.
//
// A workaround of a fault in Qt is built only for the versions known to have
// the fault: those before the release that fixed it, where the fix is known,
// else those before the first release the program has not been tested with.
// Built with a newer Qt it is left out, and the tests that catch the fault
// (a11y, orca, faults, tst_memory, tst_startup, tst_guard) tell whether it is
// still needed; its fence then moves on to the newer release, or it goes.
//
// Every fence reads "#if QT_VERSION < QVO_QT_UNTESTED" (or names the fixed
// release), under a line that says what it works around and the upstream
// report of the fault, when there is one.

// The first Qt release the program has not been tested with: Qt 6.4 (Debian
// 12) is. Configure with -DCMAKE_CXX_FLAGS=-DQVO_QT_UNTESTED=0 to build as a
// newer Qt would, every such workaround left out.
#ifndef QVO_QT_UNTESTED
#define QVO_QT_UNTESTED QT_VERSION_CHECK(6, 5, 0)
#endif
