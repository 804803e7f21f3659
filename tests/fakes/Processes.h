// Process numbers for tests of the program's temporaries: this process's, and one that has ended.
#pragma once

#ifdef _WIN32
#include "fakes/Win32Child.h"
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdint>

namespace tessivane::testing {

inline std::uint64_t ThisProcessId() {
#ifdef _WIN32
    return GetCurrentProcessId();
#else
    return static_cast<std::uint64_t>(::getpid());
#endif
}

/// The number of a process that ran and ended, so that nothing runs under it now; 0 when none
/// could be started.
inline std::uint64_t GoneProcessId() {
#ifdef _WIN32
    return EndedProcessId();
#else
    const pid_t gone = ::fork();
    if (gone == 0) {
        ::_exit(0);
    }
    return gone > 0 && ::waitpid(gone, nullptr, 0) == gone ? static_cast<std::uint64_t>(gone) : 0;
#endif
}

/// A process other than this one that runs while the object lives.
class OtherLiveProcess {
public:
#ifdef _WIN32
    OtherLiveProcess() {
        wchar_t command[] = L"cmd.exe";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        // Suspended, it waits for nothing and ends only when it is told to.
        if (CreateProcessW(nullptr, command, nullptr, nullptr, FALSE, CREATE_SUSPENDED | CREATE_NO_WINDOW,
                           nullptr, nullptr, &startup, &process_)) {
            CloseHandle(process_.hThread);
        }
    }
    ~OtherLiveProcess() {
        if (process_.hProcess != nullptr) {
            TerminateProcess(process_.hProcess, 0);
            CloseHandle(process_.hProcess);
        }
    }
    std::uint64_t Id() const {
        return process_.dwProcessId;
    }

private:
    PROCESS_INFORMATION process_{};
#else
    /// init, which runs as long as the system does.
    std::uint64_t Id() const {
        return 1;
    }
#endif
};

}  // namespace tessivane::testing
