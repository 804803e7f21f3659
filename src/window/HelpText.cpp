// The text the help link shows: how the options fit the two kinds of article files.
#include "window/HelpText.h"

#include <string_view>

#include "window/Utf8.h"

namespace tessivane::window {
namespace {

// Separator line, placed twice in the help between its sections.
constexpr std::u8string_view kRule = u8"——————————————————————————";  // 26 em dashes

// Each entry becomes one line of the help, in this order; an empty entry gives a blank line.
constexpr std::u8string_view kLines[] = {
    u8"通过模板设置，将多篇文章导入，创建出一个彼此关联（上下文和随机链接）的单页型网站。",
    u8"",
    u8"----------------------------------------------------",
    u8"",
    u8"【标题来源】当设置为取网页标题且取出为空时，将默认取文件名为标题。",
    u8"【生成文章系统首页】右边编辑框就是分页时每页多少条文章链接",
    kRule,
    u8"",
    u8"导入的文件通常有 2 种：",
    u8"（一）是纯文章TXT文本文件（包括文章内的html标签）",
    u8"（二）是一个HTML网页文件（有网页头、文章主体、网页尾等代码段）",
    u8"",
    u8"第一种文本文件，文章的标题通常是该文件的文件名，也可能是文件内容的首行",
    u8"第二种网页文件，文章的标题通常是该文件内容中的“<title>”和“</title>”之间的字符串",
    u8"",
    u8"那么只要了解上面的常识，就可以结合实际情况设置处理参数了。",
    u8"",
    kRule,
    u8"",
    u8"更多帮助请点击“查看更新”到本软件发布页查看。",
    u8"",
    u8"同一发布者还提供几款整理文章的小工具：",
    u8"在文章中批量插入关键词的工具；",
    u8"一键排版文章段落的工具；",
    u8"",
    u8"按素材生成文章的工具。",
    u8"",
    u8"工具列表请点击窗口顶部的“全部软件”查看。",
};

}  // namespace

// Starting from the first entry puts CR LF only between lines: N entries give N-1 separators and
// no trailing line break.
std::string HelpText() {
    std::string text(Chars(kLines[0]));
    for (std::size_t i = 1; i < std::size(kLines); ++i) {
        text += "\r\n";
        text += Chars(kLines[i]);
    }
    return text;
}

}  // namespace tessivane::window
