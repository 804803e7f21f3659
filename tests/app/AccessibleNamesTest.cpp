// What a screen reader says for the edit boxes and lists: the words of their labels.
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "WindowFixture.h"

namespace tessivane::app::testing {
namespace {

// A control's object name, paired with the name a screen reader should say for it.
struct SpokenCase {
    QStringView control;
    QStringView name;
};

const SpokenCase kSpoken[] = {
    {u"组合框标题来源", u"标题来源"}, {u"编辑框匹配式", u"匹配式"},     {u"编辑框替换式", u"替换式"},
    {u"组合框文件编码", u"文件编码"}, {u"编辑框左边内容", u"左边内容"}, {u"编辑框右边内容", u"右边内容"},
    {u"编辑框目录过滤", u"目录过滤"}, {u"编辑框扩展名", u"扩展名"},     {u"编辑框分页", u"分页"},
    {u"编辑框模板1", u"模板1"},       {u"编辑框模板3", u"模板3"},       {u"编辑框模板5", u"模板5"},
};

// A widget without an accessible interface gives an empty name, so the test that checks for empty
// names fails for it.
QString Spoken(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

using AccessibleNamesTest = WindowFixture;

// Both the widget's accessibleName property and what the accessibility interface reports are
// checked, because either one alone could hide a gap.
TEST_F(AccessibleNamesTest, EachBoxIsNamedByItsLabel) {
    OpenWindow();
    for (const SpokenCase& c : kSpoken) {
        SCOPED_TRACE(c.control.toString().toStdString());
        QWidget* box = Find(c.control);
        EXPECT_EQ(box->accessibleName(), c.name.toString());
        // A list's name on Linux is its selected item; its label comes by the label relation.
        if (qobject_cast<QComboBox*>(box) == nullptr) {
            EXPECT_EQ(Spoken(box), c.name.toString());
        }
    }
}

struct LabelledCase {
    QStringView control;
    QStringView label;
};

const LabelledCase kLabelled[] = {
    {u"组合框标题来源", u"标题来源："},
    {u"组合框文件编码", u"文件编码："},
    {u"编辑框左边内容", u"左边内容："},
    {u"编辑框右边内容", u"右边内容："},
};

// Each box must have exactly one label relation, and the label's name keeps the full-width colon,
// as the label shows it.
TEST_F(AccessibleNamesTest, ABoxBesideALabelIsLabelledByIt) {
    OpenWindow();
    for (const LabelledCase& c : kLabelled) {
        SCOPED_TRACE(c.control.toString().toStdString());
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Find(c.control));
        ASSERT_NE(box, nullptr);
        const auto labels = box->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels[0].first->text(QAccessible::Name), c.label.toString());
    }
}

TEST_F(AccessibleNamesTest, NoEditBoxOrListIsLeftWithoutAName) {
    OpenWindow();
    QList<QWidget*> boxes;
    for (auto* box : window_->findChildren<QLineEdit*>()) {
        boxes << box;
    }
    for (auto* box : window_->findChildren<QComboBox*>()) {
        boxes << box;
    }
    for (auto* box : window_->findChildren<QPlainTextEdit*>()) {
        boxes << box;
    }
    // The count covers line edits, lists and template boxes together; a box added to the window
    // fails here until this number is changed.
    ASSERT_EQ(boxes.size(), 14);
    for (QWidget* box : boxes) {
        EXPECT_FALSE(Spoken(box).isEmpty()) << box->objectName().toStdString();
    }
}

}  // namespace
}  // namespace tessivane::app::testing
