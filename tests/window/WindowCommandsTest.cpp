// The commands behind the header and the placeholder buttons, the title and the help.
#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "settings/SavedSettings.h"
#include "window/HelpText.h"

namespace tessivane::window::testing {
namespace {

using settings::OptionId;

using WindowCommandsTest = ModelFixture;

// Only opening the window has happened, so exactly one title is expected; any extra title write
// would add an entry here.
TEST_F(WindowCommandsTest, OpeningShowsTheProductTitle) {
    Open();
    EXPECT_EQ(view_.titles, std::vector<std::string>{"Tessivane v1.3 - 快速搭建单页网站好帮手"});
}

// Describes what a press on one header control must do. A null address means nothing may be
// opened, and help and saves decide which messages are expected.
struct PressCase {
    const char* control;
    const char* address;  // the address it opens; null: none
    bool help;            // it shows the help
    bool saves;           // it saves and confirms
};

// A picture and the link under it do the same.
const PressCase kPresses[] = {
    {"图片框官网", "https://www.example.com/", false, false},
    {"图片框软件", "https://www.example.com/software/", false, false},
    {"超级链接框软件", "https://www.example.com/software/", false, false},
    {"图片框QQ", "https://chat.example.com/?contact=10000", false, false},
    {"超级链接框QQ", "https://chat.example.com/?contact=10000", false, false},
    {"图片框更新", "https://www.example.com/software/tessivane/", false, false},
    {"超级链接框更新", "https://www.example.com/software/tessivane/", false, false},
    {"图片框操作", nullptr, true, false},
    {"超级链接框操作", nullptr, true, false},
    {"图片框保存", nullptr, false, true},
    {"超级链接框保存", nullptr, false, true},
    {"图片框1", nullptr, false, false},
    {"标签2", nullptr, false, false},
};

// Before each press, the opened addresses, the messages and the settings file are cleared, so each
// case sees only its own effects. Whether the file exists afterwards then equals the saves flag.
TEST_F(WindowCommandsTest, EachHeaderControlOpensItsAddressShowsTheHelpOrSaves) {
    Open();
    for (const PressCase& c : kPresses) {
        SCOPED_TRACE(c.control);
        dialogs_.addresses.clear();
        dialogs_.messages.clear();
        std::filesystem::remove(settings::SettingsFilePath(SettingsFolder()));
        Press(c.control);
        EXPECT_EQ(dialogs_.addresses,
                  c.address ? std::vector<std::string>{c.address} : std::vector<std::string>{});
        std::vector<std::string> messages;
        if (c.help) {
            messages.push_back(HelpText());
        }
        if (c.saves) {
            messages.emplace_back("保存完毕！");
        }
        EXPECT_EQ(dialogs_.messages, messages);
        EXPECT_EQ(std::filesystem::exists(settings::SettingsFilePath(SettingsFolder())), c.saves);
    }
}

TEST_F(WindowCommandsTest, TheHelpIsItsLinesJoinedByCrLfWithTheClosingPassageAfterAnEmptyLine) {
    const std::string help = HelpText();
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = help.find("\r\n", start);
        // At the last piece, end is npos, so end - start wraps to a huge count, which substr
        // clamps to the rest of the string.
        lines.push_back(help.substr(start, end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 2;
    }
    // Entries 20, 24 and 26 must be the only empty ones among the last eight, which sets where the
    // closing passage and its breaks fall.
    ASSERT_EQ(lines.size(), 28);
    EXPECT_EQ(lines[0], "通过模板设置，将多篇文章导入，创建出一个彼此关联（上下文和随机链接）的单页型网站。");
    EXPECT_EQ(lines[2], std::string(52, '-'));
    EXPECT_EQ(lines[19], "更多帮助请点击“查看更新”到本软件发布页查看。");
    for (int i = 20; i < 28; ++i) {
        EXPECT_EQ(lines[i].empty(), i == 20 || i == 24 || i == 26) << i;
    }
}

// The token goes to the box of the current tab, whichever box was typed in last.
TEST_F(WindowCommandsTest, APlaceholderButtonInsertsItsTokenIntoTheCurrentTabsBox) {
    Open();
    const std::pair<int, const char*> presses[] = {
        {0, "按钮导入的文章"}, {2, "按钮本篇标题"}, {4, "按钮随机篇链接"}, {2, "按钮上一篇链接"}};
    std::vector<std::pair<int, std::string>> expected;
    for (const auto& [tab, button] : presses) {
        // Setting templateIndex changes the current tab before each press. Tab 2 is used twice,
        // with tab 4 in between, to show that the target is the current tab and not the box used
        // last.
        view_.Set(OptionId::templateIndex, tab);
        Press(button);
        expected.emplace_back(tab, TextOf(*FindControl(button)));
    }
    EXPECT_EQ(view_.inserted, expected);
    // A direct call with a bare name: the current tab is still 2, and the token shows the name
    // wrapped in '#'.
    model_->InsertPlaceholder("下一篇标题");
    EXPECT_EQ(view_.inserted.back(), std::make_pair(2, std::string("#下一篇标题#")));
}

// Only a save that wrote everything is confirmed.
TEST_F(WindowCommandsTest, SaveAndConfirmSavesFirstAndConfirmsOnlyWhatItWrote) {
    Open();
    bool savedWhenConfirmed = false;
    // This runs while the confirmation is showing, so it records whether the file already existed.
    // That proves the save comes before the message.
    dialogs_.whileMessageShows = [&] {
        savedWhenConfirmed = std::filesystem::exists(settings::SettingsFilePath(SettingsFolder()));
    };
    model_->SaveAndConfirm();
    EXPECT_TRUE(savedWhenConfirmed);
    EXPECT_EQ(dialogs_.messages, std::vector<std::string>{"保存完毕！"});

    // With the settings folder cleared, the save writes nothing, and the message begins with the
    // refusal prefix rather than the confirmation.
    objects_.settingsFolder.clear();  // no settings folder of the user's own: nothing is written
    std::filesystem::remove(settings::SettingsFilePath(SettingsFolder()));
    model_->SaveAndConfirm();
    EXPECT_FALSE(std::filesystem::exists(settings::SettingsFilePath(SettingsFolder())));
    ASSERT_EQ(dialogs_.messages.size(), 2);
    EXPECT_TRUE(dialogs_.messages[1].starts_with("设置没有保存：")) << dialogs_.messages[1];

    // Closing loses nothing while nothing changed; a change asks first.
    view_.Close();
    // Nothing changed since opening, so the close goes through with no question even though the
    // save failed.
    EXPECT_TRUE(closed_);
    EXPECT_TRUE(dialogs_.questions.empty());
    Open();
    objects_.settingsFolder.clear();
    // A changed page size that cannot be saved makes the close ask a question, and the window
    // stays open.
    view_.Set(OptionId::pageSize, std::string("20"));
    view_.Close();
    EXPECT_FALSE(closed_);
    EXPECT_EQ(dialogs_.questions.size(), 1);
}

// With a settings folder present, closing saves silently and shows no message.
TEST_F(WindowCommandsTest, ClosingWithoutARunSavesAndCloses) {
    Open();
    view_.Close();
    EXPECT_TRUE(closed_);
    EXPECT_TRUE(std::filesystem::exists(settings::SettingsFilePath(SettingsFolder())));
    EXPECT_TRUE(dialogs_.messages.empty());
}

}  // namespace
}  // namespace tessivane::window::testing
