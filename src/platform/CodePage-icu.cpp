// GBK and UTF-16 conversions over ICU's windows-936 table, with Windows' best fit.
#include "platform/CodePage.h"

#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ucnv_err.h>
#include <unicode/unorm2.h>
#include <unicode/uset.h>
#include <unicode/utf16.h>

#include <charconv>
#include <iterator>
#include <memory>
#include <string>

namespace tessivane::platform {
namespace {

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

// ICU's stock substitution skips default-ignorable characters such as U+FEFF; here every
// character without a GBK form must leave a "?" behind, so the callback writes it itself.
void QuestionMarkForEachUnmappable(const void*, UConverterFromUnicodeArgs* args, const UChar*, int32_t,
                                   UChar32, UConverterCallbackReason reason, UErrorCode* error) {
    if (reason > UCNV_IRREGULAR) {
        return;  // reset, close and clone need no bytes
    }
    *error = U_ZERO_ERROR;
    ucnv_cbFromUWriteBytes(args, "?", 1, 0, error);
}

// Windows converts with best fit: characters without a GBK form of their own take a near one
// ("¥" the full-width yen, "À" the pinyin "à"). ICU's windows-936 table holds these as
// fallbacks, which it uses only when asked to.
ConverterPtr OpenGbkConverter(bool fallbacks) {
    UErrorCode error = U_ZERO_ERROR;
    ConverterPtr opened(ucnv_open("windows-936", &error));
    if (U_SUCCESS(error)) {
        ucnv_setFallback(opened.get(), fallbacks);
        ucnv_setFromUCallBack(opened.get(), QuestionMarkForEachUnmappable, nullptr, nullptr, nullptr, &error);
    }
    if (U_FAILURE(error)) {
        opened.reset();
    }
    return opened;
}

UConverter* GbkConverter() {
    thread_local const ConverterPtr converter = OpenGbkConverter(true);
    return converter.get();
}

// ICU also falls back from the half-width arrows and white circle to control codes (U+FFE9..U+FFEC
// to 1B, 18, 1A, 19; U+FFEE to 09), which Windows' best fit does not: it writes "?" for them.
constexpr bool LacksWindowsBestFit(char16_t unit) {
    return (unit >= 0xFFE9 && unit <= 0xFFEC) || unit == 0xFFEE;
}

struct SetCloser {
    void operator()(USet* set) const { uset_close(set); }
};

/// The characters with a GBK form of their own, which come back from it as themselves.
const USet* ExactGbkForms() {
    static const std::unique_ptr<USet, SetCloser> forms = [] {
        UErrorCode error = U_ZERO_ERROR;
        std::unique_ptr<USet, SetCloser> set(uset_openEmpty());
        const ConverterPtr converter = OpenGbkConverter(false);
        if (converter) {
            ucnv_getUnicodeSet(converter.get(), set.get(), UCNV_ROUNDTRIP_SET, &error);
        }
        uset_freeze(set.get());
        return set;
    }();
    return forms.get();
}

/// The characters that come out as a GBK form, best fit included.
const USet* GbkForms() {
    static const std::unique_ptr<USet, SetCloser> forms = [] {
        UErrorCode error = U_ZERO_ERROR;
        std::unique_ptr<USet, SetCloser> set(uset_openEmpty());
        const ConverterPtr converter = OpenGbkConverter(true);
        if (converter) {
            ucnv_getUnicodeSet(converter.get(), set.get(), UCNV_ROUNDTRIP_AND_FALLBACK_SET, &error);
        }
        for (char16_t unit = 0xFFE9; unit <= 0xFFEE; ++unit) {
            if (LacksWindowsBestFit(unit)) {
                uset_remove(set.get(), unit);
            }
        }
        uset_freeze(set.get());
        return set;
    }();
    return forms.get();
}

bool IsMark(UChar32 c) {
    return (U_GET_GC_MASK(c) & U_GC_M_MASK) != 0;
}

void AppendCodePoint(std::u16string& out, UChar32 c) {
    if (c <= 0xFFFF) {
        out += static_cast<char16_t>(c);  // a lone surrogate stays as it came
    } else {
        out += static_cast<char16_t>(U16_LEAD(c));
        out += static_cast<char16_t>(U16_TRAIL(c));
    }
}

// The composite check: a base character takes the combining marks after it into a precomposed
// character as far as one exists with a GBK form; marks left over are converted on their own.
// So each character of the input gives at most one of the output, and at most one "?": a
// mark such as U+0344, which NFC would split into two marks without GBK forms, stays one
// character. Only canonical pairs compose, so the compatibility ideographs (U+F900..U+FAFF)
// that GBK holds keep their own codes.
std::u16string Composed(std::u16string_view text) {
    UErrorCode error = U_ZERO_ERROR;
    const UNormalizer2* nfc = unorm2_getNFCInstance(&error);
    if (U_FAILURE(error) ||
        unorm2_quickCheck(nfc, text.data(), static_cast<int32_t>(text.size()), &error) == UNORM_YES) {
        return std::u16string(text);
    }
    std::u16string out;
    out.reserve(text.size());
    const auto size = static_cast<int32_t>(text.size());
    int32_t at = 0;
    while (at < size) {
        UChar32 kept = 0;
        U16_NEXT(text.data(), at, size, kept);
        UChar32 composite = kept;
        for (int32_t scan = at; scan < size && composite >= 0;) {
            UChar32 mark = 0;
            U16_NEXT(text.data(), scan, size, mark);
            composite = IsMark(mark) ? unorm2_composePair(nfc, composite, mark) : U_SENTINEL;
            if (composite >= 0 && uset_contains(GbkForms(), composite)) {
                kept = composite;
                at = scan;
            }
        }
        AppendCodePoint(out, kept);
    }
    return out;
}

void AppendReference(std::string& out, UChar32 c) {
    char digits[16];
    const std::to_chars_result end = std::to_chars(std::begin(digits), std::end(digits), c);
    out.append("&#").append(digits, end.ptr).append(";");
}

// Appends the units as the converter gives them: two bytes a unit at most.
void AppendConverted(std::string& out, UConverter* converter, std::u16string_view units) {
    if (units.empty()) {
        return;
    }
    ucnv_resetFromUnicode(converter);
    const std::size_t at = out.size();
    out.resize(at + units.size() * 2 + 2);
    char* target = out.data() + at;
    const UChar* source = units.data();
    UErrorCode error = U_ZERO_ERROR;
    ucnv_fromUnicode(converter, &target, out.data() + out.size(), &source, units.data() + units.size(),
                     nullptr, true, &error);
    out.resize(static_cast<std::size_t>(target - out.data()));
}

// Runs of characters with a GBK form of their own converted, every other character written as its
// reference, a lone surrogate as U+FFFD's.
std::string WithReferences(std::u16string_view text, UConverter* converter) {
    std::string out;
    out.reserve(text.size() * 2);
    const auto size = static_cast<int32_t>(text.size());
    int32_t runStart = 0;
    for (int32_t at = 0; at < size;) {
        const int32_t start = at;
        UChar32 c = 0;
        U16_NEXT(text.data(), at, size, c);
        if (uset_contains(ExactGbkForms(), c)) {
            continue;
        }
        AppendConverted(
            out, converter,
            text.substr(static_cast<std::size_t>(runStart), static_cast<std::size_t>(start - runStart)));
        AppendReference(out, U_IS_SURROGATE(c) ? 0xFFFD : c);
        runStart = at;
    }
    AppendConverted(out, converter, text.substr(static_cast<std::size_t>(runStart)));
    return out;
}

}  // namespace

std::u16string GbkToUtf16(std::string_view gbk) {
    UConverter* converter = GbkConverter();
    if (gbk.empty() || converter == nullptr) {
        return {};
    }
    ucnv_resetToUnicode(converter);
    std::u16string out(gbk.size() + 1, u'\0');  // never more units than bytes, plus a last U+FFFD
    UChar* target = out.data();
    const char* source = gbk.data();
    UErrorCode error = U_ZERO_ERROR;
    ucnv_toUnicode(converter, &target, out.data() + out.size(), &source, gbk.data() + gbk.size(), nullptr,
                   true, &error);
    out.resize(static_cast<std::size_t>(target - out.data()));
    return out;
}

std::string Utf16ToGbk(std::u16string_view utf16, NonGbk nonGbk) {
    UConverter* converter = GbkConverter();
    if (utf16.empty() || converter == nullptr) {
        return {};
    }
    std::u16string composed = Composed(utf16);
    if (nonGbk == NonGbk::Reference) {
        return WithReferences(composed, converter);
    }
    for (char16_t& unit : composed) {
        if (LacksWindowsBestFit(unit)) {
            unit = u'?';
        }
    }
    std::string out;
    AppendConverted(out, converter, composed);
    return out;
}

std::size_t LastCompositionBoundary(std::u16string_view utf16) {
    auto at = static_cast<int32_t>(utf16.size());
    while (at > 0) {
        UChar32 c = 0;
        U16_PREV(utf16.data(), 0, at, c);
        if (!IsMark(c)) {
            return static_cast<std::size_t>(at);
        }
    }
    return 0;
}

}  // namespace tessivane::platform
