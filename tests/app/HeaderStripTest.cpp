// The header's pictures and links: web addresses, the help message, the desktop's colours.
#include <QImage>
#include <QPalette>
#include <QTest>
#include <QUrl>
#include <cstdlib>

#include "WindowFixture.h"

namespace tessivane::app::testing {
namespace {

// A picture button and the hyperlink under it open the same address.
struct AddressPair {
    // Object names of a picture button and of the hyperlink under it.
    QStringView picture;
    QStringView link;
};

const AddressPair kAddressPairs[] = {
    {u"图片框软件", u"超级链接框软件"},
    {u"图片框QQ", u"超级链接框QQ"},
    {u"图片框更新", u"超级链接框更新"},
};

using HeaderStripTest = WindowFixture;

// Each pair must record exactly two addresses, and they must be equal, on an example.com host.
TEST_F(HeaderStripTest, PicturesAndTheirLinksOpenTheSameExampleAddress) {
    OpenWindow();
    for (const AddressPair& pair : kAddressPairs) {
        SCOPED_TRACE(pair.link.toString().toStdString());
        dialogs_.addresses.clear();
        QTest::mouseClick(Find(pair.picture), Qt::LeftButton);
        // The link is pressed, not clicked, so it must act on the press alone.
        QTest::mousePress(Find(pair.link), Qt::LeftButton);
        ASSERT_EQ(dialogs_.addresses.size(), 2);
        EXPECT_EQ(dialogs_.addresses[0], dialogs_.addresses[1]);
        EXPECT_TRUE(QUrl(FromUtf8(dialogs_.addresses[0])).host().endsWith(u"example.com"));
    }
    dialogs_.addresses.clear();
    // This picture has no link partner, so exactly one address is expected.
    QTest::mouseClick(Find(u"图片框官网"), Qt::LeftButton);
    ASSERT_EQ(dialogs_.addresses.size(), 1);
    EXPECT_TRUE(QUrl(FromUtf8(dialogs_.addresses[0])).host().endsWith(u"example.com"));
}

TEST_F(HeaderStripTest, HelpPictureAndLinkShowTheHelp) {
    OpenWindow();
    QTest::mouseClick(Find(u"图片框操作"), Qt::LeftButton);
    QTest::mousePress(Find(u"超级链接框操作"), Qt::LeftButton);
    ASSERT_EQ(dialogs_.messages.size(), 2);
    EXPECT_EQ(dialogs_.messages[0], dialogs_.messages[1]);
    // The message separates its lines with CRLF; a bare "\n" would leave a single line and fail
    // the count of 28.
    const QStringList lines = FromUtf8(dialogs_.messages[0]).split(u"\r\n"_s);
    ASSERT_EQ(lines.size(), 28);
    // The divider of 26 em dashes, used twice in the opening.
    const QString rule(26, u'—');
    const QString opening[] = {
        u"通过模板设置，将多篇文章导入，创建出一个彼此关联（上下文和随机链接）的单页型网站。"_s,
        {},
        QString(52, u'-'),
        {},
        u"【标题来源】当设置为取网页标题且取出为空时，将默认取文件名为标题。"_s,
        u"【生成文章系统首页】右边编辑框就是分页时每页多少条文章链接"_s,
        rule,
        {},
        u"导入的文件通常有 2 种："_s,
        u"（一）是纯文章TXT文本文件（包括文章内的html标签）"_s,
        u"（二）是一个HTML网页文件（有网页头、文章主体、网页尾等代码段）"_s,
        {},
        u"第一种文本文件，文章的标题通常是该文件的文件名，也可能是文件内容的首行"_s,
        u"第二种网页文件，文章的标题通常是该文件内容中的“<title>”和“</title>”之间的字符串"_s,
        {},
        u"那么只要了解上面的常识，就可以结合实际情况设置处理参数了。"_s,
        {},
        rule,
        {},
        u"更多帮助请点击“查看更新”到本软件发布页查看。"_s,
    };
    // The first 20 lines are compared word for word.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(lines[i], opening[i]) << i;
    }
    // The closing passage follows an empty line; its fourth and sixth lines are empty.
    for (int i = 20; i < 28; ++i) {
        EXPECT_EQ(lines[i].isEmpty(), i == 20 || i == 24 || i == 26) << i;
    }
    // Help opens no address, unlike the other picture and link pairs.
    EXPECT_TRUE(dialogs_.addresses.empty());
}

// Whether some pixel of the image has the colour, give or take a little for smoothing.
bool Shows(const QImage& image, const QColor& colour) {
    // Each of red, green and blue may differ by at most 24. For example, a pixel at (0x9e, 0xb4,
    // 0xf8) still matches 0x8a, 0xb4, 0xf8. The scan stops at the first match and returns false
    // only after every pixel fails.
    constexpr int kTolerance = 24;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) <= kTolerance &&
                std::abs(pixel.green() - colour.green()) <= kTolerance &&
                std::abs(pixel.blue() - colour.blue()) <= kTolerance) {
                return true;
            }
        }
    }
    return false;
}

// Builds a palette with the base colour on the window, base and button roles, the text colour on
// their three text roles, and the given link colour.
QPalette Desktop(QColor base, QColor text, QColor link) {
    QPalette palette;
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        palette.setColor(role, base);
    }
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, text);
    }
    palette.setColor(QPalette::Link, link);
    return palette;
}

struct DesktopCase {
    const char* what;
    QPalette palette;
};

// A fixed link blue that must appear under neither palette, so links cannot keep a colour of their
// own.
const QColor kOldLinkBlue(0x06, 0x45, 0xad);

TEST_F(HeaderStripTest, LinksAndTheLogosWordMarkTakeTheDesktopsColours) {
    const DesktopCase desktops[] = {
        {"dark", Desktop(QColor(0x20, 0x20, 0x20), QColor(0xee, 0xee, 0xee), QColor(0x8a, 0xb4, 0xf8))},
        {"light", Desktop(QColor(0xff, 0xff, 0xff), QColor(0x10, 0x10, 0x10), QColor(0x1a, 0x0d, 0xab))},
    };
    OpenWindow();
    for (const DesktopCase& desktop : desktops) {
        SCOPED_TRACE(desktop.what);
        // A palette set on the window propagates to its child widgets, so every link and the logo
        // are grabbed in the desktop's colours.
        window_->setPalette(desktop.palette);
        for (const QStringView name : {u"超级链接框软件", u"超级链接框操作", u"超级链接框保存"}) {
            const QImage link = Find(name)->grab().toImage();
            EXPECT_TRUE(Shows(link, desktop.palette.color(QPalette::Link))) << name.toString().toStdString();
            EXPECT_FALSE(Shows(link, kOldLinkBlue)) << name.toString().toStdString();
        }
        // The word mark lies right of the logo's picture.
        const QImage logo = Find(u"图片框官网")->grab().toImage();
        // The leftmost 60 pixels hold the logo's picture; the rest must show the palette's Text
        // colour.
        const QImage wordMark = logo.copy(QRect(60, 0, logo.width() - 60, logo.height()));
        EXPECT_TRUE(Shows(wordMark, desktop.palette.color(QPalette::Text)));
    }
}

}  // namespace
}  // namespace tessivane::app::testing
