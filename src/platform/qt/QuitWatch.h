#pragma once

#include <QObject>

#include <memory>

// Notes the application's quit requests: a session manager's Die (a logout)
// reaches the program as one. Qt closes the windows and leaves every running
// event loop on it, but a loop started later, the main loop among them, runs
// as if nothing had been asked, so a request that comes while the start-up's
// question is open would be lost.
//
// Sets requested once a quit request has come, for as long as the returned
// watch lives; nullptr where Qt keeps the request itself.
std::unique_ptr<QObject> watchQuitRequests(bool &requested);
