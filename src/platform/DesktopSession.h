#pragma once

// Whether the desktop session is a Wayland session, whatever platform this
// program runs on in it.
bool waylandSession();
