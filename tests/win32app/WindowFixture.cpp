// tessivane.exe started for a test in a folder of its own, as a portable copy with its settings
// beside it, at the screen's DPI the test asks for; and what the tests read of files and the screen.
#include "WindowFixture.h"

#include <fstream>
#include <iterator>

#include <shlobj.h>

#include "platform/CodePage.h"
#include "win32app/ControlIds.h"
#include "window/ControlTable.h"

namespace tessivane::win32app::testing {

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

std::map<std::wstring, std::string> FolderBytes(const std::filesystem::path& folder) {
    std::map<std::wstring, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files[entry.path().filename().wstring()] = ReadBytes(entry.path());
    }
    return files;
}

std::wstring FromGbk(std::string_view gbk) {
    const std::u16string units = platform::GbkToUtf16(gbk);
    return {units.begin(), units.end()};
}

void WriteArticles(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    WriteBytes(folder / L"春日.txt", platform::Utf8ToGbk("<body>春眠不觉晓，处处闻啼鸟。</body>"));
    WriteBytes(folder / L"夏夜.txt", platform::Utf8ToGbk("<body>绿树阴浓夏日长。</body>"));
    WriteBytes(folder / L"秋风.txt", platform::Utf8ToGbk("<body>秋风萧瑟天气凉。</body>"));
    WriteBytes(folder / L"说明.htm", "not an article");
}

// The folder is selected in the browser's tree, as a user clicks it there, and taken with OK. The
// browser shows before its tree is filled: the selection is made until its name box shows it, for
// up to 30 s, as a busy machine may take that long to fill it.
void ChooseInBrowser(const WindowDriver& window, const std::filesystem::path& folder) {
    HWND browser = window.WaitForDialog({});
    ASSERT_NE(browser, nullptr);
    HWND nameBox = FindWindowExW(browser, nullptr, L"Edit", nullptr);
    for (int attempt = 0; attempt < 300 && TextOf(nameBox) != folder.filename().wstring(); ++attempt) {
        window.SendText(browser, BFFM_SETSELECTIONW, TRUE, folder.wstring());
        Sleep(100);
    }
    ASSERT_EQ(TextOf(nameBox), folder.filename().wstring());
    PostMessageW(browser, WM_COMMAND, IDOK, 0);
}

RECT PlaceInWindow(const WindowDriver& window, HWND control) {
    RECT place{};
    GetWindowRect(control, &place);
    MapWindowPoints(HWND_DESKTOP, window.Window(), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

std::string NameOfControl(HWND control) {
    const window::ControlRow* row = ControlWithId(GetDlgCtrlID(control));
    return row != nullptr ? std::string(window::NameOf(*row)) : std::string();
}

UserSetting::UserSetting(const wchar_t* key, const wchar_t* name, DWORD type, const void* data, DWORD size)
    : key_(key), name_(name), type_(type) {
    DWORD oldSize = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, key, name, RRF_RT_ANY | RRF_NOEXPAND, nullptr, nullptr, &oldSize) ==
        ERROR_SUCCESS) {
        std::string bytes(oldSize, '\0');
        RegGetValueW(HKEY_CURRENT_USER, key, name, RRF_RT_ANY | RRF_NOEXPAND, &type_, bytes.data(), &oldSize);
        bytes.resize(oldSize);
        old_ = bytes;
    }
    RegSetKeyValueW(HKEY_CURRENT_USER, key, name, type, data, size);
}

UserSetting::~UserSetting() {
    if (old_) {
        RegSetKeyValueW(HKEY_CURRENT_USER, key_.c_str(), name_.c_str(), type_, old_->data(),
                        static_cast<DWORD>(old_->size()));
    } else {
        RegDeleteKeyValueW(HKEY_CURRENT_USER, key_.c_str(), name_.c_str());
    }
}

namespace {

// Without a display Wine makes no window at all.
bool HasDisplay() {
    HWND probe = CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    if (probe == nullptr) {
        return false;
    }
    DestroyWindow(probe);
    return true;
}

// A read-only file (a test's template "copied from a CD") would stop remove_all on Windows.
void RemoveFolder(const std::filesystem::path& folder) {
    std::error_code ignored;
    for (auto entry = std::filesystem::recursive_directory_iterator(folder, ignored);
         entry != std::filesystem::recursive_directory_iterator(); entry.increment(ignored)) {
        SetFileAttributesW(entry->path().c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace

void WindowFixture::SetUp() {
    if (!HasDisplay()) {
        GTEST_SKIP() << "no display: run under scripts/windows/with-xvfb.sh";
    }
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dpi_ = test->value_param() != nullptr ? GetParam() : USER_DEFAULT_SCREEN_DPI;
    // Wine takes the screen's DPI from here when a program starts.
    const DWORD dpi = dpi_;
    dpiSetting_ = std::make_unique<UserSetting>(L"Control Panel\\Desktop", L"LogPixels", REG_DWORD, &dpi,
                                                static_cast<DWORD>(sizeof dpi));
    std::wstring name;
    for (const char c : std::string(test->name())) {
        name += c == '/' ? L'-' : static_cast<wchar_t>(c);
    }
    folder_ = std::filesystem::temp_directory_path() / L"tessivane-window-test" / name;
    RemoveFolder(folder_);
    std::filesystem::create_directories(folder_);
}

void WindowFixture::TearDown() {
    driver_.reset();
    dpiSetting_.reset();
    RemoveFolder(folder_);
}

WindowDriver& WindowFixture::Start(bool portable, const std::wstring& name) {
    driver_ =
        std::make_unique<WindowDriver>(Launch{.program = kProgram,
                                              .marker = portable ? kPortableMarker : std::filesystem::path(),
                                              .appData = AppData(),
                                              .name = name},
                                       ProgramFolder());
    return *driver_;
}

}  // namespace tessivane::win32app::testing
