// What a screen reader says for each edit box and list: the words of the label or option it
// belongs to, since a box's own text is its value.
#include "app/AccessibleNames.h"

#include <QLabel>
#include <QWidget>

#include "app/ControlNames.h"
#include "app/ControlTable.h"

namespace tessivane::app {
namespace {

struct SpokenName {
    QStringView control;
    QStringView name;
};

// The label beside a box, without its colon, or the option it holds where it has no label.
constexpr SpokenName kNames[] = {
    {u"组合框标题来源", u"标题来源"},
    {u"编辑框匹配式", u"匹配式"},
    {u"编辑框替换式", u"替换式"},
    {u"组合框文件编码", u"文件编码"},
    {u"编辑框左边内容", u"左边内容"},
    {u"编辑框右边内容", u"右边内容"},
    {u"编辑框目录过滤", u"目录过滤"},
    {u"编辑框扩展名", u"扩展名"},
    {u"编辑框分页", u"分页"},
    {names::kTemplateBoxes[0], u"模板1"},
    {names::kTemplateBoxes[1], u"模板2"},
    {names::kTemplateBoxes[2], u"模板3"},
    {names::kTemplateBoxes[3], u"模板4"},
    {names::kTemplateBoxes[4], u"模板5"},
};

// A label names the box beside it; on Linux a screen reader says a list's label through this
// relation, since it speaks the list's selected item as its name.
struct LabelFor {
    QStringView label;
    QStringView control;
};

constexpr LabelFor kLabels[] = {
    {names::kTitleSourceLabel, u"组合框标题来源"},
    {names::kEncodingLabel, u"组合框文件编码"},
    {names::kCutLeftLabel, u"编辑框左边内容"},
    {names::kCutRightLabel, u"编辑框右边内容"},
};

}  // namespace

void NameForScreenReaders(QWidget& clientArea) {
    for (const SpokenName& spoken : kNames) {
        if (auto* control = Child<QWidget>(clientArea, spoken.control)) {
            control->setAccessibleName(spoken.name.toString());
        }
    }
    for (const LabelFor& pair : kLabels) {
        auto* label = Child<QLabel>(clientArea, pair.label);
        if (label != nullptr) {
            label->setBuddy(Child<QWidget>(clientArea, pair.control));
        }
    }
}

}  // namespace tessivane::app
