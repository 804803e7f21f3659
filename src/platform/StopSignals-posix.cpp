// Ctrl-C and termination requests turned into a flag, over POSIX signal handlers.
#include <csignal>
#include <iterator>

#include "platform/StopSignals.h"

namespace tessivane::platform {
namespace {

// Ctrl-C, a termination request, the terminal hanging up and Ctrl-\ all ask the job to stop.
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

volatile std::sig_atomic_t caught = 0;
struct sigaction previousActions[std::size(kStopSignals)]{};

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
    for (std::size_t i = 0; i < std::size(kStopSignals); ++i) {
        Catch(kStopSignals[i], previousActions[i]);
    }
}

StopSignals::~StopSignals() {
    for (std::size_t i = 0; i < std::size(kStopSignals); ++i) {
        sigaction(kStopSignals[i], &previousActions[i], nullptr);
    }
}

int StopSignals::Caught() const {
    return caught;
}

}  // namespace tessivane::platform
