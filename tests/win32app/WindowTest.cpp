// tessivane.exe under test from another process: its controls against the control table, its
// enabling rules, typing and placeholders, a folder import against the command line, and the
// files a first start writes against those of the Linux window.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <type_traits>

#include <shlobj.h>

#include "WindowFixture.h"
#include "engine/OptionsSource.h"
#include "fakes/ListItemValue.h"
#include "platform/CodePage.h"
#include "settings/SavedSettings.h"
#include "win32app/ControlIds.h"
#include "window/ControlTable.h"
#include "window/EnablingRules.h"
#include "window/ProductTitle.h"
#include "window/Utf8.h"
#include "window/WindowFrame.h"

namespace tessivane::win32app::testing {
namespace {

using window::ControlKind;
using window::ControlRow;

using WindowTest = WindowFixture;

// The window class each kind of row is created with. Every kind not listed, captions among them,
// is a Static.
const wchar_t* ClassOfKind(ControlKind kind) {
    switch (kind) {
        case ControlKind::Button:
        case ControlKind::CheckBox:
            return L"Button";
        case ControlKind::EditBox:
        case ControlKind::TemplateBox:
            return L"Edit";
        case ControlKind::ComboBox:
            return L"ComboBox";
        case ControlKind::TabControl:
            return L"SysTabControl32";
        default:
            return L"Static";
    }
}

// What the window shows on a first start: the option's designed value, a list's designed item,
// a caption's text.
std::wstring FirstText(const ControlRow& row) {
    // Check boxes and rows without an option show the table's own text, not their value.
    if (!row.option || row.kind == ControlKind::CheckBox) {
        return Wide(window::TextOf(row));
    }
    // Values come from default options, and text values are GBK bytes converted for the
    // comparison.
    const engine::OptionValue value = engine::ValueOf(settings::GenerationOptions{}, *row.option);
    if (const auto* text = std::get_if<std::string>(&value)) {
        return FromGbk(*text);
    }
    // An enum value taken as an int is the list's item index, so a value of 2 shows the third
    // item. Any non-enum alternative gives item 0, and at() throws for an index beyond the items.
    if (row.kind == ControlKind::ComboBox) {
        const auto item = static_cast<std::size_t>(std::visit(
            [](const auto& v) {
                if constexpr (std::is_enum_v<std::decay_t<decltype(v)>>) {
                    return static_cast<int>(v);
                }
                return 0;
            },
            value));
        return Wide(window::ItemsOf(row).at(item));
    }
    // Only tab controls reach here, since every other kind with an option has been handled above.
    return {};  // the tabs
}

// At the window's DPI, before any scrolling.
TEST_P(WindowTest, EveryControlSitsAtItsPlaceWithItsClassTextAndFirstState) {
    WindowDriver& window = Start();
    const settings::GenerationOptions designed = settings::DesignedOptions();
    for (const ControlRow& row : window::Controls()) {
        const std::string name(window::NameOf(row));
        SCOPED_TRACE(name);
        const ControlState state = window.State(name);
        EXPECT_EQ(state.className, ClassOfKind(row.kind));
        EXPECT_NEAR(state.place.left, Scaled(row.place.x), 2);
        EXPECT_NEAR(state.place.top, Scaled(row.place.y), 2);
        EXPECT_NEAR(state.place.right - state.place.left, Scaled(row.place.width), 2);
        EXPECT_NEAR(state.place.bottom - state.place.top, Scaled(row.place.height), 2);
        // Template boxes and the tab control are not checked for text.
        if (row.kind != ControlKind::TemplateBox && row.kind != ControlKind::TabControl) {
            EXPECT_EQ(state.text, FirstText(row));
        }
        EXPECT_EQ(state.enabled, !row.option || window::Enabled(*row.option, designed));
        // Of the template boxes, only the row of TemplateBoxControl(0) is shown; it is matched by
        // address.
        const bool hiddenTemplate =
            row.kind == ControlKind::TemplateBox && &row != &window::TemplateBoxControl(0);
        EXPECT_EQ(state.visible, !hiddenTemplate);
    }
}

TEST_F(WindowTest, TheFrameIsFixedWithTheProductTitleAndTakesNoDrops) {
    WindowDriver& window = Start();
    // A fixed frame: no sizing border, no maximize box, but a minimize box.
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window.Window(), GWL_STYLE));
    EXPECT_EQ(style & WS_THICKFRAME, 0U);
    EXPECT_EQ(style & WS_MAXIMIZEBOX, 0U);
    EXPECT_NE(style & WS_MINIMIZEBOX, 0U);
    EXPECT_EQ(TextOf(window.Window()), Wide(window::Chars(window::kProductTitle)));
    // Articles dropped on the window never reach a box: nothing takes dropped files.
    for (const ControlRow& row : window::Controls()) {
        // Every control of the table is checked, not only the boxes.
        const auto exStyle = GetWindowLongPtrW(window.Control(window::NameOf(row)), GWL_EXSTYLE);
        EXPECT_EQ(exStyle & WS_EX_ACCEPTFILES, 0) << window::NameOf(row);
    }
}

// The model's rules, each control they set following the control they read: a check box
// clicked twice, a list's every item chosen.
TEST_F(WindowTest, EachEnablingRuleFollowsItsControl) {
    WindowDriver& window = Start();
    const settings::GenerationOptions designed = settings::DesignedOptions();
    const auto expectApplied = [&](const window::EnablingRule& rule, const engine::OptionValue& read) {
        for (const settings::OptionId id : rule.sets) {
            const std::string name(window::NameOf(window::OptionControl(id)));
            EXPECT_EQ(window.State(name).enabled, rule.enables(read)) << name;
        }
    };
    for (const window::EnablingRule& rule : window::EnablingRules()) {
        const ControlRow& control = window::OptionControl(rule.reads);
        const std::string name(window::NameOf(control));
        SCOPED_TRACE(name);
        if (control.kind == ControlKind::CheckBox) {
            // The first click flips the designed value and the second restores it. Click returns
            // after the command, so each state is checked as the click left it.
            const bool ticked = std::get<bool>(engine::ValueOf(designed, rule.reads));
            for (const bool value : {!ticked, ticked}) {
                window.Click(name);
                expectApplied(rule, value);
            }
        } else {
            // Every item of the list is chosen in order, each expected to apply the value
            // fakes::ListItemValue gives for that item.
            for (int item = 0; item < static_cast<int>(window::ItemsOf(control).size()); ++item) {
                window.ChooseItem(name, item);
                expectApplied(rule, fakes::ListItemValue(rule.reads, item));
            }
        }
    }
}

TEST_F(WindowTest, TypedChineseAndAPlaceholderLandInTheSavedTemplateAtTheCaret) {
    WindowDriver& window = Start();
    // Tab index 2 shows the third template box and hides the first.
    window.ChooseTab(2);
    EXPECT_TRUE(window.State("编辑框模板3").visible);
    EXPECT_FALSE(window.State("编辑框模板1").visible);
    window.Type("编辑框模板3", L"你好世界");
    // The caret goes between 你好 and 世界, where the button's placeholder is inserted.
    window.SetSelection("编辑框模板3", 2, 2);
    window.Click("按钮本篇标题");
    // A character GBK lacks shows at once as its reference, which is what saving writes for it; one
    // beyond the BMP, typed as two units, is one such character.
    window.Type("编辑框模板3", L"한\U0001F600！");
    EXPECT_EQ(window.State("编辑框模板3").text, L"你好#本篇标题#&#54620;&#128512;！世界");
    // An option's box takes "?" for it, whatever the option says.
    window.SetSelection("编辑框目录过滤", 0, -1);
    window.Type("编辑框目录过滤", L"\u00A9");
    EXPECT_EQ(window.State("编辑框目录过滤").text, L"?");
    ASSERT_TRUE(window.CloseAndWait());
    // Saving writes the shown references as GBK bytes, along with the chosen template index.
    EXPECT_EQ(ReadBytes(ProgramFolder() / L"模板3"),
              platform::Utf8ToGbk("你好#本篇标题#&#54620;&#128512;！世界"));
    const std::string settings = ReadBytes(ProgramFolder() / L"程序配置.ini");
    EXPECT_NE(settings.find(platform::Utf8ToGbk("模板序号=2")), std::string::npos);
    EXPECT_NE(settings.find(platform::Utf8ToGbk("非GBK字符转为实体=真")), std::string::npos);
}

void PutOnClipboard(std::wstring_view text) {
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    // Only the text's units are copied; GMEM_ZEROINIT supplies the terminating null.
    std::copy(text.begin(), text.end(), static_cast<wchar_t*>(GlobalLock(memory)));
    GlobalUnlock(memory);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    // After SetClipboardData the clipboard owns the memory, so it is not freed here.
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

// With 非GBK字符转为实体=假 a template takes "?" for a character GBK lacks, typed or pasted, and the
// setting is saved as it was.
TEST_F(WindowTest, WithReferencesOffATemplateTakesWhatSavingWritesForIt) {
    std::filesystem::create_directories(ProgramFolder());
    // Written before Start, so the program reads the setting on its first load.
    WriteBytes(ProgramFolder() / L"程序配置.ini",
               platform::Utf8ToGbk("[基本配置]\r\n非GBK字符转为实体=假\r\n"));
    WindowDriver& window = Start();
    window.SetSelection("编辑框模板1", 0, -1);
    window.Type("编辑框模板1", L"\u00A9\U0001F600");
    PutOnClipboard(L"\u2122x");
    SendMessageW(window.Control("编辑框模板1"), WM_PASTE, 0, 0);
    EXPECT_EQ(window.State("编辑框模板1").text, L"???x");
    ASSERT_TRUE(window.CloseAndWait());
    EXPECT_EQ(ReadBytes(ProgramFolder() / L"模板1"), "???x");
    EXPECT_NE(ReadBytes(ProgramFolder() / L"程序配置.ini").find(platform::Utf8ToGbk("非GBK字符转为实体=假")),
              std::string::npos);
}

TEST_F(WindowTest, ThePageSizeTakesDigitsAndMinusOnlyTypedOrPasted) {
    WindowDriver& window = Start();
    window.Click("选择框生成首页");
    // The result implies the box held "50", and the caret goes at its end.
    window.SetSelection("编辑框分页", 2, 2);
    // Letters are refused, and 7 and - go in at the caret, giving "507-".
    window.Type("编辑框分页", L"a7x-");
    EXPECT_EQ(window.State("编辑框分页").text, L"507-");
    // Only the ASCII digits 3 and 0 of the paste are kept; the letters and full-width digits are
    // dropped.
    PutOnClipboard(L"abc２０30");
    SendMessageW(window.Control("编辑框分页"), WM_PASTE, 0, 0);
    EXPECT_EQ(window.State("编辑框分页").text, L"507-30");
}

TEST_F(WindowTest, AFirstStartClosedAtOnceWritesTheLinuxWindowsFiles) {
    WindowDriver& window = Start();
    ASSERT_TRUE(window.CloseAndWait());
    EXPECT_EQ(window.ExitCode(), 0U);
    std::map<std::wstring, std::string> written = FolderBytes(ProgramFolder());
    // The copied program and marker are not written by the run, so they are removed before
    // comparing.
    written.erase(kProgram.filename().wstring());
    written.erase(kPortableMarker.filename().wstring());
    EXPECT_EQ(written, FolderBytes(kFirstStartFiles));
}

// Returns -1 as a DWORD when the process does not start. It waits up to 60 s; a process still
// running then gives STILL_ACTIVE as its code.
DWORD RunCommandLine(std::wstring arguments) {
    std::wstring commandLine = L"\"" + kCommandLine.wstring() + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(kCommandLine.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process)) {
        return static_cast<DWORD>(-1);
    }
    WaitForSingleObject(process.hProcess, 60000);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

TEST_F(WindowTest, AFolderImportWritesWhatTheCommandLineWrites) {
    // ASCII folders: the command line's option checks take narrow paths on Windows (see report).
    const std::filesystem::path articles = folder_ / L"articles";
    WriteArticles(articles);
    WindowDriver& window = Start();
    window.ChooseTab(1);
    // Posted, because the folder browser it opens is modal and would block a sent click.
    window.PostClick("按钮目录导入");
    ChooseInBrowser(window, articles);
    HWND report = window.WaitForDialog(L"信息：");
    ASSERT_NE(report, nullptr);
    // The report names the output folder and offers 是, 否 and 取消. Cancel is posted to leave it.
    EXPECT_NE(WindowDriver::DialogText(report).find(L"模板生成目录"), std::wstring::npos);
    EXPECT_EQ(TextOf(GetDlgItem(report, IDYES)), L"是");
    EXPECT_EQ(TextOf(GetDlgItem(report, IDNO)), L"否");
    EXPECT_EQ(TextOf(GetDlgItem(report, IDCANCEL)), L"取消");
    PostMessageW(report, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(window.CloseAndWait());

    const std::filesystem::path expected = folder_ / L"cli-pages";
    // The command line reads the settings the window saved in its folder and writes to a separate
    // folder for comparison.
    ASSERT_EQ(RunCommandLine(L"-q --config-dir \"" + ProgramFolder().wstring() + L"\" --folder \"" +
                             articles.wstring() + L"\" --output \"" + expected.wstring() + L"\""),
              0U);
    const std::map<std::wstring, std::string> pages = FolderBytes(articles / L"模板生成目录");
    // Three pages, one for each .txt article. The .htm file gives none.
    EXPECT_EQ(pages.size(), 3U);
    EXPECT_EQ(pages, FolderBytes(expected));
}

// Only TEST_P tests run at 96 and 120 dpi, named with a "dpi" suffix. TEST_F tests have no
// parameter and run once at 96.
INSTANTIATE_TEST_SUITE_P(Dpis, WindowTest, ::testing::ValuesIn(kDpis), DpiName);

}  // namespace
}  // namespace tessivane::win32app::testing
