#include "window/termination.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QObject>
#include <QSocketNotifier>
#include <csignal>

namespace dv {

namespace {
// Written by the signal handler, read by the notifier; one pair for the process.
int signalSockets[2] = {-1, -1};

void SignalHandler(int) {
  const char byte = 1;
  // Nothing else is safe here; a full socket only means a signal is already waiting.
  [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
}
}  // namespace

bool OnTerminationSignal(QObject* context, std::function<void()> onTerminate) {
  if (signalSockets[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalSockets) != 0) {
    signalSockets[0] = signalSockets[1] = -1;
    return false;
  }
  auto* notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, context);
  QObject::connect(notifier, &QSocketNotifier::activated, context,
                   [onTerminate = std::move(onTerminate)] {
                     char byte;
                     if (::read(signalSockets[1], &byte, 1) == 1) onTerminate();
                   });
  struct sigaction action = {};
  action.sa_handler = SignalHandler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGINT, SIGHUP})
    if (::sigaction(signal, &action, nullptr) != 0) return false;
  return true;
}

}  // namespace dv
