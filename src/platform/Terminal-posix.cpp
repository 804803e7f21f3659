// What the program can tell about its terminal, over POSIX calls.
#include "platform/Terminal.h"

#include <unistd.h>

namespace tessivane::platform {

bool StandardErrorIsTerminal() {
    return ::isatty(STDERR_FILENO) == 1;
}

}  // namespace tessivane::platform
