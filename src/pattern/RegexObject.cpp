// Regular expressions on GBK texts, with ECMAScript syntax and every failure made neutral.
#include "pattern/RegexObject.h"

#include "pattern/MatchList.h"
#include "pattern/RegexEngine.h"
#include "platform/CodePage.h"

namespace tessivane::pattern {

// Starts with no engine: until CreateComponent runs, every search gives 0, false or the empty
// text, and CheckPattern reports that there is no engine.
RegexObject::RegexObject() = default;
RegexObject::~RegexObject() = default;

// Both pointers are shared, so a Configure made through either object reaches the one engine. The
// text and bits that decide whether SetPattern resends are each object's own.
RegexObject::RegexObject(const RegexObject& other)
    : component_(other.component_),
      lastMatches_(other.lastMatches_),
      optionBits_(other.optionBits_),
      patternText_(other.patternText_) {}

bool RegexObject::CreateComponent() {
    // The engine is linked in, so there is nothing to register; an existing one is kept.
    if (!component_) {
        // Keeping an existing engine leaves copies that share it still linked.
        component_ = std::make_shared<RegexEngine>();
    }
    return true;
}

bool RegexObject::SetPattern(std::string_view pattern, bool matchCase, bool singleLine, bool firstOnly) {
    // For example, matchCase false, singleLine true and firstOnly false give 1 | 0 | 4 = 5.
    int bits = (matchCase ? 0 : kIgnoreCase) | (singleLine ? 0 : kMultiline) | (firstOnly ? 0 : kGlobal);
    // An empty pattern equals the stored text only when no pattern was ever set. Otherwise it
    // reaches Configure, which keeps the engine's pattern and applies the new bits.
    if (pattern == patternText_ && bits == optionBits_) {
        return true;
    }
    std::optional<std::u16string> newPattern;
    if (!pattern.empty()) {
        patternText_ = pattern;
        newPattern = platform::GbkToUtf16(pattern);
    }
    optionBits_ = bits;
    // The text and bits are stored even without an engine. The same call made again after
    // CreateComponent is then skipped by the check above.
    if (component_) {
        component_->Configure(
            std::move(newPattern),
            EngineOptions{(bits & kIgnoreCase) != 0, (bits & kMultiline) != 0, (bits & kGlobal) != 0});
    }
    return true;
}

bool RegexObject::SetPatternWithOptions(std::string_view pattern, bool ignoreCase, bool multiline,
                                        bool global) {
    // Each flag is inverted, because SetPattern's flags turn options off.
    return SetPattern(pattern, !ignoreCase, !multiline, !global);
}

int RegexObject::FindMatches(std::string_view subject) {
    // This is cleared first so that a failed search leaves MatchCount, MatchValue and GroupCount
    // at their neutral values.
    lastMatches_.reset();
    if (!component_) {
        return 0;
    }
    std::u16string wide = platform::GbkToUtf16(subject);
    std::optional<std::vector<MatchSpans>> matches = component_->Execute(wide);
    if (!matches) {
        return 0;
    }
    // The list keeps the UTF-16 subject, and later reads take their values from it.
    lastMatches_ =
        std::make_shared<const MatchList>(std::move(wide), component_->GroupCount(), std::move(*matches));
    return lastMatches_->Count();
}

int RegexObject::SetPatternAndFind(std::string_view pattern, std::string_view subject, bool matchCase,
                                   bool singleLine, bool firstOnly) {
    SetPattern(pattern, matchCase, singleLine, firstOnly);
    return FindMatches(subject);
}

int RegexObject::MatchCount() const {
    return lastMatches_ ? lastMatches_->Count() : 0;
}

std::optional<std::u16string> RegexObject::MatchValue(int n, int m) const {
    if (!lastMatches_) {
        return std::nullopt;
    }
    // n counts from 1 here, but the list counts from 0. A negative m reads the whole match.
    return lastMatches_->Value(n - 1, m <= 0 ? 0 : m);
}

std::string RegexObject::MatchText(int n, int m) const {
    std::optional<std::u16string> value = MatchValue(n, m);
    return value ? platform::Utf16ToGbk(*value) : std::string();
}

int RegexObject::MatchLength(int n, int m) const {
    std::optional<std::u16string> value = MatchValue(n, m);
    return value ? static_cast<int>(value->size()) : 0;
}

int RegexObject::MatchByteLength(int n, int m) const {
    // The length in GBK bytes comes from converting the value back.
    return static_cast<int>(MatchText(n, m).size());
}

int RegexObject::GroupCount() const {
    // This is 0 after a search that found nothing, even when the pattern has groups.
    return lastMatches_ && lastMatches_->Count() > 0 ? lastMatches_->GroupCount() : 0;
}

std::string RegexObject::ReplaceMatches(std::string_view subject, std::string_view replacement,
                                        std::optional<std::string_view> newPattern, bool matchCase,
                                        bool singleLine, bool firstOnly) {
    if (newPattern) {
        SetPattern(*newPattern, matchCase, singleLine, firstOnly);
    }
    if (!component_) {
        return {};
    }
    std::optional<std::u16string> result =
        component_->Replace(platform::GbkToUtf16(subject), platform::GbkToUtf16(replacement));
    // A limit gives back the subject, while an invalid pattern gives the empty text.
    if (!result && component_->LastSearchHitLimit()) {
        return std::string(subject);  // as a search that finds nothing
    }
    return result ? platform::Utf16ToGbk(*result) : std::string();
}

bool RegexObject::TestMatch(std::string_view subject) {
    if (!component_) {
        return false;
    }
    // An invalid pattern or a search over a limit both read as no match.
    return component_->Test(platform::GbkToUtf16(subject)).value_or(false);
}

std::optional<PatternError> RegexObject::CheckPattern() {
    if (!component_) {
        return PatternError{"no regular-expression engine", 0};
    }
    return component_->Error();
}

bool RegexObject::LastSearchHitLimit() const {
    return component_ && component_->LastSearchHitLimit();
}

int RegexObject::PatternWrites() const {
    return component_ ? component_->Writes() : 0;
}

}  // namespace tessivane::pattern
