// What the program can tell about the terminal it writes to.
#include "platform/Terminal.h"

#include "platform/StandardSink.h"

namespace tessivane::platform {

bool StandardErrorIsTerminal() {
    return OpenStandardSink(StandardStream::Error)->IsTerminal();
}

}  // namespace tessivane::platform
