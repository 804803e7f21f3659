// The enabling rules wired to the Qt controls: the states the model's rules give at start-up and
// after the user changes a control, by click, key or screen reader.
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "WindowFixture.h"
#include "fakes/ListItemValue.h"
#include "settings/SavedSettings.h"
#include "window/ControlTable.h"
#include "window/EnablingRules.h"

namespace tessivane::app::testing {
namespace {

using settings::OptionId;

class EnablingRulesTest : public WindowFixture {
protected:
    QWidget* Control(OptionId id) { return Find(FromUtf8(window::NameOf(window::OptionControl(id)))); }
    template <typename Widget>
    Widget* Control(OptionId id) {
        return Find<Widget>(FromUtf8(window::NameOf(window::OptionControl(id))));
    }

    // Each control a rule sets is enabled exactly while the rule's test holds for the value shown.
    void ExpectRuleApplied(const window::EnablingRule& rule, const engine::OptionValue& read) {
        for (const OptionId id : rule.sets) {
            EXPECT_EQ(Control(id)->isEnabled(), rule.enables(read)) << settings::Row(id).field;
        }
    }

    // The check-box rules, as the user meets them.
    static std::vector<window::EnablingRule> CheckBoxRules() {
        std::vector<window::EnablingRule> rules;
        for (const window::EnablingRule& rule : window::EnablingRules()) {
            if (settings::Row(rule.reads).kind == settings::ControlKind::CheckBox) {
                rules.push_back(rule);
            }
        }
        return rules;
    }
};

TEST_F(EnablingRulesTest, FirstStartShowsTheDesignedValuesAndTheStatesTheRulesGiveThem) {
    OpenWindow();
    const settings::GenerationOptions designed = settings::DesignedOptions();
    for (const settings::OptionRow& row : settings::kOptionRows) {
        if (!row.HasControl()) {
            continue;
        }
        EXPECT_EQ(Control(row.id)->isEnabled(), window::Enabled(row.id, designed)) << row.field;
        if (row.kind == settings::ControlKind::CheckBox) {
            EXPECT_EQ(Control<QCheckBox>(row.id)->isChecked(),
                      std::get<bool>(engine::ValueOf(designed, row.id)))
                << row.field;
        }
    }
    EXPECT_EQ(Control<QComboBox>(OptionId::titleSource)->currentIndex(),
              static_cast<int>(designed.titleSource));
    EXPECT_EQ(Control<QComboBox>(OptionId::encoding)->currentIndex(), static_cast<int>(designed.encoding));
}

TEST_F(EnablingRulesTest, EachClickOnACheckBoxAppliesItsRuleAndKeepsTheValues) {
    OpenWindow();
    for (const window::EnablingRule& rule : CheckBoxRules()) {
        SCOPED_TRACE(settings::Row(rule.reads).field);
        auto* box = Control<QCheckBox>(rule.reads);
        for (int click = 0; click < 2; ++click) {
            box->click();
            ExpectRuleApplied(rule, box->isChecked());
        }
    }
    EXPECT_EQ(Control<QLineEdit>(OptionId::cutLeft)->text(), u"<body>");
}

// A screen reader ticks a check box through its accessibility action, without a mouse click.
TEST_F(EnablingRulesTest, ACheckBoxTickedByAScreenReaderAppliesItsRuleToo) {
    OpenWindow();
    for (const window::EnablingRule& rule : CheckBoxRules()) {
        SCOPED_TRACE(settings::Row(rule.reads).field);
        auto* box = Control<QCheckBox>(rule.reads);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
        ASSERT_NE(accessible, nullptr);
        QAccessibleActionInterface* actions = accessible->actionInterface();
        ASSERT_NE(actions, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::CheckBox);
        EXPECT_EQ(accessible->text(QAccessible::Name), box->text());
        EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        for (int toggle = 0; toggle < 2; ++toggle) {
            const bool before = box->isChecked();
            actions->doAction(QAccessibleActionInterface::toggleAction());
            // The call returns at once; the click follows from the event loop.
            EXPECT_EQ(box->isChecked(), before);
            ASSERT_TRUE(QTest::qWaitFor([&] { return box->isChecked() != before; }));
            EXPECT_EQ(accessible->state().checked, box->isChecked());
            ExpectRuleApplied(rule, box->isChecked());
        }
    }
}

// The lists' rules follow the item the user picks with the keys, whichever it is; a control a
// rule disables keeps its value.
TEST_F(EnablingRulesTest, EachItemChosenInAListAppliesItsRuleAndKeepsTheValues) {
    OpenWindow();
    for (const window::EnablingRule& rule : window::EnablingRules()) {
        if (settings::Row(rule.reads).kind != settings::ControlKind::List) {
            continue;
        }
        SCOPED_TRACE(settings::Row(rule.reads).field);
        auto* list = Control<QComboBox>(rule.reads);
        QTest::keyClick(list, Qt::Key_Home);
        for (int item = 0; item < list->count(); ++item) {
            ASSERT_EQ(list->currentIndex(), item);
            ExpectRuleApplied(rule, fakes::ListItemValue(rule.reads, item));
            QTest::keyClick(list, Qt::Key_Down);
        }
    }
    EXPECT_TRUE(Control<QCheckBox>(OptionId::dropFirstLine)->isChecked());
}

TEST_F(EnablingRulesTest, ValuesSetFromCodeLeaveTheStatesAlone) {
    OpenWindow();
    Control<QCheckBox>(OptionId::useExtension)->setChecked(true);
    Control<QComboBox>(OptionId::titleSource)->setCurrentIndex(2);
    EXPECT_FALSE(Control(OptionId::extension)->isEnabled());
    EXPECT_FALSE(Control(OptionId::dropFirstLine)->isEnabled());
}

}  // namespace
}  // namespace tessivane::app::testing
