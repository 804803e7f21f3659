// A run that would empty every title does not start: a title pattern that cannot be used is named
// in a message, with the reason and the place, before any dialog opens.
#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "fakes/GbkLiterals.h"
#include "fakes/TempFolder.h"
#include "platform/CodePage.h"
#include "window/TitlePatternCheck.h"

namespace tessivane::window::testing {
namespace {

using tessivane::testing::G;

struct PatternCase {
    const char* what;
    const char* pattern;  // UTF-8
    bool rewrite;
    bool regex;
    std::vector<std::string> message;  // parts of the refusal; none: the run starts
};

const PatternCase kPatterns[] = {
    {"unclosed class",
     "(.+)([",
     true,
     true,
     {"匹配式“(.+)([”不能用作正则表达式：", "字符类缺少结尾的“]”", "出错位置在末尾。"}},
    {"stray parenthesis",
     "标题)_.*",
     true,
     true,
     {"“标题)_.*”", "右括号“)”没有对应的左括号", "出错位置在第 3 个字符“)”"}},
    {"nothing to repeat", "*_站点", true, true, {"量词", "第 1 个字符“*”"}},
    {"rewrite off", "(.+)([", false, true, {}},
    {"list mode takes the text as it is", "(.+)([", true, false, {}},
    {"the designed pattern", "(.+)[_-].*", true, true, {}},
};

TEST(TitlePatternRefusalTest, APatternThatCannotBeUsedIsNamedWithItsReasonAndPlace) {
    pattern::RegexObject inForce;
    for (const PatternCase& c : kPatterns) {
        SCOPED_TRACE(c.what);
        settings::GenerationOptions values;
        values.matchText = G(c.pattern);
        values.rewriteTitle = c.rewrite;
        values.useRegex = c.regex;
        engine::FixedOptions options(values);
        const std::optional<std::string> refusal = TitlePatternRefusal(options, inForce);
        ASSERT_EQ(refusal.has_value(), !c.message.empty());
        for (const std::string& part : c.message) {
            EXPECT_NE(refusal->find(part), std::string::npos) << *refusal;
        }
        if (refusal) {
            EXPECT_NE(refusal->find("\r\n\r\n导入没有开始。请改正匹配式，或取消“使用正则”后再导入。"),
                      std::string::npos);
        }
    }
}

// An empty 匹配式 keeps the pattern in force; before any run there is none to keep.
TEST(TitlePatternRefusalTest, AnEmptyPatternIsJudgedByThePatternInForce) {
    settings::GenerationOptions values;
    values.matchText.clear();
    values.rewriteTitle = true;
    engine::FixedOptions options(values);
    pattern::RegexObject inForce;
    inForce.CreateComponent();
    const std::optional<std::string> none = TitlePatternRefusal(options, inForce);
    ASSERT_TRUE(none.has_value());
    EXPECT_EQ(none->rfind("匹配式是空的，还没有可以沿用的正则表达式。", 0), 0);

    inForce.SetPattern("(.+)_.*");
    EXPECT_EQ(TitlePatternRefusal(options, inForce), std::nullopt);
    inForce.SetPattern("(.+)([");
    const std::optional<std::string> kept = TitlePatternRefusal(options, inForce);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->rfind("沿用的匹配式“(.+)([”", 0), 0);
    EXPECT_EQ(inForce.GetPattern(), "(.+)([");
}

using TitlePatternModelTest = ModelFixture;

TEST_F(TitlePatternModelTest, ARefusedPatternOpensNoDialogAndLeavesTheButtonsIdle) {
    Open();
    view_.Set(settings::OptionId::rewriteTitle, true);
    view_.Set(settings::OptionId::matchText, std::string("(.+)(["));
    Press("按钮文件导入");
    Press("按钮目录导入");
    ASSERT_EQ(dialogs_.messages.size(), 2);
    EXPECT_EQ(dialogs_.messages[0], dialogs_.messages[1]);
    EXPECT_TRUE(dialogs_.filesTitle.empty());
    EXPECT_EQ(dialogs_.foldersAsked, 0);
    EXPECT_TRUE(view_.captionLog.empty());
    EXPECT_TRUE(view_.importEnabled.empty());
}

// Runs that set the pattern in force, the rewrite on or off, and the pages they write.
class TitlePatternRunTest : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        Open();
        tessivane::testing::WriteBytes(WorkFolder() / "a.txt", "<title>a_site</title>");
        dialogs_.files = {WorkFolder() / "a.txt"};
    }

    void Set(const std::string& pattern, bool rewrite, bool regex) {
        view_.Set(settings::OptionId::matchText, pattern);
        view_.Set(settings::OptionId::rewriteTitle, rewrite);
        view_.Set(settings::OptionId::useRegex, regex);
    }

    // The page's title after a file import, or nothing when no page was written.
    std::optional<std::string> ImportedTitle() {
        const std::filesystem::path page = WorkFolder() / platform::GbkToPath(G("模板生成目录")) / "a.txt";
        std::filesystem::remove(page);
        Press("按钮文件导入");
        if (!std::filesystem::exists(page)) {
            return std::nullopt;
        }
        const std::string bytes = tessivane::testing::ReadBytes(page);
        const std::size_t start = bytes.find("<title>") + 7;
        return bytes.substr(start, bytes.find("_Lumvane") - start);
    }
};

TEST_F(TitlePatternRunTest, ARefusedPatternWritesNoPage) {
    Set("(.+)([", true, true);
    EXPECT_EQ(ImportedTitle(), std::nullopt);
    Set("(.+)_.*", true, true);
    EXPECT_EQ(ImportedTitle(), "a");
}

// An empty 匹配式 keeps the pattern of the run before; before any run there is none to keep.
TEST_F(TitlePatternRunTest, AnEmptyPatternKeepsThePreviousRunsPatternOrIsRefused) {
    Set("", true, true);
    EXPECT_EQ(ImportedTitle(), std::nullopt);
    ASSERT_EQ(dialogs_.messages.size(), 1);
    EXPECT_NE(dialogs_.messages[0].find("匹配式是空的"), std::string::npos) << dialogs_.messages[0];

    Set("(.+)_.*", true, true);
    EXPECT_EQ(ImportedTitle(), "a");
    Set("", true, true);
    EXPECT_EQ(ImportedTitle(), "a");

    // A run with the rewrite off still sets its pattern, which an empty 匹配式 then keeps.
    Set("(.+)([", false, true);
    EXPECT_EQ(ImportedTitle(), "a_site");
    Set("", true, true);
    dialogs_.messages.clear();
    EXPECT_EQ(ImportedTitle(), std::nullopt);
    ASSERT_EQ(dialogs_.messages.size(), 1);
    EXPECT_NE(dialogs_.messages[0].find("沿用的匹配式“(.+)([”"), std::string::npos) << dialogs_.messages[0];
}

}  // namespace
}  // namespace tessivane::window::testing
