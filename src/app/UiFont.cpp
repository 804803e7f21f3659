// The window's typeface: SimSun where the system has it, a CJK font of the same cut otherwise.
#include "app/UiFont.h"

#include <QStringList>

#include "app/Utf8QString.h"
#include "window/WindowFrame.h"

namespace tessivane::app {
using namespace Qt::StringLiterals;

QFont UiFont(int pixelSize, bool bold) {
    QFont font;
    QStringList families;
    for (const std::u8string_view face : window::kTypefaces) {
        families << FromUtf8(face);
    }
    // AR PL UMing is the Ming (Song) face that the install script brings.
    families << u"AR PL UMing CN"_s;
    font.setFamilies(families);
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace tessivane::app
