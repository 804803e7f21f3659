// Entry point of tessivane, the desktop window.
#include <iostream>
#include <string>
#include <vector>

#include "app/StartUp.h"
#include "app/WindowCommandLine.h"
#include "platform/WriteSignals.h"

int main(int argc, char** argv) {
    // Answered before Qt starts, so that they need no display.
    if (const auto status = tessivane::app::AnswerWithoutWindow({argv, argv + argc}, std::cout)) {
        return *status;
    }
    // A settings file or page beyond the file-size limit fails alone, named, instead of ending the window.
    tessivane::platform::LetFileSizeLimitFailWrites();
    return tessivane::app::StartUp(argc, argv);
}
