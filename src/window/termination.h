// Ending the program from outside: SIGTERM (a logout, a service manager, `kill`), SIGINT and
// SIGHUP run a handler in the event loop instead of killing the process where it stands, so the
// window can save its files and quit cleanly.
#pragma once

#include <functional>

class QObject;

namespace dv {

// From now on those signals run onTerminate in context's thread, once per signal, until context
// is destroyed. The signal handler itself only writes one byte to a socket, which is all it may
// safely do; a socket notifier reads it and calls onTerminate. Returns false (and changes
// nothing) when the socket pair or the handlers cannot be set up.
bool OnTerminationSignal(QObject* context, std::function<void()> onTerminate);

}  // namespace dv
