// What a text turns into when it is saved in GBK and loaded again: the form an edit box keeps its
// text in, so that what it shows is what its file or setting holds.
#pragma once

#include <string>
#include <string_view>

#include "platform/CodePage.h"

namespace tessivane::platform {

/// The UTF-16 text as its GBK form gives it back: a character without a GBK form becomes what
/// saving writes for it, mostly "?", or with NonGbk::Reference its numeric reference ("&#169;").
std::u16string GbkForm(std::u16string_view utf16, NonGbk nonGbk = NonGbk::BestFit);

}  // namespace tessivane::platform
