// A run that would empty every title does not start: a title pattern that cannot be used is named
// in a message, with the reason and the place, before any dialog opens.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "WindowFixture.h"
#include "app/GbkQString.h"
#include "platform/CodePage.h"

namespace tessivane::app::testing {
namespace {

namespace fs = std::filesystem;

struct PatternCase {
    const char* what;
    QStringView pattern;
    bool rewrite;
    bool regex;
    std::vector<QStringView> message;  // parts of the refusal; none: the run starts
};

const PatternCase kPatterns[] = {
    {"unclosed class", u"(.+)([", true, true, {u"匹配式“(.+)([”", u"字符类缺少结尾的“]”", u"末尾"}},
    {"stray parenthesis",
     u"标题)_.*",
     true,
     true,
     {u"“标题)_.*”", u"右括号“)”没有对应的左括号", u"第 3 个字符“)”"}},
    {"nothing to repeat", u"*_站点", true, true, {u"量词", u"第 1 个字符“*”"}},
    {"rewrite off", u"(.+)([", false, true, {}},
    {"list mode takes the text as it is", u"(.+)([", true, false, {}},
    {"the designed pattern", u"(.+)[_-].*", true, true, {}},
};

class TitlePatternTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        OpenWindow();
        WriteFile(WorkFolder() / "a.txt", "<title>a_site</title>");
        dialogs_.files = {FromPath(WorkFolder() / "a.txt")};
        dialogs_.folder = FromPath(WorkFolder());
    }

    void Set(const QString& pattern, bool rewrite, bool regex) {
        Find<QCheckBox>(u"选择框替换标题")->setChecked(rewrite);
        Find<QCheckBox>(u"选择框使用正则")->setChecked(regex);
        Find<QLineEdit>(u"编辑框匹配式")->setText(pattern);
    }

    // The page's title after a file import, or nothing when no page was written.
    std::optional<std::string> ImportedTitle() {
        const fs::path page =
            WorkFolder() / platform::GbkToPath(platform::Utf8ToGbk("模板生成目录")) / "a.txt";
        fs::remove(page);
        QTest::mouseClick(Find<QPushButton>(u"按钮文件导入"), Qt::LeftButton);
        if (!fs::exists(page)) {
            return std::nullopt;
        }
        const std::string bytes = ReadFile(page);
        const std::size_t start = bytes.find("<title>") + 7;
        return bytes.substr(start, bytes.find("_Lumvane") - start);
    }
};

TEST_F(TitlePatternTest, APatternThatCannotBeUsedIsNamedAndNoDialogOpens) {
    for (const PatternCase& c : kPatterns) {
        SCOPED_TRACE(c.what);
        Set(c.pattern.toString(), c.rewrite, c.regex);
        dialogs_.messages.clear();
        dialogs_.filesTitle.clear();
        dialogs_.foldersAsked = 0;
        QTest::mouseClick(Find<QPushButton>(u"按钮文件导入"), Qt::LeftButton);
        QTest::mouseClick(Find<QPushButton>(u"按钮目录导入"), Qt::LeftButton);
        if (c.message.empty()) {
            EXPECT_TRUE(dialogs_.messages.isEmpty()) << dialogs_.messages.join(u'|').toStdString();
            EXPECT_FALSE(dialogs_.filesTitle.isEmpty());
            EXPECT_EQ(dialogs_.foldersAsked, 1);
            continue;
        }
        ASSERT_EQ(dialogs_.messages.size(), 2);
        for (const QStringView part : c.message) {
            EXPECT_TRUE(dialogs_.messages[0].contains(part)) << dialogs_.messages[0].toStdString();
        }
        EXPECT_TRUE(dialogs_.messages[0].contains(u"导入没有开始"));
        EXPECT_EQ(dialogs_.messages[1], dialogs_.messages[0]);
        EXPECT_TRUE(dialogs_.filesTitle.isEmpty());
        EXPECT_EQ(dialogs_.foldersAsked, 0);
        EXPECT_EQ(Find<QPushButton>(u"按钮文件导入")->text(), u"选择文件导入");
        EXPECT_TRUE(Find(u"按钮目录导入")->isEnabled());
    }
}

TEST_F(TitlePatternTest, ARefusedPatternWritesNoPage) {
    Set(u"(.+)(["_s, true, true);
    EXPECT_EQ(ImportedTitle(), std::nullopt);
    Set(u"(.+)_.*"_s, true, true);
    EXPECT_EQ(ImportedTitle(), "a");
}

// An empty 匹配式 keeps the pattern of the run before; before any run there is none to keep.
TEST_F(TitlePatternTest, AnEmptyPatternKeepsThePreviousRunsPatternOrIsRefused) {
    Set(QString(), true, true);
    EXPECT_EQ(ImportedTitle(), std::nullopt);
    ASSERT_EQ(dialogs_.messages.size(), 1);
    EXPECT_TRUE(dialogs_.messages[0].contains(u"匹配式是空的")) << dialogs_.messages[0].toStdString();

    Set(u"(.+)_.*"_s, true, true);
    EXPECT_EQ(ImportedTitle(), "a");
    Set(QString(), true, true);
    EXPECT_EQ(ImportedTitle(), "a");

    // A run with the rewrite off still sets its pattern, which an empty 匹配式 then keeps.
    Set(u"(.+)(["_s, false, true);
    EXPECT_EQ(ImportedTitle(), "a_site");
    Set(QString(), true, true);
    dialogs_.messages.clear();
    EXPECT_EQ(ImportedTitle(), std::nullopt);
    ASSERT_EQ(dialogs_.messages.size(), 1);
    EXPECT_TRUE(dialogs_.messages[0].contains(u"沿用的匹配式“(.+)([”")) << dialogs_.messages[0].toStdString();
}

}  // namespace
}  // namespace tessivane::app::testing
