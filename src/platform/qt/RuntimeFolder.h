#pragma once

#include <QString>

// The user's runtime folder: XDG_RUNTIME_DIR, or where it is not set one of
// the user's own under the temporary folder, made if need be and used only
// while nobody else may enter it; empty when neither can be used. A relative
// XDG_RUNTIME_DIR is ignored, as the XDG base directory rules ask: it would
// name a different folder for every folder the program is started from.
QString runtimeFolder();
