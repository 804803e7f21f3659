// Child processes for the Windows tests: one that has ended, and this very test run again.
#pragma once

#include <windows.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace tessivane::testing {

/// The number of a process that ran and ended: nothing runs under it now.
inline DWORD EndedProcessId() {
    wchar_t command[] = L"cmd.exe /c exit 0";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command, nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                        &startup, &process)) {
        return 0;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return process.dwProcessId;
}

/// Whether this process is a child that StartThisTestAgain started in that role.
inline bool InChild(std::string_view role) {
    const char* value = std::getenv("TESSIVANE_TEST_CHILD");
    return value != nullptr && role == value;
}

/// Starts the current test again in a child process in the given role, its output on this
/// process's, with a console of its own: Windows hands Ctrl+C and Ctrl+Break only to the
/// processes of a console, and a test run under ctest has none. The process's handle, or none.
inline HANDLE StartThisTestAgain(const std::string& role) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string(test->test_suite_name()) + "." + test->name();
    wchar_t exe[MAX_PATH];
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring command =
        L"\"" + std::wstring(exe) + L"\" --gtest_filter=" + std::wstring(filter.begin(), filter.end());
    SetEnvironmentVariableW(L"TESSIVANE_TEST_CHILD", std::wstring(role.begin(), role.end()).c_str());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    const BOOL started = CreateProcessW(exe, command.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                                        nullptr, nullptr, &startup, &process);
    SetEnvironmentVariableW(L"TESSIVANE_TEST_CHILD", nullptr);
    if (!started) {
        return nullptr;
    }
    CloseHandle(process.hThread);
    return process.hProcess;
}

/// Waits for the child and gives its exit status; closes its handle.
inline DWORD WaitForChild(HANDLE child) {
    WaitForSingleObject(child, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(child, &status);
    CloseHandle(child);
    return status;
}

/// Waits until `seen` tells that what was awaited came, as a console's Ctrl+C does on a thread of
/// its own; false when it did not within five seconds.
template <typename Seen>
bool WaitUntil(Seen seen) {
    for (int wait = 0; wait < 500 && !seen(); ++wait) {
        Sleep(10);
    }
    return seen();
}

}  // namespace tessivane::testing
