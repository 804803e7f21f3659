// Whether a run may start with the title pattern 匹配式 holds: with the title rewrite on in
// regular-expression mode, a pattern that cannot be used would empty every title.
#include "app/TitlePatternCheck.h"

#include <QCheckBox>
#include <QLineEdit>
#include <string_view>

#include "app/GbkQString.h"

namespace tessivane::app {
using namespace Qt::StringLiterals;
namespace {

using settings::OptionId;

// The regular-expression engine's reasons for the mistakes a pattern typed by hand mostly has.
struct Reason {
    std::string_view engine;
    QStringView shown;
};
constexpr Reason kReasons[] = {
    {"missing terminating ] for character class", u"字符类缺少结尾的“]”"},
    {"missing closing parenthesis", u"缺少右括号“)”"},
    {"unmatched closing parenthesis", u"右括号“)”没有对应的左括号"},
    {"quantifier does not follow a repeatable item", u"量词（*、+、?、{}）前面没有可以重复的内容"},
    {"numbers out of order in {} quantifier", u"{} 量词中的数字前大后小"},
    {"number too big in {} quantifier", u"{} 量词中的数字太大"},
    {"range out of order in character class", u"字符类中的范围前大后小"},
    {"\\ at end of pattern", u"末尾是单独的“\\”"},
    {"lookbehind assertion is not fixed length", u"后行断言的长度不固定"},
    {"reference to non-existent subpattern", u"引用了不存在的分组"},
    {"not a pattern this program can run", u"含有本程序不支持的写法"},
    {"no regular-expression engine", u"正则表达式组件不可用"},
};

QString ShownReason(const std::string& engine) {
    for (const Reason& reason : kReasons) {
        if (engine == reason.engine) {
            return reason.shown.toString();
        }
    }
    return QString::fromStdString(engine);
}

// The offset counts the pattern's characters before the place where the engine gave up.
QString ShownPlace(const QString& pattern, std::size_t offset) {
    if (offset >= static_cast<std::size_t>(pattern.size())) {
        return u"出错位置在末尾"_s;
    }
    const auto at = static_cast<qsizetype>(offset);
    return u"出错位置在第 %1 个字符“%2”"_s.arg(at + 1).arg(
        pattern.mid(at, pattern[at].isHighSurrogate() ? 2 : 1));
}

QString Refusal(const QString& problem, const QString& remedy) {
    return problem + u"\r\n\r\n导入没有开始。"_s + remedy;
}

}  // namespace

std::optional<QString> TitlePatternRefusal(const OptionControls& c, pattern::RegexObject& inForce) {
    if (!c.CheckBox(OptionId::rewriteTitle)->isChecked() || !c.CheckBox(OptionId::useRegex)->isChecked()) {
        return std::nullopt;
    }
    const std::string typed = ToGbk(c.EditBox(OptionId::matchText)->text());
    const std::string pattern = typed.empty() ? inForce.GetPattern() : typed;
    if (pattern.empty()) {
        return Refusal(u"匹配式是空的，还没有可以沿用的正则表达式。"_s,
                       u"请填写匹配式，或取消“替换标题”后再导入。"_s);
    }
    // A probe of the run's own kind, so that the object in force keeps its pattern.
    pattern::RegexObject probe;
    probe.CreateComponent();
    probe.SetPattern(pattern);
    const std::optional<pattern::PatternError> error = probe.CheckPattern();
    if (!error) {
        return std::nullopt;
    }
    const QString shown = FromGbk(pattern);
    const QString which = typed.empty() ? u"沿用的匹配式"_s : u"匹配式"_s;
    return Refusal(u"%1“%2”不能用作正则表达式：%3，%4。"_s.arg(which, shown, ShownReason(error->message),
                                                               ShownPlace(shown, error->offset)),
                   u"请改正匹配式，或取消“使用正则”后再导入。"_s);
}

}  // namespace tessivane::app
