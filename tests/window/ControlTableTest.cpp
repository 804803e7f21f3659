// The control table: every name once, every option a control, parents before their children,
// the placeholder buttons and their tokens, and what a screen reader says for each box.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/Placeholders.h"
#include "window/ControlTable.h"
#include "window/SpokenNames.h"
#include "window/Utf8.h"

namespace tessivane::window::testing {
namespace {

using settings::OptionId;

// Controls() is walked in table order while a set collects the names seen so far, so a parent
// missing from that set means the parent is absent or comes after its child. FindControl must hand
// back the table's own row, compared by address, and never a copy.
TEST(ControlTableTest, EveryNameIsThereOnceAndEveryParentComesBeforeItsChildren) {
    std::set<std::string_view> seen;
    for (const ControlRow& row : Controls()) {
        SCOPED_TRACE(std::string(NameOf(row)));
        EXPECT_FALSE(NameOf(row).empty());
        // insert reports false in second when the name is already in the set, so a second row with
        // the same name fails here.
        EXPECT_TRUE(seen.insert(NameOf(row)).second);
        if (!row.parent.empty()) {
            // The set holds only earlier rows' names, so this check alone enforces parents before
            // children.
            EXPECT_TRUE(seen.contains(Chars(row.parent)));
        }
        // With duplicates excluded above, the lookup by name has exactly one row it may return.
        EXPECT_EQ(FindControl(NameOf(row)), &row);
    }
    // A name found in no row gives nullptr.
    EXPECT_EQ(FindControl("按钮不存在"), nullptr);
}

// Each option's control is named and made as the option table says, and it is found by its option;
// an option the table gives no control has none.
TEST(ControlTableTest, EveryOptionHasOneControlOfItsKind) {
    // Every option row is checked, including those the table gives no control, which must have
    // zero controls bound to them.
    for (const settings::OptionRow& option : settings::kOptionRows) {
        SCOPED_TRACE(option.field);
        // All controls bound to this option are counted rather than found, so a second control on
        // one option fails even though OptionControl would still return one of them.
        const int controls = static_cast<int>(
            std::count_if(Controls().begin(), Controls().end(),
                          [&](const ControlRow& other) { return other.option == option.id; }));
        EXPECT_EQ(controls, option.HasControl() ? 1 : 0);
        if (option.HasControl()) {
            // OptionControl returns a reference and has no way to report absence, so it is only
            // asked for options whose HasControl is true.
            const ControlRow& row = OptionControl(option.id);
            EXPECT_EQ(row.option, option.id);
            EXPECT_EQ(NameOf(row), Chars(option.control));
        }
    }
    // One option of each of the four kinds is checked for its control kind: tab, list, check box
    // and edit box.
    EXPECT_EQ(OptionControl(OptionId::templateIndex).kind, ControlKind::TabControl);
    EXPECT_EQ(OptionControl(OptionId::titleSource).kind, ControlKind::ComboBox);
    EXPECT_EQ(OptionControl(OptionId::dropFirstLine).kind, ControlKind::CheckBox);
    EXPECT_EQ(OptionControl(OptionId::pageSize).kind, ControlKind::EditBox);
}

// A case pairs a control name, looked up with FindControl, with the exact caption TextOf must
// give; an empty text means the control shows no caption.
struct TextCase {
    const char* name;
    const char* text;
};

// Captions come from three places: the row, the option table (a check box's key) and the
// engine's placeholders.
const TextCase kTexts[] = {
    {"选择框去掉首行", "去掉首行"},
    {"选择框截取为空时返回原文", "截取为空时返回原内容"},
    {"选择框扩展名", "生成文件的扩展名："},
    {"按钮导入的文章", "#导入的文件内容#"},
    {"按钮随机篇链接", "#随机篇链接#"},
    {"按钮目录导入", " 选择目录导入"},
    {"超级链接框操作", "疑点说明"},
    {"标签标题参数", "标题处理参数："},
    {"编辑框匹配式", ""},
    {"图片框1", ""},
};

TEST(ControlTableTest, EachControlShowsItsCaption) {
    for (const TextCase& c : kTexts) {
        SCOPED_TRACE(c.name);
        // ASSERT_NE returns from the whole test, so a missing name skips the remaining cases
        // rather than dereferencing null.
        const ControlRow* row = FindControl(c.name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(TextOf(*row), c.text);
    }
}

// The vector comparison checks both the count and the order of items, so reordering a list changes
// which index a saved value selects.
TEST(ControlTableTest, ListsAndTabsOfferTheirItemsInOrder) {
    using Items = std::vector<std::string_view>;
    EXPECT_EQ(ItemsOf(OptionControl(OptionId::titleSource)),
              (Items{"文件名", "<title>网页标题</title>", "文件内容首行"}));
    EXPECT_EQ(ItemsOf(OptionControl(OptionId::encoding)), (Items{"ANSI(GBK)", "UTF-8", "Unicode"}));
    EXPECT_EQ(ItemsOf(OptionControl(OptionId::templateIndex)),
              (Items{"模板1", "模板2", "模板3", "模板4", "模板5"}));
    // A picture box offers no items, so ItemsOf gives an empty list for it.
    EXPECT_TRUE(ItemsOf(*FindControl("图片框1")).empty());
}

// The buttons stand in the order of the engine's placeholders, each inserting the one it shows.
TEST(ControlTableTest, OnePlaceholderButtonPerPlaceholderInsertsWhatItShows) {
    // Buttons are gathered in table order, which must match the order of engine::kPlaceholders.
    std::vector<const ControlRow*> buttons;
    for (const ControlRow& row : Controls()) {
        if (row.command == Command::InsertPlaceholder) {
            buttons.push_back(&row);
        }
    }
    // ASSERT keeps the index into kPlaceholders below in range if the counts differ.
    ASSERT_EQ(buttons.size(), engine::kPlaceholders.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(std::string(NameOf(*buttons[i])));
        EXPECT_EQ(TextOf(*buttons[i]), engine::kPlaceholders[i]->utf8());
        // The caption must be the placeholder name wrapped in '#': a button captioned "#随机篇链接#"
        // must report the name "随机篇链接".
        EXPECT_EQ("#" + std::string(PlaceholderName(*buttons[i])) + "#", TextOf(*buttons[i]));
        EXPECT_EQ(buttons[i]->kind, ControlKind::Button);
    }
}

// TemplateBoxControl takes a zero-based index while the names are one-based: index 0 is "编辑框模板1",
// index 3 is "编辑框模板4".
TEST(ControlTableTest, TheTemplateBoxesSitOnTheTemplateEditorOneATab) {
    for (int i = 0; i < settings::kTemplateCount; ++i) {
        const ControlRow& box = TemplateBoxControl(i);
        EXPECT_EQ(box.kind, ControlKind::TemplateBox);
        EXPECT_EQ(NameOf(box), "编辑框模板" + std::to_string(i + 1));
        EXPECT_EQ(Chars(box.parent), NameOf(OptionControl(OptionId::templateIndex)));
    }
}

// The filter box's rectangle must lie wholly inside the folder button's, with its left, top, right
// and bottom edges each within the button's.
TEST(ControlTableTest, TheImportButtonsRunTheImportCommandsTheFilterOnTheFolderButtonsFace) {
    const ControlRow& files = CommandButton(Command::ImportFiles);
    const ControlRow& folder = CommandButton(Command::ImportFolder);
    EXPECT_EQ(NameOf(files), "按钮文件导入");
    EXPECT_EQ(NameOf(folder), "按钮目录导入");
    const Rect filter = OptionControl(OptionId::folderFilter).place;
    EXPECT_GE(filter.x, folder.place.x);
    EXPECT_GE(filter.y, folder.place.y);
    EXPECT_LE(filter.x + filter.width, folder.place.x + folder.place.width);
    EXPECT_LE(filter.y + filter.height, folder.place.y + folder.place.height);
    // Comparing row addresses compares their positions in the table, so the filter's row must come
    // after the folder button's row.
    EXPECT_GT(&OptionControl(OptionId::folderFilter), &folder);  // drawn above it
    EXPECT_EQ(folder.align, TextAlign::Left);
}

// A picture's command is also its link's: the Tab key, which passes the pictures by, reaches it.
// The logo alone, the publisher's home page, is the mouse's.
TEST(ControlTableTest, EveryCommandIsWithinTheTabKeysReach) {
    // Skipped are rows with no command, rows that take focus themselves, and the logo; every
    // remaining row must be a picture button with a focusable twin.
    for (const ControlRow& row : Controls()) {
        if (row.command == Command::None || TakesFocus(row) || NameOf(row) == "图片框官网") {
            continue;
        }
        SCOPED_TRACE(std::string(NameOf(row)));
        EXPECT_EQ(row.kind, ControlKind::PictureButton);
        const auto rows = Controls();
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const ControlRow& other) {
            // Both the command and the address must match, so a focusable link to a different
            // address does not stand in for the picture.
            return TakesFocus(other) && other.command == row.command && other.address == row.address;
        }));
    }
    // Every control bound to an option must be reachable by the Tab key.
    for (const settings::OptionRow& option : settings::kOptionRows) {
        if (option.HasControl()) {
            EXPECT_TRUE(TakesFocus(OptionControl(option.id))) << option.field;
        }
    }
}

// A later control lies above an earlier one; a check box's caption, in 12-pixel SimSun (a GBK
// character 12 pixels wide, an ASCII one 6) beside its 16-pixel box, shows clear of any of them.
TEST(ControlTableTest, ACheckBoxsCaptionShowsClearOfTheControlsAboveIt) {
    const auto rows = Controls();
    for (std::size_t box = 0; box < rows.size(); ++box) {
        if (rows[box].kind != ControlKind::CheckBox) {
            continue;
        }
        SCOPED_TRACE(std::string(NameOf(rows[box])));
        const Rect place = rows[box].place;
        // The caption may use the box's whole width unless a later, overlapping control on the
        // same parent starts to its right; clear then shrinks to the distance from the box's left
        // edge to that control.
        int clear = place.width;
        for (std::size_t above = box + 1; above < rows.size(); ++above) {
            const Rect other = rows[above].place;
            // The overlap test is strict on every side, so rectangles that only share an edge do
            // not overlap.
            const bool overlaps = rows[above].parent == rows[box].parent && other.x < place.x + place.width &&
                                  place.x < other.x + other.width && other.y < place.y + place.height &&
                                  place.y < other.y + other.height;
            // A control starting at or left of the box's left edge does not limit the caption and
            // leaves clear unchanged.
            if (overlaps && other.x > place.x) {
                clear = std::min(clear, other.x - place.x);
            }
        }
        const std::string caption = settings::Row(*rows[box].option).key->str();
        // Width starts with the 16-pixel box. A byte of 0x80 or above starts a double-byte
        // character, adds the full font size and skips its trail byte; any other byte adds half.
        // At 12 pixels, a four-character GBK caption gives 16 + 4 × 12 = 64, which must not exceed
        // clear.
        int width = 16;
        for (std::size_t i = 0; i < caption.size(); ++i) {
            const bool doubleByte = static_cast<unsigned char>(caption[i]) >= 0x80;
            width += doubleByte ? rows[box].pixels : rows[box].pixels / 2;
            i += doubleByte ? 1 : 0;
        }
        EXPECT_LE(width, clear);
    }
}

// An empty spoken name is expected for controls that get none from this rule: a check box, a
// button, a label.
struct SpokenCase {
    const char* control;
    const char* spoken;
};

const SpokenCase kSpoken[] = {
    {"组合框标题来源", "标题来源"}, {"编辑框匹配式", "匹配式"},
    {"编辑框替换式", "替换式"},     {"组合框文件编码", "文件编码"},
    {"编辑框左边内容", "左边内容"}, {"编辑框右边内容", "右边内容"},
    {"编辑框目录过滤", "目录过滤"}, {"编辑框扩展名", "扩展名"},
    {"编辑框分页", "分页"},         {"编辑框模板1", "模板1"},
    {"编辑框模板4", "模板4"},       {"选择框去掉首行", ""},
    {"按钮文件导入", ""},           {"标签2", ""},
};

TEST(SpokenNamesTest, EachBoxIsNamedByItsLabelItsKeyOrItsTab) {
    for (const SpokenCase& c : kSpoken) {
        SCOPED_TRACE(c.control);
        // SpokenName is read from the table row itself; the expected names are the labels' texts
        // without decoration, or a tab's name for a template box.
        EXPECT_EQ(SpokenName(*FindControl(c.control)), c.spoken);
    }
}

// LabelOf returns the label row that names a box, or nullptr when no label does, as for the match
// box.
TEST(SpokenNamesTest, ALabelNamesTheBoxBesideIt) {
    const struct {
        const char* control;
        const char* label;
    } cases[] = {{"组合框标题来源", "标签2"},
                 {"组合框文件编码", "标签4"},
                 {"编辑框左边内容", "标签5"},
                 {"编辑框右边内容", "标签6"},
                 {"编辑框匹配式", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        const ControlRow* label = LabelOf(*FindControl(c.control));
        // Pointers are compared, so LabelOf must return the table's own row for that label.
        EXPECT_EQ(label, c.label == nullptr ? nullptr : FindControl(c.label));
    }
}

}  // namespace
}  // namespace tessivane::window::testing
