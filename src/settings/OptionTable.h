// The options of a run, one row each: the one place where an option's field, control, settings
// key and initial value are written. The struct, the saved keys, the window's controls and the
// command line's --set keys are all made from these rows.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/GbkText.h"

namespace tessivane::settings {

/// The selected item of 组合框标题来源; None when no item is selected.
enum class TitleSource { None = -1, FileName = 0, TitleElement = 1, FirstLine = 2 };

/// The selected item of 组合框文件编码; None when no item is selected.
enum class Encoding { None = -1, Gbk = 0, Utf8 = 1, Utf16 = 2 };

/// The kind of control that holds an option, which also gives how it is stored: the current tab
/// and a list's selected item as numbers, a check box as a flag under its caption, and an edit
/// box's text as a text. An option without a control lives in the settings file alone, stored
/// by its type (a flag as a check box is).
enum class ControlKind { Tabs, List, CheckBox, EditBox, None };

// ROW(field name, type, control kind, control name, settings key, initial value), in the order the keys
// are loaded and saved. A check box's key is its caption; an option without a key is not saved.
// The initial texts are ASCII, so they are GBK as written. nonGbkAsReferences: a character of a
// source (its text or its name) without a GBK form becomes its numeric reference ("&#169;") rather
// than "?" in the page, and so does one typed into a template.
// clang-format off
#define TESSIVANE_OPTIONS(ROW)                                                                            \
    ROW(templateIndex,    int,         Tabs,     u8"选择夹模板",              u8"模板序号",             0)                         \
    ROW(titleSource,      TitleSource, List,     u8"组合框标题来源",          u8"标题来源",             TitleSource::TitleElement) \
    ROW(dropFirstLine,    bool,        CheckBox, u8"选择框去掉首行",          u8"去掉首行",             true)                      \
    ROW(cutBetween,       bool,        CheckBox, u8"选择框截取中间内容",      u8"截取中间内容",         true)                      \
    ROW(keepWhenCutEmpty, bool,        CheckBox, u8"选择框截取为空时返回原文", u8"截取为空时返回原内容", true)                      \
    ROW(cutLeft,          std::string, EditBox,  u8"编辑框左边内容",          u8"",                     "<body>")                  \
    ROW(cutRight,         std::string, EditBox,  u8"编辑框右边内容",          u8"",                     "</body>")                 \
    ROW(useExtension,     bool,        CheckBox, u8"选择框扩展名",            u8"生成文件的扩展名：",   false)                     \
    ROW(extension,        std::string, EditBox,  u8"编辑框扩展名",            u8"扩展名",               "htm")                     \
    ROW(writeIndex,       bool,        CheckBox, u8"选择框生成首页",          u8"生成文章系统首页：",   false)                     \
    ROW(pageSize,         std::string, EditBox,  u8"编辑框分页",              u8"分页",                 "50")                      \
    ROW(folderFilter,     std::string, EditBox,  u8"编辑框目录过滤",          u8"目录过滤",             "*.txt")                   \
    ROW(encoding,         Encoding,    List,     u8"组合框文件编码",          u8"文件编码",             Encoding::Gbk)             \
    ROW(rewriteTitle,     bool,        CheckBox, u8"选择框替换标题",          u8"替换标题",             false)                     \
    ROW(useRegex,         bool,        CheckBox, u8"选择框使用正则",          u8"使用正则",             true)                      \
    ROW(matchText,        std::string, EditBox,  u8"编辑框匹配式",            u8"匹配式",               "(.+)[_-].*")              \
    ROW(replaceText,      std::string, EditBox,  u8"编辑框替换式",            u8"替换式",               "$1")                      \
    ROW(keepRandomLinks,  bool,        CheckBox, u8"选择框固定随机链接",      u8"固定随机链接",         false)                     \
    ROW(nonGbkAsReferences, bool,      None,     u8"",                        u8"非GBK字符转为实体",    true)
// clang-format on

/// One enumerator per row, named after its field.
enum class OptionId {
#define TESSIVANE_OPTION_ID(name, type, kind, control, key, initial) name,
    TESSIVANE_OPTIONS(TESSIVANE_OPTION_ID)
#undef TESSIVANE_OPTION_ID
};

inline constexpr int kTemplateCount = 5;

/// Every option of the window at its initial value, and the five templates. The run takes the
/// template of the current tab; pages are made from GBK texts.
struct GenerationOptions {
    std::array<std::string, kTemplateCount> templates;
#define TESSIVANE_OPTION_FIELD(name, type, kind, control, key, initial) type name = initial;
    TESSIVANE_OPTIONS(TESSIVANE_OPTION_FIELD)
#undef TESSIVANE_OPTION_FIELD

    /// The current tab, 0..4: an index outside takes the nearest tab.
    int CurrentTab() const;
    /// The template of the current tab.
    const std::string& CurrentTemplate() const;
};

/// The settings keys as texts, made GBK once.
namespace keys {
#define TESSIVANE_OPTION_KEY(name, type, kind, control, key, initial) \
    inline constinit const platform::GbkText name{key};
TESSIVANE_OPTIONS(TESSIVANE_OPTION_KEY)
#undef TESSIVANE_OPTION_KEY
}  // namespace keys

using OptionMember =
    std::variant<int GenerationOptions::*, TitleSource GenerationOptions::*, Encoding GenerationOptions::*,
                 bool GenerationOptions::*, std::string GenerationOptions::*>;

struct OptionRow {
    OptionId id;
    std::string_view field;  // the field's name, "titleSource"
    ControlKind kind;
    std::u8string_view control;  // the window control's name
    const platform::GbkText* key;
    OptionMember member;

    bool IsSaved() const { return !key->utf8().empty(); }
    bool HasControl() const { return kind != ControlKind::None; }
};

inline constexpr OptionRow kOptionRows[] = {
#define TESSIVANE_OPTION_ROW(name, type, kind, control, key, initial) \
    {OptionId::name, #name, ControlKind::kind, control, &keys::name, &GenerationOptions::name},
    TESSIVANE_OPTIONS(TESSIVANE_OPTION_ROW)
#undef TESSIVANE_OPTION_ROW
};

/// The row of an option.
constexpr const OptionRow& Row(OptionId id) {
    return kOptionRows[static_cast<std::size_t>(id)];
}

/// Whether a control of this kind can hold a value of type T.
template <typename T>
constexpr bool Holds(ControlKind kind) {
    switch (kind) {
        case ControlKind::Tabs:
            return std::is_same_v<T, int>;
        case ControlKind::List:
            return std::is_same_v<T, TitleSource> || std::is_same_v<T, Encoding>;
        case ControlKind::CheckBox:
            return std::is_same_v<T, bool>;
        case ControlKind::EditBox:
            return std::is_same_v<T, std::string>;
        case ControlKind::None:
            return true;
    }
    return false;
}

#define TESSIVANE_OPTION_CHECK(name, type, kind, control, key, initial)                           \
    static_assert(Holds<type>(ControlKind::kind), "the control kind of " #name " fits its type"); \
    static_assert(Row(OptionId::name).field == #name, "the rows stand in the order of OptionId");
TESSIVANE_OPTIONS(TESSIVANE_OPTION_CHECK)
#undef TESSIVANE_OPTION_CHECK

}  // namespace tessivane::settings
