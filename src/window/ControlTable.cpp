// The window's controls, one row each, in the order a view creates them: the order of drawing
// (a later control lies above an earlier one) and of the Tab key.
#include "window/ControlTable.h"

#include <algorithm>

#include "engine/Placeholders.h"
#include "window/Utf8.h"

namespace tessivane::window {
namespace {

using enum ControlKind;
using enum Command;
using settings::OptionId;

// The header strip's name; the picture and link rows name it as their parent, and it is the first
// row, ahead of all of them.
constexpr std::u8string_view kHeader = u8"图片框1";
// Taken from the option table, so the template boxes' parent is the same name the tab control row
// gets from Option(OptionId::templateIndex).
constexpr std::u8string_view kTemplateTabs = settings::Row(OptionId::templateIndex).control;

// What the header opens; each picture shares its address with the link beneath it.
constexpr std::u8string_view kHomePage = u8"https://www.example.com/";
constexpr std::u8string_view kSoftwarePage = u8"https://www.example.com/software/";
constexpr std::u8string_view kChatPage = u8"https://chat.example.com/?contact=10000";
constexpr std::u8string_view kReleasePage = u8"https://www.example.com/software/tessivane/";

// One font height for the encoding label and its list; the import buttons get their own.
constexpr int kEncodingPixels = 15;
constexpr int kImportPixels = 19;

// A picture in the header strip; the address matters only for OpenAddress, and the ShowHelp and
// SaveAndConfirm pictures leave it empty.
constexpr ControlRow Picture(std::u8string_view name, Rect place, std::u8string_view image, Command command,
                             std::u8string_view address = {}) {
    return {.kind = PictureButton,
            .name = name,
            .parent = kHeader,
            .place = place,
            .command = command,
            .address = address,
            .image = image};
}

// Like Picture, but with a caption instead of an image.
constexpr ControlRow Link(std::u8string_view name, Rect place, std::u8string_view caption, Command command,
                          std::u8string_view address = {}) {
    return {.kind = Hyperlink,
            .name = name,
            .parent = kHeader,
            .place = place,
            .content = caption,
            .command = command,
            .address = address};
}

// Stores the token's address; in a constexpr table that requires a token of static storage
// duration. Content stays empty, since TextOf reads the caption from the token.
constexpr ControlRow Placeholder(std::u8string_view name, Rect place, const platform::GbkText& token) {
    return {
        .kind = Button, .name = name, .place = place, .command = InsertPlaceholder, .placeholder = &token};
}

// Every template box gets the same place inside the tab control's client area, so the five overlap
// exactly.
constexpr ControlRow Template(std::u8string_view name) {
    return {.kind = TemplateBox, .name = name, .parent = kTemplateTabs, .place = {8, 24, 593, 248}};
}

// A plain label; labels ties it to the option whose control it names, as the title source and
// encoding labels do.
constexpr ControlRow Text(std::u8string_view name, Rect place, std::u8string_view text,
                          std::optional<OptionId> labels = {}, int pixels = kNormalPixels) {
    return {.kind = Label, .name = name, .place = place, .content = text, .pixels = pixels, .labels = labels};
}

// A bold label at the normal font height, tied to no option.
constexpr ControlRow Heading(std::u8string_view name, Rect place, std::u8string_view text) {
    return {.kind = Label, .name = name, .place = place, .content = text, .bold = true};
}

// Translates the option table's kind into a control kind; the trailing return covers values
// outside the enumeration, which the switch does not name.
constexpr ControlKind KindOf(settings::ControlKind kind) {
    switch (kind) {
        case settings::ControlKind::Tabs:
            return TabControl;
        case settings::ControlKind::List:
            return ComboBox;
        case settings::ControlKind::CheckBox:
            return CheckBox;
        case settings::ControlKind::EditBox:
        case settings::ControlKind::None:  // no row of the table is made of an option without a control
            return EditBox;
    }
    return EditBox;
}

// The option table gives the control's name and kind, and a check box's caption (its key).
constexpr ControlRow Option(OptionId id, Rect place, std::u8string_view items = {},
                            int pixels = kNormalPixels, TextAlign align = TextAlign::Default) {
    // Name and kind come from the option table; items fills content only for lists and tabs, and
    // stays empty for check and edit boxes.
    const settings::OptionRow& option = settings::Row(id);
    return {.kind = KindOf(option.kind),
            .name = option.control,
            .place = place,
            .content = items,
            .pixels = pixels,
            .align = align,
            .option = id};
}

// Takes the row by value and returns the changed copy, so it can wrap Option inside the constexpr
// table.
constexpr ControlRow DigitsOnly(ControlRow row) {
    row.digitsOnly = true;
    return row;
}

// An import button: content holds its idle caption, in bold at the larger import font height.
constexpr ControlRow Import(std::u8string_view name, Rect place, std::u8string_view idleCaption,
                            Command command, TextAlign align) {
    return {.kind = Button,
            .name = name,
            .place = place,
            .content = idleCaption,
            .pixels = kImportPixels,
            .bold = true,
            .align = align,
            .command = command};
}

// clang-format off
constexpr ControlRow kRows[] = {
    {.kind = PictureBox, .name = kHeader, .place = {0, 0, 624, 88}},
    Picture(u8"图片框官网", {40, 12, 145, 64}, u8"logo", OpenAddress, kHomePage),
    Picture(u8"图片框软件", {224, 0, 64, 64}, u8"software", OpenAddress, kSoftwarePage),
    Link(u8"超级链接框软件", {224, 64, 64, 24}, u8"全部软件", OpenAddress, kSoftwarePage),
    Picture(u8"图片框QQ", {304, 0, 64, 64}, u8"chat", OpenAddress, kChatPage),
    Link(u8"超级链接框QQ", {304, 64, 64, 24}, u8"10000", OpenAddress, kChatPage),
    Picture(u8"图片框更新", {384, 0, 64, 64}, u8"update", OpenAddress, kReleasePage),
    Link(u8"超级链接框更新", {384, 64, 64, 24}, u8"升级软件", OpenAddress, kReleasePage),
    Picture(u8"图片框操作", {464, 0, 64, 64}, u8"help", ShowHelp),
    Link(u8"超级链接框操作", {464, 64, 64, 24}, u8"疑点说明", ShowHelp),
    Picture(u8"图片框保存", {544, 0, 64, 64}, u8"save", SaveAndConfirm),
    Link(u8"超级链接框保存", {544, 64, 64, 24}, u8"保存配置", SaveAndConfirm),
    // Wider than the window: the line runs out at its right edge.
    {.kind = Separator, .name = u8"标签1", .place = {8, 88, 968, 2}},

    Placeholder(u8"按钮导入的文章", {8, 104, 223, 48}, engine::kBody),
    Placeholder(u8"按钮上一篇标题", {232, 104, 96, 24}, engine::kPreviousTitle),
    Placeholder(u8"按钮下一篇标题", {232, 128, 96, 24}, engine::kNextTitle),
    Placeholder(u8"按钮上一篇链接", {328, 104, 96, 24}, engine::kPreviousLink),
    Placeholder(u8"按钮下一篇链接", {328, 128, 96, 24}, engine::kNextLink),
    Placeholder(u8"按钮本篇标题", {424, 104, 96, 24}, engine::kOwnTitle),
    Placeholder(u8"按钮本篇链接", {424, 128, 96, 24}, engine::kOwnLink),
    Placeholder(u8"按钮随机篇标题", {520, 104, 96, 24}, engine::kRandomTitle),
    Placeholder(u8"按钮随机篇链接", {520, 128, 96, 24}, engine::kRandomLink),

    Option(OptionId::templateIndex, {8, 152, 608, 280}, u8"模板1|模板2|模板3|模板4|模板5"),
    Template(u8"编辑框模板1"),
    Template(u8"编辑框模板2"),
    Template(u8"编辑框模板3"),
    Template(u8"编辑框模板4"),
    Template(u8"编辑框模板5"),

    Heading(u8"标签标题参数", {8, 440, 377, 24}, u8"标题处理参数："),
    Text(u8"标签2", {11, 480, 69, 20}, u8"标题来源：", OptionId::titleSource),
    Option(OptionId::titleSource, {83, 480, 222, 20}, u8"文件名|<title>网页标题</title>|文件内容首行"),
    Option(OptionId::dropFirstLine, {318, 480, 72, 20}),
    Option(OptionId::rewriteTitle, {11, 512, 80, 24}),
    Option(OptionId::matchText, {83, 512, 100, 24}),
    Text(u8"标签3", {186, 512, 16, 24}, u8"到"),
    Option(OptionId::replaceText, {204, 512, 100, 24}),
    Option(OptionId::useRegex, {318, 512, 72, 24}),
    Text(u8"标签4", {424, 440, 72, 23}, u8"文件编码：", OptionId::encoding, kEncodingPixels),
    Option(OptionId::encoding, {504, 440, 102, 23}, u8"ANSI(GBK)|UTF-8|Unicode", kEncodingPixels),

    Heading(u8"标签内容参数", {8, 552, 377, 24}, u8"内容处理参数："),
    Option(OptionId::cutBetween, {11, 584, 101, 20}),
    Option(OptionId::keepWhenCutEmpty, {238, 584, 141, 20}),
    Text(u8"标签5", {27, 608, 56, 24}, u8"左边内容：", OptionId::cutLeft),
    Option(OptionId::cutLeft, {88, 608, 104, 24}),
    Text(u8"标签6", {219, 608, 56, 24}, u8"右边内容：", OptionId::cutRight),
    Option(OptionId::cutRight, {280, 608, 104, 24}),

    // The folder filter comes after its button, so that it lies on the button's face; the
    // button's caption keeps to the left, clear of it.
    Import(u8"按钮文件导入", {421, 472, 187, 41}, u8"选择文件导入", ImportFiles, TextAlign::Center),
    Import(u8"按钮目录导入", {421, 515, 187, 41}, u8" 选择目录导入", ImportFolder, TextAlign::Left),
    Option(OptionId::folderFilter, {563, 524, 38, 24}, {}, kNormalPixels, TextAlign::Center),
    // Between the folder import and the page name's options, where it moves none of them.
    Option(OptionId::keepRandomLinks, {421, 558, 131, 22}),
    Option(OptionId::useExtension, {421, 583, 131, 24}),
    Option(OptionId::extension, {552, 583, 56, 24}, {}, kNormalPixels, TextAlign::Center),
    Option(OptionId::writeIndex, {421, 608, 131, 24}),
    DigitsOnly(Option(OptionId::pageSize, {552, 608, 56, 24}, {}, kNormalPixels, TextAlign::Center)),
};
// clang-format on

template <typename Fits>
const ControlRow& First(Fits fits) {
    // Dereferences the found row without an end check, so each caller's predicate must match some
    // row of the table.
    return *std::find_if(std::begin(kRows), std::end(kRows), fits);
}

}  // namespace

// The whole table, in creation order.
std::span<const ControlRow> Controls() {
    return kRows;
}

// A linear search by UTF-8 name; the first match wins, and an unknown name gives nullptr.
const ControlRow* FindControl(std::string_view name) {
    const auto* row = std::find_if(std::begin(kRows), std::end(kRows),
                                   [&](const ControlRow& control) { return NameOf(control) == name; });
    return row == std::end(kRows) ? nullptr : row;
}

std::string_view NameOf(const ControlRow& control) {
    return Chars(control.name);
}

std::string_view TextOf(const ControlRow& control) {
    // The placeholder is checked first, then a check box's option key, and only then the row's own
    // content; an edit box built by Option has empty content, so its text starts empty.
    if (control.placeholder != nullptr) {
        return control.placeholder->utf8();
    }
    if (control.kind == CheckBox && control.option) {
        return settings::Row(*control.option).key->utf8();
    }
    return Chars(control.content);
}

std::string_view PlaceholderName(const ControlRow& control) {
    // Drops exactly one byte at each end, so the token must be at least two bytes long: "#name#"
    // gives "name".
    std::string_view token = TextOf(control);
    token.remove_prefix(1);
    token.remove_suffix(1);
    return token;
}

std::vector<std::string_view> ItemsOf(const ControlRow& control) {
    std::vector<std::string_view> items;
    std::string_view rest = TextOf(control);
    // Empty text gives no items rather than one empty item.
    if (rest.empty()) {
        return items;
    }
    // Each bar ends an item: "ANSI(GBK)|UTF-8|Unicode" yields ANSI(GBK) and UTF-8 here, and
    // Unicode is pushed after the loop; "a||" yields a, an empty item and another empty item.
    for (std::size_t bar = rest.find('|'); bar != std::string_view::npos; bar = rest.find('|')) {
        items.push_back(rest.substr(0, bar));
        rest.remove_prefix(bar + 1);
    }
    items.push_back(rest);
    return items;
}

// The final return covers only values outside the enumeration.
bool TakesFocus(const ControlRow& control) {
    switch (control.kind) {
        case Hyperlink:
        case Button:
        case CheckBox:
        case EditBox:
        case ComboBox:
        case TabControl:
        case TemplateBox:
            return true;
        case PictureBox:
        case PictureButton:
        case Label:
        case Separator:
            return false;
    }
    return false;
}

const ControlRow& OptionControl(OptionId id) {
    // Compares the optional with id, so rows without an option never match; a label's tie is in
    // labels, not option, so a label is never returned.
    return First([id](const ControlRow& row) { return row.option == id; });
}

// Pointer arithmetic over kRows: the five Template rows follow one another, so index 0 to 4 lands
// on the box of tab index; any other index leaves the template rows.
const ControlRow& TemplateBoxControl(int index) {
    const ControlRow* first =
        &First([](const ControlRow& row) { return row.kind == ControlKind::TemplateBox; });
    return first[index];
}

const ControlRow& CommandButton(Command command) {
    // Restricted to buttons because pictures and links carry commands too; for InsertPlaceholder
    // it would give the first of the placeholder buttons.
    return First([command](const ControlRow& row) { return row.kind == Button && row.command == command; });
}

}  // namespace tessivane::window
