// Qt strings from the system's GBK texts and back, through the platform's code pages only.
#include "app/GbkQString.h"

#include <QFile>

#include "platform/CodePage.h"
#include "platform/GbkForm.h"

namespace tessivane::app {

QString FromGbk(std::string_view gbk) {
    return QString::fromStdU16String(platform::GbkToUtf16(gbk));
}

std::string ToGbk(const QString& text) {
    return platform::Utf16ToGbk(Utf16(text));
}

QString GbkForm(const QString& text, platform::NonGbk nonGbk) {
    return QString::fromStdU16String(platform::GbkForm(Utf16(text), nonGbk));
}

std::filesystem::path ToPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString FromPath(const std::filesystem::path& path) {
    return QFile::decodeName(path.c_str());
}

}  // namespace tessivane::app
