// The template editor's tabs: the current tab's box alone shows and takes the focus, and the
// window's keys step the tabs round.
#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "fakes/GbkLiterals.h"
#include "settings/SavedSettings.h"
#include "window/HelpText.h"
#include "window/TemplateTabs.h"

namespace tessivane::window::testing {
namespace {

void ExpectShownAlone(const FakeView& view, int tab) {
    for (int i = 0; i < settings::kTemplateCount; ++i) {
        ASSERT_TRUE(view.shownTemplates.contains(i)) << i;
        EXPECT_EQ(view.shownTemplates.at(i), i == tab) << i;
    }
}

TEST(TemplateTabsTest, AShownTabIsTheNearestOfTheFiveAndItsBoxAloneShowsWithTheFocus) {
    for (const auto& [asked, shown] : {std::pair{2, 2}, {7, 4}, {-1, 0}}) {
        FakeView view;
        ShowTab(view, asked);
        EXPECT_EQ(view.CurrentTab(), shown);
        ExpectShownAlone(view, shown);
        EXPECT_EQ(view.focusedTemplate, shown);
    }
}

// The arrow keys go on switching tabs while the tabs hold the focus.
TEST(TemplateTabsTest, WhileTheTabsHoldTheFocusTheyKeepIt) {
    FakeView view;
    view.tabsHaveFocus = true;
    ShowTab(view, 3);
    ExpectShownAlone(view, 3);
    EXPECT_EQ(view.focusedTemplate, -1);
}

TEST(TemplateTabsTest, StepsGoRoundTheEnds) {
    FakeView view;
    ShowTab(view, 4);
    StepTab(view, 1);
    EXPECT_EQ(view.CurrentTab(), 0);
    StepTab(view, -1);
    StepTab(view, -1);
    EXPECT_EQ(view.CurrentTab(), 3);
    ExpectShownAlone(view, 3);
}

using TemplateTabsModelTest = ModelFixture;

TEST_F(TemplateTabsModelTest, OpeningShowsTheSavedTabAndAChangeByTheUserShowsItsBox) {
    tessivane::testing::WriteBytes(settings::SettingsFilePath(SettingsFolder()),
                                   tessivane::testing::G("[基本配置]\n模板序号=3\n"));
    Open();
    ExpectShownAlone(view_, 3);
    EXPECT_EQ(view_.focusedTemplate, 3);

    view_.values.templateIndex = 2;  // a click on the third tab
    model_->TabChanged();
    ExpectShownAlone(view_, 2);
    EXPECT_EQ(view_.focusedTemplate, 2);
}

TEST_F(TemplateTabsModelTest, TheWindowKeysShowTheHelpSaveAndStepTheTabs) {
    Open();
    model_->PressKey(KeyCommand::PreviousTab);
    EXPECT_EQ(view_.CurrentTab(), 4);
    EXPECT_EQ(view_.focusedTemplate, 4);
    model_->PressKey(KeyCommand::NextTab);
    model_->PressKey(KeyCommand::NextTab);
    EXPECT_EQ(view_.CurrentTab(), 1);
    ExpectShownAlone(view_, 1);

    model_->PressKey(KeyCommand::ShowHelp);
    model_->PressKey(KeyCommand::SaveAndConfirm);
    EXPECT_EQ(dialogs_.messages, (std::vector<std::string>{HelpText(), "保存完毕！"}));
    EXPECT_TRUE(std::filesystem::exists(settings::SettingsFilePath(SettingsFolder())));

    // Leaving a template box is the toolkit's focus chain.
    model_->PressKey(KeyCommand::NextControl);
    model_->PressKey(KeyCommand::PreviousControl);
    EXPECT_EQ(view_.CurrentTab(), 1);
    EXPECT_EQ(dialogs_.messages.size(), 2);
}

}  // namespace
}  // namespace tessivane::window::testing
