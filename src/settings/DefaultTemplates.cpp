// The two templates the window is designed with; the other three boxes start empty.
#include "settings/DefaultTemplates.h"

#include <array>
#include <string_view>

#include "platform/CodePage.h"

namespace tessivane::settings {
namespace {

// Five copies of this line make the random links at the foot of the first template, so they stay
// identical.
constexpr std::string_view kRandomLink = "<a href=\"#随机篇链接#\">#随机篇标题#</a><br>";

// UTF-8, joined and made GBK once.
constexpr std::array<std::string_view, 21> kTemplate1Lines = {
    "<html>",
    "<head>",
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\" />",
    "<title>#本篇标题#_Lumvane软件</title>",
    "</head>",
    "<body>",
    "<iframe src=\"https://www.example.com/\" width=\"100%\" height=\"250\"frameborder=\"no\" border=\"0\" "
    "marginwidth=\"0\" marginheight=\"0\"scrolling=\"no\"></iframe>",
    "<div><h1><a href=\"/\">返回首页</a> - <a href=\".\">返回上级</a> - "
    "<a href=\"#本篇链接#\">#本篇标题#</a></h1><div>",
    "<div><!--文章开始-->#导入的文件内容#<!--文章结束--><div>",
    "<hr>",
    "<b>上一篇：</b><a href=\"#上一篇链接#\">#上一篇标题#</a><br>",
    "<b>下一篇：</b><a href=\"#下一篇链接#\">#下一篇标题#</a><br>",
    "<hr>",
    "<h3>更多文章：</h3>",
    kRandomLink,
    kRandomLink,
    kRandomLink,
    kRandomLink,
    kRandomLink,
    "</body>",
    "</html>",
};

// Already written with CR LF between its lines, so it goes to the GBK conversion as it stands.
constexpr std::string_view kTemplate2 = "<title>#本篇标题#</title>\r\n<body>\r\n#导入的文件内容#\r\n</body>";

// Puts CR LF between the lines and none after the last, so the joined text ends with the closing
// html tag; it is still UTF-8 here.
std::string JoinedLines() {
    std::string text;
    for (const std::string_view line : kTemplate1Lines) {
        if (!text.empty()) {
            text += "\r\n";
        }
        text += line;
    }
    return text;
}

}  // namespace

const std::string& DefaultTemplate1() {
    // A function-local static: the join and the GBK conversion run once, on the first call, and
    // every later call returns a reference to the same string.
    static const std::string text = platform::Utf8ToGbk(JoinedLines());
    return text;
}

const std::string& DefaultTemplate2() {
    static const std::string text = platform::Utf8ToGbk(kTemplate2);
    return text;
}

}  // namespace tessivane::settings
