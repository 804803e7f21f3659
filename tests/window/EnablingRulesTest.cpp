// The five enabling rules: the states each option value gives, at opening and after a change.
#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "fakes/GbkLiterals.h"
#include "settings/SavedSettings.h"
#include "window/EnablingRules.h"

namespace tessivane::window::testing {
namespace {

using settings::OptionId;
using settings::TitleSource;

// Each case sets one option to a value and expects every dependent listed to be enabled exactly
// when enabled is true.
struct RuleCase {
    const char* what;
    OptionId changed;
    engine::OptionValue value;
    std::vector<OptionId> dependents;
    bool enabled;
};

// Each rule appears with both outcomes, and the title source is tried with all four of its values,
// including no item selected, where only the first-line item enables its dependent.
const RuleCase kRules[] = {
    {"first line", OptionId::titleSource, TitleSource::FirstLine, {OptionId::dropFirstLine}, true},
    {"file name", OptionId::titleSource, TitleSource::FileName, {OptionId::dropFirstLine}, false},
    {"title element", OptionId::titleSource, TitleSource::TitleElement, {OptionId::dropFirstLine}, false},
    {"no item", OptionId::titleSource, TitleSource::None, {OptionId::dropFirstLine}, false},
    {"cut on",
     OptionId::cutBetween,
     true,
     {OptionId::keepWhenCutEmpty, OptionId::cutLeft, OptionId::cutRight},
     true},
    {"cut off",
     OptionId::cutBetween,
     false,
     {OptionId::keepWhenCutEmpty, OptionId::cutLeft, OptionId::cutRight},
     false},
    {"extension on", OptionId::useExtension, true, {OptionId::extension}, true},
    {"extension off", OptionId::useExtension, false, {OptionId::extension}, false},
    {"rewrite on",
     OptionId::rewriteTitle,
     true,
     {OptionId::matchText, OptionId::replaceText, OptionId::useRegex},
     true},
    {"rewrite off",
     OptionId::rewriteTitle,
     false,
     {OptionId::matchText, OptionId::replaceText, OptionId::useRegex},
     false},
    {"index on", OptionId::writeIndex, true, {OptionId::pageSize}, true},
    {"index off", OptionId::writeIndex, false, {OptionId::pageSize}, false},
};

// The options no rule sets, which stay enabled whatever the others hold.
const OptionId kAlwaysEnabled[] = {OptionId::templateIndex, OptionId::titleSource, OptionId::cutBetween,
                                   OptionId::useExtension,  OptionId::writeIndex,  OptionId::rewriteTitle,
                                   OptionId::folderFilter,  OptionId::encoding};

// Enabled is called directly as a function of the values, with no model involved, and each case
// starts again from DesignedOptions so earlier cases cannot leak into it.
TEST(EnablingRulesTest, EachValueEnablesOrDisablesItsDependentsTogether) {
    for (const RuleCase& c : kRules) {
        SCOPED_TRACE(c.what);
        settings::GenerationOptions options = settings::DesignedOptions();
        FakeView values;
        values.values = options;
        // Set writes through the row's member pointer, and std::get throws if the case's value is
        // not of the field's type.
        values.Set(c.changed, c.value);
        for (const OptionId dependent : c.dependents) {
            EXPECT_EQ(Enabled(dependent, values.values), c.enabled) << settings::Row(dependent).field;
        }
        // The always-enabled options are checked under every case, so a rule that disabled one of
        // them by mistake would fail here.
        for (const OptionId other : kAlwaysEnabled) {
            EXPECT_TRUE(Enabled(other, values.values)) << settings::Row(other).field;
        }
    }
}

using EnablingModelTest = ModelFixture;

// A first start: title source item 1, cutting on, extension, index and rewriting off.
TEST_F(EnablingModelTest, OpeningAppliesEveryRuleToTheDesignedValues) {
    // Opening runs every rule once over the designed values and reports each state to the view.
    Open();
    const std::pair<OptionId, bool> expected[] = {
        {OptionId::dropFirstLine, false}, {OptionId::keepWhenCutEmpty, true}, {OptionId::cutLeft, true},
        {OptionId::cutRight, true},       {OptionId::extension, false},       {OptionId::pageSize, false},
        {OptionId::matchText, false},     {OptionId::replaceText, false},     {OptionId::useRegex, false},
    };
    for (const auto& [id, enabled] : expected) {
        // at() throws on a missing key, so presence is asserted first.
        ASSERT_TRUE(view_.enabled.contains(id)) << settings::Row(id).field;
        EXPECT_EQ(view_.enabled.at(id), enabled) << settings::Row(id).field;
    }
    // The size check means opening sets states for these nine options and no others; options no
    // rule governs are never touched.
    EXPECT_EQ(view_.enabled.size(), std::size(expected));
}

// The settings file is written as GBK bytes before opening, saving the title source as item 2
// (first line) and the index on. Both dependents were disabled at a designed opening, so seeing
// them enabled shows the rules ran on the loaded values.
TEST_F(EnablingModelTest, ASavedFirstLineSelectionLeavesDropFirstLineEnabledAfterOpening) {
    tessivane::testing::WriteBytes(settings::SettingsFilePath(SettingsFolder()),
                                   tessivane::testing::G("[基本配置]\n标题来源=2\n生成文章系统首页：=真\n"));
    Open();
    EXPECT_TRUE(view_.Enabled(OptionId::dropFirstLine));
    EXPECT_TRUE(view_.Enabled(OptionId::pageSize));
}

// The cases run one after another on one model without resetting it, and each dependent is checked
// right after its own OptionChanged call.
TEST_F(EnablingModelTest, AChangeByTheUserRunsTheRulesThatReadItAndNoOther) {
    Open();
    for (const RuleCase& c : kRules) {
        SCOPED_TRACE(c.what);
        view_.Set(c.changed, c.value);
        model_->OptionChanged(c.changed);
        for (const OptionId dependent : c.dependents) {
            EXPECT_EQ(view_.Enabled(dependent), c.enabled) << settings::Row(dependent).field;
        }
    }
    // The whole map is snapshotted; encoding is read by no rule, so after its change the map must
    // be unchanged in both keys and values.
    const auto before = view_.enabled;
    view_.Set(OptionId::encoding, settings::Encoding::Utf8);
    model_->OptionChanged(OptionId::encoding);
    EXPECT_EQ(view_.enabled, before);
}

// Values set from code (a load, a script) leave the states as they are until a rule runs.
TEST_F(EnablingModelTest, AValueChangedWithoutTellingTheModelLeavesTheStatesAlone) {
    // At opening both rules left their dependents disabled; setting values through the view alone
    // must not change those states.
    Open();
    view_.Set(OptionId::useExtension, true);
    view_.Set(OptionId::titleSource, TitleSource::FirstLine);
    EXPECT_FALSE(view_.Enabled(OptionId::extension));
    EXPECT_FALSE(view_.Enabled(OptionId::dropFirstLine));
}

}  // namespace
}  // namespace tessivane::window::testing
