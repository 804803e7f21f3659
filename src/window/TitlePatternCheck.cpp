// The window's words for a title pattern the engine's check refuses: with the title rewrite on in
// regular-expression mode, a pattern that cannot be used would empty every title.
#include "window/TitlePatternCheck.h"

#include <string_view>

#include "engine/RunCheck.h"
#include "platform/CodePage.h"
#include "window/Utf8.h"

namespace tessivane::window {
namespace {

// The regular-expression engine's reasons for the mistakes a pattern typed by hand mostly has.
struct Reason {
    std::string_view engine;
    std::u8string_view shown;
};
constexpr Reason kReasons[] = {
    {"missing terminating ] for character class", u8"字符类缺少结尾的“]”"},
    {"missing closing parenthesis", u8"缺少右括号“)”"},
    {"unmatched closing parenthesis", u8"右括号“)”没有对应的左括号"},
    {"quantifier does not follow a repeatable item", u8"量词（*、+、?、{}）前面没有可以重复的内容"},
    {"numbers out of order in {} quantifier", u8"{} 量词中的数字前大后小"},
    {"number too big in {} quantifier", u8"{} 量词中的数字太大"},
    {"range out of order in character class", u8"字符类中的范围前大后小"},
    {"\\ at end of pattern", u8"末尾是单独的“\\”"},
    {"lookbehind assertion is not fixed length", u8"后行断言的长度不固定"},
    {"reference to non-existent subpattern", u8"引用了不存在的分组"},
    {"not a pattern this program can run", u8"含有本程序不支持的写法"},
    {"no regular-expression engine", u8"正则表达式组件不可用"},
};

std::string ShownReason(const std::string& engine) {
    for (const Reason& reason : kReasons) {
        if (engine == reason.engine) {
            return Utf8(reason.shown);
        }
    }
    return engine;
}

// The offset counts UTF-16 units; GBK has no character beyond the Basic Multilingual Plane, so
// each unit is a character.
std::string ShownPlace(const std::u16string& pattern, std::size_t offset) {
    if (offset >= pattern.size()) {
        return Utf8(u8"出错位置在末尾");
    }
    return Utf8(u8"出错位置在第 ") + std::to_string(offset + 1) + Utf8(u8" 个字符“") +
           platform::Utf16ToUtf8(pattern.substr(offset, 1)) + Utf8(u8"”");
}

std::string Refusal(const std::string& problem, std::u8string_view remedy) {
    return problem + "\r\n\r\n" + Utf8(u8"导入没有开始。") + Utf8(remedy);
}

}  // namespace

std::optional<std::string> TitlePatternRefusal(engine::OptionsSource& options,
                                               const pattern::RegexObject& inForce) {
    const engine::RunCheck check = engine::CheckRun(options, inForce);
    if (check.cause == engine::RunCause::PatternEmpty) {
        return Refusal(Utf8(u8"匹配式是空的，还没有可以沿用的正则表达式。"),
                       u8"请填写匹配式，或取消“替换标题”后再导入。");
    }
    if (check.cause != engine::RunCause::PatternInvalid) {
        return std::nullopt;
    }
    const std::u16string shown = platform::GbkToUtf16(check.pattern);
    const std::string problem = Utf8(check.patternInForce ? u8"沿用的匹配式“" : u8"匹配式“") +
                                platform::Utf16ToUtf8(shown) + Utf8(u8"”不能用作正则表达式：") +
                                ShownReason(check.patternError.message) + Utf8(u8"，") +
                                ShownPlace(shown, check.patternError.offset) + Utf8(u8"。");
    return Refusal(problem, u8"请改正匹配式，或取消“使用正则”后再导入。");
}

}  // namespace tessivane::window
