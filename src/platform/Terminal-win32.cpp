// What the program can tell about its console, over Windows calls.
#include "platform/Terminal.h"

#include <windows.h>

namespace tessivane::platform {

bool StandardErrorIsTerminal() {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

}  // namespace tessivane::platform
