// Qt strings from the system's GBK texts and back, through the platform's code pages only.
#include "app/GbkQString.h"

#include <QFile>
#include <algorithm>

#include "platform/CodePage.h"

namespace tessivane::app {

QString FromGbk(std::string_view gbk) {
    return QString::fromStdU16String(platform::GbkToUtf16(gbk));
}

std::string ToGbk(const QString& text) {
    return platform::Utf16ToGbk(text.toStdU16String());
}

QString GbkForm(const QString& text) {
    // ASCII is its own GBK form; typing it needs no trip through the code page.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; })) {
        return text;
    }
    return FromGbk(ToGbk(text));
}

std::filesystem::path ToPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString FromPath(const std::filesystem::path& path) {
    return QFile::decodeName(path.c_str());
}

}  // namespace tessivane::app
