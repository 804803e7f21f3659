// The signals a failed write may raise, over POSIX signal dispositions.
#include <csignal>

#include "platform/WriteSignals.h"

namespace tessivane::platform {

void LetFileSizeLimitFailWrites() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, nullptr);
}

bool ClosedPipeEndsQuietly() {
    struct sigaction current {};
    return sigaction(SIGPIPE, nullptr, &current) != 0 || current.sa_handler != SIG_IGN;
}

}  // namespace tessivane::platform
