// The system's open-file dialog with multiple selection, and its folder browser.
#include "win32app/FileDialogs.h"

#include <commdlg.h>
#include <shlobj.h>

#include <memory>

#include "win32app/WideText.h"
#include "window/Utf8.h"

namespace tessivane::win32app {
namespace {

// Characters for the chosen names: a folder and thousands of names, with room to spare; the
// pages are only touched as the dialog fills them.
constexpr DWORD kNameRoom = 4 * 1024 * 1024;

// Labels and patterns, each ended by a zero, the whole by a second one.
std::wstring Filter(std::span<const window::FileType> types) {
    std::wstring filter;
    for (const window::FileType& type : types) {
        filter +=
            FromUtf8(window::Chars(type.label)) + L'\0' + FromUtf8(window::Chars(type.patterns)) + L'\0';
    }
    return filter + L'\0';
}

// One file: its full path. Several: the folder, then each name, each ended by a zero.
std::vector<std::filesystem::path> ChosenPaths(const wchar_t* names, WORD fileOffset) {
    const std::wstring first(names);
    if (fileOffset == 0 || names[fileOffset - 1] != L'\0') {
        return {std::filesystem::path(first)};
    }
    std::vector<std::filesystem::path> paths;
    for (const wchar_t* name = names + fileOffset; *name != L'\0'; name += wcslen(name) + 1) {
        paths.push_back(std::filesystem::path(first) / name);
    }
    return paths;
}

// The browser's tree is there once it says it is initialized: the start folder is selected in it.
int CALLBACK SelectStart(HWND browser, UINT message, LPARAM /*unused*/, LPARAM start) {
    if (message == BFFM_INITIALIZED && start != 0) {
        SendMessageW(browser, BFFM_SETSELECTIONW, TRUE, start);
    }
    return 0;
}

std::wstring Trimmed(std::wstring text) {
    const std::size_t first = text.find_first_not_of(L' ');
    if (first == std::wstring::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

}  // namespace

std::vector<std::filesystem::path> PickFiles(HWND owner, std::string_view title,
                                             std::span<const window::FileType> types, std::size_t& type) {
    const auto names = std::make_unique_for_overwrite<wchar_t[]>(kNameRoom);
    names[0] = L'\0';
    const std::wstring filter = Filter(types);
    const std::wstring caption = FromUtf8(title);
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = static_cast<DWORD>(type < types.size() ? type + 1 : 1);
    dialog.lpstrFile = names.get();
    dialog.nMaxFile = kNameRoom;
    dialog.lpstrTitle = caption.c_str();
    dialog.Flags =
        OFN_ALLOWMULTISELECT | OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    if (!GetOpenFileNameW(&dialog)) {
        return {};
    }
    if (dialog.nFilterIndex >= 1 && dialog.nFilterIndex <= types.size()) {
        type = dialog.nFilterIndex - 1;
    }
    return ChosenPaths(names.get(), dialog.nFileOffset);
}

std::filesystem::path BrowseForFolder(HWND owner, std::string_view title,
                                      const std::filesystem::path& start) {
    const std::wstring prompt = FromUtf8(title);
    wchar_t displayName[MAX_PATH] = {};
    BROWSEINFOW browse{};
    browse.hwndOwner = owner;
    browse.pszDisplayName = displayName;
    browse.lpszTitle = prompt.c_str();
    browse.ulFlags = BIF_EDITBOX | BIF_NEWDIALOGSTYLE;
    browse.lpfn = SelectStart;
    browse.lParam = start.empty() ? 0 : reinterpret_cast<LPARAM>(start.c_str());
    PIDLIST_ABSOLUTE item = SHBrowseForFolderW(&browse);
    if (item == nullptr) {
        return {};
    }
    std::wstring path(32768, L' ');
    if (!SHGetPathFromIDListEx(item, path.data(), static_cast<DWORD>(path.size()), GPFIDL_DEFAULT)) {
        path.assign(1, L' ');
    }
    CoTaskMemFree(item);
    path.resize(wcslen(path.c_str()));
    return std::filesystem::path(Trimmed(path));
}

}  // namespace tessivane::win32app
