// Ctrl+C, Ctrl+Break and the console closing turned into a flag, over a console control handler.
#include <windows.h>

#include <atomic>

#include "platform/StopSignals.h"

namespace tessivane::platform {
namespace {

// The number a POSIX shell would report for each event, so that both builds end with one status:
// Ctrl+C is SIGINT, Ctrl+Break (the other stop key) SIGQUIT, the console closing the terminal's
// hang-up SIGHUP, logging off and shutting down a termination request SIGTERM.
int SignalOf(DWORD event) {
    switch (event) {
        case CTRL_C_EVENT:
            return 2;
        case CTRL_BREAK_EVENT:
            return 3;
        case CTRL_CLOSE_EVENT:
            return 1;
        default:
            return 15;
    }
}

std::atomic<int> caught{0};

BOOL WINAPI Note(DWORD event) {
    int none = 0;
    if (!caught.compare_exchange_strong(none, SignalOf(event))) {
        return FALSE;  // a second one ends the process as usual
    }
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
        return TRUE;
    }
    // Windows ends the process as soon as this returns: the run gets the time the system grants
    // (some seconds) to finish its page, and main's return ends the process before that.
    Sleep(INFINITE);
    return TRUE;
}

}  // namespace

StopSignals::StopSignals() {
    caught = 0;
    SetConsoleCtrlHandler(Note, TRUE);
}

StopSignals::~StopSignals() {
    SetConsoleCtrlHandler(Note, FALSE);
}

int StopSignals::Caught() const {
    return caught;
}

}  // namespace tessivane::platform
