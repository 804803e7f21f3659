// The signals a failed write may raise: Windows raises none, a write fails with its cause.
#include "platform/WriteSignals.h"

namespace tessivane::platform {

void LetFileSizeLimitFailWrites() {}

bool ClosedPipeEndsQuietly() {
    return true;
}

}  // namespace tessivane::platform
