// The system's side of a standard stream over WriteFile, or WriteConsoleW where it is a console.
#include <windows.h>

#include <string>
#include <string_view>

#include "platform/CodePage.h"
#include "platform/StandardSink.h"
#include "platform/SystemError-win32.h"

namespace tessivane::platform {
namespace {

// Calls `write` on what is left until every unit is written; the cause of the first failure.
template <typename Unit, typename Write>
std::error_code WriteWhole(std::basic_string_view<Unit> units, Write write) {
    // Each call may write fewer units than it is given. written counts units of the view's type
    // (bytes for WriteFile, UTF-16 units for WriteConsoleW), so remove_prefix drops exactly what
    // went out.
    while (!units.empty()) {
        DWORD written = 0;
        if (!write(units.data(), static_cast<DWORD>(units.size()), &written)) {
            // Taken straight after the failing call, before anything else can change the thread's
            // last error.
            return LastWin32Error();
        }
        units.remove_prefix(written);
    }
    return {};
}

class HandleSink final : public StandardSink {
public:
    // Decided once: GetConsoleMode succeeds only on a console handle, so output redirected to a
    // file or pipe takes the byte path.
    explicit HandleSink(HANDLE handle) : handle_(handle), console_(IsConsole(handle)) {}

    bool IsTerminal() const override { return console_; }

    bool TakesWholeCharacters() const override { return console_; }

    std::error_code Write(std::string_view bytes) override {
        if (console_) {
            // The whole piece is converted first. TakesWholeCharacters makes callers hand over
            // whole UTF-8 characters, so no character is split between two conversions.
            const std::u16string text = Utf8ToUtf16(bytes);
            return WriteWhole(std::u16string_view(text),
                              [this](const char16_t* from, DWORD size, DWORD* written) {
                                  return WriteConsoleW(handle_, from, size, written, nullptr);
                              });
        }
        // Files and pipes get the UTF-8 bytes unchanged.
        return WriteWhole(bytes, [this](const char* from, DWORD size, DWORD* written) {
            return WriteFile(handle_, from, size, written, nullptr);
        });
    }

private:
    static bool IsConsole(HANDLE handle) {
        DWORD mode = 0;
        return GetConsoleMode(handle, &mode) != 0;
    }

    HANDLE handle_;
    bool console_;
};

}  // namespace

std::unique_ptr<StandardSink> OpenStandardSink(StandardStream stream) {
    return std::make_unique<HandleSink>(
        GetStdHandle(stream == StandardStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE));
}

}  // namespace tessivane::platform
