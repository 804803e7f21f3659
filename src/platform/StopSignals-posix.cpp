// Ctrl-C and termination requests turned into a flag, over POSIX signal handlers.
#include <csignal>

#include "platform/StopSignals.h"

namespace tessivane::platform {
namespace {

volatile std::sig_atomic_t caught = 0;
struct sigaction previousInterrupt {};
struct sigaction previousTerminate {};

void Note(int signal) {
    caught = signal;
}

void Catch(int signal, struct sigaction& previous) {
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    // The handler gives way to the default after the first signal, so a second Ctrl-C still ends
    // a job that does not stop; a call it interrupts goes on, so no page write fails for it.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(signal, &action, &previous);
}

}  // namespace

StopSignals::StopSignals() {
    caught = 0;
    Catch(SIGINT, previousInterrupt);
    Catch(SIGTERM, previousTerminate);
}

StopSignals::~StopSignals() {
    sigaction(SIGINT, &previousInterrupt, nullptr);
    sigaction(SIGTERM, &previousTerminate, nullptr);
}

int StopSignals::Caught() const {
    return caught;
}

}  // namespace tessivane::platform
