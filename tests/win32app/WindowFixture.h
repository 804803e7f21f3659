// tessivane.exe started for a test in a folder of its own, as a portable copy with its settings
// beside it, at the screen's DPI the test asks for; and what the tests read of files and the screen.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "WindowDriver.h"
#include "win32app/UiFonts.h"

namespace tessivane::win32app::testing {

inline const std::filesystem::path kProgram = TESSIVANE_WINDOW_EXE;
inline const std::filesystem::path kCommandLine = TESSIVANE_CLI_EXE;
inline const std::filesystem::path kFirstStartFiles = TESSIVANE_FIRST_START_DATA;
inline const std::filesystem::path kPortableMarker = TESSIVANE_PORTABLE_MARKER;

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);
/// Every file of a folder by name, with its bytes.
std::map<std::wstring, std::string> FolderBytes(const std::filesystem::path& folder);
std::wstring FromGbk(std::string_view gbk);

/// Three GBK articles and a page of another type.
void WriteArticles(const std::filesystem::path& folder);
/// Picks the folder in the program's open folder browser and takes it with OK.
void ChooseInBrowser(const WindowDriver& window, const std::filesystem::path& folder);
/// The control's rectangle in the window's inside, as it shows now.
RECT PlaceInWindow(const WindowDriver& window, HWND control);
/// The name of the control table's row of this control, or empty.
std::string NameOfControl(HWND control);

/// A value of the user's registry (HKEY_CURRENT_USER) that Wine reads when a program starts, set
/// for as long as this lives and then put back.
class UserSetting {
public:
    UserSetting(const wchar_t* key, const wchar_t* name, DWORD type, const void* data, DWORD size);
    ~UserSetting();
    UserSetting(const UserSetting&) = delete;
    UserSetting& operator=(const UserSetting&) = delete;

private:
    std::wstring key_;
    std::wstring name_;
    DWORD type_ = 0;
    std::optional<std::string> old_;
};

/// Starts a copy of the program in a folder of the test's own; the copy's %APPDATA% is a folder of
/// the test's too. The screen's DPI is the test's parameter (96 for a plain test).
class WindowFixture : public ::testing::TestWithParam<UINT> {
protected:
    void SetUp() override;
    void TearDown() override;

    UINT Dpi() const { return dpi_; }
    int Scaled(int pixels) const { return win32app::Scaled(pixels, dpi_); }

    WindowDriver& Start(bool portable = true, const std::wstring& name = L"tessivane.exe");
    std::filesystem::path ProgramFolder() const { return folder_ / L"program"; }
    std::filesystem::path AppData() const { return folder_ / L"appdata"; }

    std::filesystem::path folder_;
    std::unique_ptr<WindowDriver> driver_;

private:
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
    std::unique_ptr<UserSetting> dpiSetting_;
};

/// The DPIs every test of an item of the window runs at: 100 % and 125 %.
inline constexpr UINT kDpis[] = {96, 120};

/// The test's name with its DPI.
inline std::string DpiName(const ::testing::TestParamInfo<UINT>& info) {
    return std::to_string(info.param) + "dpi";
}

}  // namespace tessivane::win32app::testing
