// The program's temporaries in a folder, made and cleaned up over Windows calls.
#include "platform/TemporaryFile-win32.h"

#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/TemporaryName.h"

namespace tessivane::platform {
namespace {

// A process may be at work while it runs; one this user may not look at runs too.
bool MayBeAtWork(std::uint64_t id) {
    if (id == GetCurrentProcessId()) {
        return true;
    }
    const UniqueHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(id)));
    if (!process) {
        // A process that exists but that this user may not query fails with ERROR_ACCESS_DENIED
        // and counts as live. Any other failure counts as gone.
        return GetLastError() == ERROR_ACCESS_DENIED;
    }
    DWORD status = 0;
    // A process that has exited can still be opened while handles to it remain, so its exit code
    // decides. If that query fails, the file is kept.
    return !GetExitCodeProcess(process.Get(), &status) || status == STILL_ACTIVE;
}

}  // namespace

UniqueHandle CreateTemporaryIn(const std::wstring& folder, std::wstring& path) {
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        path = folder + Utf8ToPath(NewTemporaryName(GetCurrentProcessId())).native();
        // CREATE_NEW fails with ERROR_FILE_EXISTS on a taken name, which is retried with new
        // letters. Any other failure returns at once.
        UniqueHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file || GetLastError() != ERROR_FILE_EXISTS) {
            return file;
        }
    }
    // After 100 taken names, the caller sees ERROR_FILE_EXISTS as the cause.
    SetLastError(ERROR_FILE_EXISTS);
    return {};
}

void RemoveStaleTemporariesIn(const std::wstring& folder) {
    WIN32_FIND_DATAW entry{};
    // The pattern only narrows the listing; IsTemporaryName still checks each name.
    const HANDLE search = FindFirstFileExW((folder + L".tessivane-*.tmp").c_str(), FindExInfoBasic, &entry,
                                           FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        const std::string name = PathToUtf8(entry.cFileName);
        // Directories and reparse points are skipped, so only plain files are deleted.
        const DWORD notAFile = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
        if (IsTemporaryName(name) && (entry.dwFileAttributes & notAFile) == 0 &&
            !MayBeAtWork(TemporaryWriter(name))) {
            DeleteFileW((folder + entry.cFileName).c_str());
        }
    } while (FindNextFileW(search, &entry));
    FindClose(search);
}

}  // namespace tessivane::platform
