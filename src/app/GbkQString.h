// Qt strings from the system's GBK texts and back, through the platform's code pages only.
#pragma once

#include <QString>
#include <QStringView>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/CodePage.h"

namespace tessivane::app {

QString FromGbk(std::string_view gbk);
std::string ToGbk(const QString& text);

/// The same UTF-16 units, as the platform's conversions take them.
inline std::u16string_view Utf16(QStringView text) {
    return {text.utf16(), static_cast<std::size_t>(text.size())};
}

/// The text as its GBK form gives it back: what saving it and loading it again would show.
QString GbkForm(const QString& text, platform::NonGbk nonGbk = platform::NonGbk::BestFit);

/// A path the file dialogs gave, in the file system's own encoding.
std::filesystem::path ToPath(const QString& path);
QString FromPath(const std::filesystem::path& path);

}  // namespace tessivane::app
