// The window and every control: name, parent, place, size, font size and initial content.
#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <utility>

#include "WindowFixture.h"
#include "app/TemplateTabs.h"
#include "engine/RunGeneration.h"
#include "platform/CodePage.h"
#include "settings/SavedSettings.h"

namespace tessivane::app::testing {
namespace {

// One row of the layout table: the control found by its object name and each property the layout
// test compares with it. Most rows give only name, parent, place and content, and take pixels 12
// and bold false from the defaults.
struct ExpectedControl {
    QStringView name;
    QStringView parent;  // empty: the window's client area
    // Compared exactly with QWidget::geometry(), so x, y, width and height are in the parent's
    // coordinates and all four must match.
    QRect place;
    QStringView content;  // caption or text; a combo box's items joined by "|"
    // Compared with QFont::pixelSize(), which gives -1 for a font sized in points, so a control
    // whose font is set in points fails even at a matching size.
    int pixels = 12;
    bool bold = false;
};

// The header frame's name, used as the parent of the header's pictures and links so that each of
// them is checked against that one control.
constexpr QStringView kHeader = u"图片框1";

// Each row is checked on its own, so the order of rows does not matter and a control left out of
// the table is not checked at all. The five template boxes share one place, {8, 24, 593, 248},
// because each sits at the same spot on its own tab page.
const ExpectedControl kControls[] = {
    {u"图片框1", {}, {0, 0, 624, 88}, {}},
    {u"图片框官网", kHeader, {40, 12, 145, 64}, {}},
    {u"图片框软件", kHeader, {224, 0, 64, 64}, {}},
    {u"超级链接框软件", kHeader, {224, 64, 64, 24}, u"全部软件"},
    {u"图片框QQ", kHeader, {304, 0, 64, 64}, {}},
    {u"超级链接框QQ", kHeader, {304, 64, 64, 24}, u"10000"},
    {u"图片框更新", kHeader, {384, 0, 64, 64}, {}},
    {u"超级链接框更新", kHeader, {384, 64, 64, 24}, u"升级软件"},
    {u"图片框操作", kHeader, {464, 0, 64, 64}, {}},
    {u"超级链接框操作", kHeader, {464, 64, 64, 24}, u"疑点说明"},
    {u"图片框保存", kHeader, {544, 0, 64, 64}, {}},
    {u"超级链接框保存", kHeader, {544, 64, 64, 24}, u"保存配置"},
    {u"标签1", {}, {8, 88, 968, 2}, {}},
    {u"按钮导入的文章", {}, {8, 104, 223, 48}, u"#导入的文件内容#"},
    {u"按钮上一篇标题", {}, {232, 104, 96, 24}, u"#上一篇标题#"},
    {u"按钮下一篇标题", {}, {232, 128, 96, 24}, u"#下一篇标题#"},
    {u"按钮上一篇链接", {}, {328, 104, 96, 24}, u"#上一篇链接#"},
    {u"按钮下一篇链接", {}, {328, 128, 96, 24}, u"#下一篇链接#"},
    {u"按钮本篇标题", {}, {424, 104, 96, 24}, u"#本篇标题#"},
    {u"按钮本篇链接", {}, {424, 128, 96, 24}, u"#本篇链接#"},
    {u"按钮随机篇标题", {}, {520, 104, 96, 24}, u"#随机篇标题#"},
    {u"按钮随机篇链接", {}, {520, 128, 96, 24}, u"#随机篇链接#"},
    {u"选择夹模板", {}, {8, 152, 608, 280}, {}},
    {u"编辑框模板1", u"选择夹模板", {8, 24, 593, 248}, {}},
    {u"编辑框模板2", u"选择夹模板", {8, 24, 593, 248}, {}},
    {u"编辑框模板3", u"选择夹模板", {8, 24, 593, 248}, {}},
    {u"编辑框模板4", u"选择夹模板", {8, 24, 593, 248}, {}},
    {u"编辑框模板5", u"选择夹模板", {8, 24, 593, 248}, {}},
    {u"标签标题参数", {}, {8, 440, 377, 24}, u"标题处理参数：", 12, true},
    {u"标签2", {}, {11, 480, 69, 20}, u"标题来源："},
    {u"组合框标题来源", {}, {83, 480, 222, 20}, u"文件名|<title>网页标题</title>|文件内容首行"},
    {u"选择框去掉首行", {}, {318, 480, 72, 20}, u"去掉首行"},
    {u"选择框替换标题", {}, {11, 512, 80, 24}, u"替换标题"},
    {u"编辑框匹配式", {}, {83, 512, 100, 24}, u"(.+)[_-].*"},
    {u"标签3", {}, {186, 512, 16, 24}, u"到"},
    {u"编辑框替换式", {}, {204, 512, 100, 24}, u"$1"},
    {u"选择框使用正则", {}, {318, 512, 72, 24}, u"使用正则"},
    {u"标签4", {}, {424, 440, 72, 23}, u"文件编码：", 15},
    {u"组合框文件编码", {}, {504, 440, 102, 23}, u"ANSI(GBK)|UTF-8|Unicode", 15},
    {u"标签内容参数", {}, {8, 552, 377, 24}, u"内容处理参数：", 12, true},
    {u"选择框截取中间内容", {}, {11, 584, 101, 20}, u"截取中间内容"},
    {u"选择框截取为空时返回原文", {}, {238, 584, 141, 20}, u"截取为空时返回原内容"},
    {u"标签5", {}, {27, 608, 56, 24}, u"左边内容："},
    {u"编辑框左边内容", {}, {88, 608, 104, 24}, u"<body>"},
    {u"标签6", {}, {219, 608, 56, 24}, u"右边内容："},
    {u"编辑框右边内容", {}, {280, 608, 104, 24}, u"</body>"},
    {u"按钮文件导入", {}, {421, 472, 187, 41}, u"选择文件导入", 19, true},
    {u"按钮目录导入", {}, {421, 515, 187, 41}, u" 选择目录导入", 19, true},
    {u"编辑框目录过滤", {}, {563, 524, 38, 24}, u"*.txt"},
    {u"选择框扩展名", {}, {421, 583, 131, 24}, u"生成文件的扩展名："},
    {u"编辑框扩展名", {}, {552, 583, 56, 24}, u"htm"},
    {u"选择框生成首页", {}, {421, 608, 131, 24}, u"生成文章系统首页："},
    {u"编辑框分页", {}, {552, 608, 56, 24}, u"50"},
};

// What the control shows as its caption or text; empty for pictures, frames and template boxes.
QString Content(const QWidget* widget) {
    // A label's text is read through a document fragment, so rich text compares by what it shows:
    // a label holding "<b>到</b>" compares as "到".
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return QTextDocumentFragment::fromHtml(label->text()).toPlainText();
    }
    // QAbstractButton covers push buttons and check boxes alike, so the captions of both kinds
    // compare here.
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        return edit->text();
    }
    // The items are read in index order and joined with '|', matching the content field: three
    // items give "文件名|<title>网页标题</title>|文件内容首行".
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) {
            items << combo->itemText(i);
        }
        return items.join(u'|');
    }
    // Any other widget, such as a picture, a frame or a template box, gives an empty string, so
    // its row must leave content empty; the template text is checked by its own test.
    return {};
}

using MainWindowLayoutTest = WindowFixture;

TEST_F(MainWindowLayoutTest, EveryControlHasItsNameParentPlaceFontAndContent) {
    OpenWindow();
    for (const ExpectedControl& expected : kControls) {
        // One test walks every row, so the trace tags each failure with the row's control name.
        SCOPED_TRACE(expected.name.toString().toStdString());
        const QWidget* widget = Find(expected.name);
        // An assertion rather than an expectation: the checks below would dereference a null
        // widget.
        ASSERT_NE(widget, nullptr);
        // An empty parent means the window's client area, not the window itself; any other parent
        // is looked up by name, so it must be a control that exists.
        const QWidget* parent = expected.parent.isEmpty() ? &window_->clientArea() : Find(expected.parent);
        EXPECT_EQ(widget->parentWidget(), parent);
        EXPECT_EQ(widget->geometry(), expected.place);
        EXPECT_EQ(widget->font().pixelSize(), expected.pixels);
        EXPECT_EQ(widget->font().bold(), expected.bold);
        EXPECT_EQ(Content(widget), expected.content.toString());
    }
}

TEST_F(MainWindowLayoutTest, WindowIsFixedWithTitleMinimizeBoxAndNoMaximizeBox) {
    const MainWindow& window = OpenWindow();
    EXPECT_EQ(window.windowTitle(), u"Tessivane v1.3 - 快速搭建单页网站好帮手");
    // Equal minimum and maximum sizes keep the user from resizing the window.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(MainWindowLayoutTest, TemplateTabsStartOnTheFirstWithTheDesignedTemplates) {
    MainWindow& window = OpenWindow();
    const TemplateTabs& tabs = window.templates();
    // The tab bar is a child of the tab widget; the assertion stops the loop from using a null
    // bar.
    const auto* bar = tabs.findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(bar->tabText(i), u"模板%1"_s.arg(i + 1));
        // isVisibleTo(&tabs) asks whether the box shows within the tab widget, so only the current
        // page's box, here the first, is visible.
        EXPECT_EQ(tabs.box(i)->isVisibleTo(&tabs), i == 0) << i;
    }
    EXPECT_EQ(tabs.currentIndex(), 0);
    // The second template is compared after Utf8ToGbk, so TemplateText is expected in that code
    // page, with its \r\n line ends kept.
    EXPECT_EQ(tabs.TemplateText(0), settings::DefaultTemplate1());
    EXPECT_EQ(tabs.TemplateText(1),
              platform::Utf8ToGbk("<title>#本篇标题#</title>\r\n<body>\r\n#导入的文件内容#\r\n</body>"));
    // Templates 3 to 5 start empty.
    for (int i = 2; i < 5; ++i) {
        EXPECT_EQ(tabs.TemplateText(i), "") << i;
    }
}

TEST_F(MainWindowLayoutTest, TemplateBoxesWrapScrollVerticallyAndShowOnlyTheirOwnTab) {
    MainWindow& window = OpenWindow();
    TemplateTabs& tabs = window.templates();
    // Moving to the fourth tab first shows that visibility follows the current tab, not the first
    // one.
    tabs.setCurrentIndex(3);
    for (int i = 0; i < 5; ++i) {
        const QPlainTextEdit* box = tabs.box(i);
        // Each box wraps at its own width, so only the vertical scroll bar is ever needed; it
        // stays on while the horizontal one stays off.
        EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_EQ(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(box->isVisibleTo(&tabs), i == 3) << i;
    }
}

// The columns the button's caption takes: where the button drawn with its caption differs from
// the button drawn without.
std::pair<int, int> CaptionColumns(QAbstractButton* button) {
    // The caption is cleared and drawn, then restored and drawn again; the two images differ only
    // where the caption's ink lies, and the button keeps its caption afterwards.
    const QString caption = button->text();
    button->setText(QString());
    const QImage bare = button->grab().toImage();
    button->setText(caption);
    const QImage shown = button->grab().toImage();
    int first = -1;
    int last = -1;
    // Each column is scanned top to bottom until the first differing pixel; first is set once and
    // last moves to every column with a difference. Ink in columns 10 to 80 gives {10, 80}; a
    // caption that draws nothing gives {-1, -1}.
    for (int x = 0; x < shown.width(); ++x) {
        for (int y = 0; y < shown.height(); ++y) {
            if (shown.pixel(x, y) != bare.pixel(x, y)) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

TEST_F(MainWindowLayoutTest, EveryCaptionOfTheFolderButtonKeepsClearOfItsEdgeAndOfTheFilter) {
    OpenWindow();
    auto* button = Find<QAbstractButton>(u"按钮目录导入");
    // Both controls have the client area as parent, so the filter box's left edge in the button's
    // coordinates is their x difference: 563 - 421 = 142 by the layout table, and a caption must
    // end before column 138.
    const int filterLeft = Find(u"编辑框目录过滤")->x() - button->x();
    // The caption the button shows at rest, with its leading space, and the two it takes while at
    // work.
    for (const QStringView caption : {u" 选择目录导入", u"正在初始化..", u"正在停止..."}) {
        SCOPED_TRACE(caption.toString().toStdString());
        button->setText(caption.toString());
        const auto [first, last] = CaptionColumns(button);
        // At least 6 columns from the left edge; a caption that draws nothing gives -1 and fails
        // here as well.
        EXPECT_GE(first, 6);
        EXPECT_LT(last, filterLeft - 4);
    }
}

}  // namespace
}  // namespace tessivane::app::testing
