// Ctrl-C and termination requests turned into a flag that a long job looks at between its steps.
#include "platform/StopSignals.h"

namespace tessivane::platform {
namespace {

volatile std::sig_atomic_t caught = 0;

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
    Catch(SIGINT, previousInterrupt_);
    Catch(SIGTERM, previousTerminate_);
}

StopSignals::~StopSignals() {
    sigaction(SIGINT, &previousInterrupt_, nullptr);
    sigaction(SIGTERM, &previousTerminate_, nullptr);
}

int StopSignals::Caught() const {
    return caught;
}

}  // namespace tessivane::platform
