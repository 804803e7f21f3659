// The title pattern check wired to the Qt window: the pattern and the two check boxes are read
// from their controls when a button is pressed, and a refusal leaves the buttons idle.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "WindowFixture.h"

namespace tessivane::app::testing {
namespace {

class TitlePatternTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        OpenWindow();
        dialogs_.folder = WorkFolder();
    }

    void Set(const QString& pattern, bool rewrite, bool regex) {
        Find<QCheckBox>(u"选择框替换标题")->setChecked(rewrite);
        Find<QCheckBox>(u"选择框使用正则")->setChecked(regex);
        Find<QLineEdit>(u"编辑框匹配式")->setText(pattern);
    }

    // Presses both import buttons; true when each opened its dialog.
    bool BothDialogsOpen() {
        dialogs_.messages.clear();
        dialogs_.filesTitle.clear();
        dialogs_.foldersAsked = 0;
        QTest::mouseClick(Find<QPushButton>(u"按钮文件导入"), Qt::LeftButton);
        QTest::mouseClick(Find<QPushButton>(u"按钮目录导入"), Qt::LeftButton);
        return !dialogs_.filesTitle.empty() && dialogs_.foldersAsked == 1;
    }
};

TEST_F(TitlePatternTest, APatternThatCannotBeUsedIsNamedAndNoDialogOpens) {
    Set(u"(.+)(["_s, true, true);
    EXPECT_FALSE(BothDialogsOpen());
    EXPECT_TRUE(dialogs_.filesTitle.empty());
    EXPECT_EQ(dialogs_.foldersAsked, 0);
    ASSERT_EQ(dialogs_.messages.size(), 2);
    EXPECT_NE(dialogs_.messages[0].find("匹配式“(.+)([”"), std::string::npos) << dialogs_.messages[0];
    EXPECT_EQ(dialogs_.messages[1], dialogs_.messages[0]);
    EXPECT_EQ(Find<QPushButton>(u"按钮文件导入")->text(), u"选择文件导入");
    EXPECT_TRUE(Find(u"按钮文件导入")->isEnabled());
    EXPECT_TRUE(Find(u"按钮目录导入")->isEnabled());
}

TEST_F(TitlePatternTest, TheRewriteOffListModeOrAUsablePatternStartsTheRun) {
    for (const auto& [pattern, rewrite, regex] :
         {std::tuple{u"(.+)(["_s, false, true}, std::tuple{u"(.+)(["_s, true, false},
          std::tuple{u"(.+)[_-].*"_s, true, true}}) {
        SCOPED_TRACE(pattern.toStdString() + (rewrite ? " rewrite" : "") + (regex ? " regex" : ""));
        Set(pattern, rewrite, regex);
        EXPECT_TRUE(BothDialogsOpen());
        EXPECT_TRUE(dialogs_.messages.empty());
    }
}

}  // namespace
}  // namespace tessivane::app::testing
