// Entry point of tessivane.exe, the Windows window.
#include <windows.h>

#include "win32app/StartUp.h"

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int show) {
    return tessivane::win32app::StartUp(show);
}
