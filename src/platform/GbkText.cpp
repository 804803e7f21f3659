// Fixed texts of the program, written in the source as UTF-8 and turned into GBK once.
#include "platform/GbkText.h"

#include "platform/CodePage.h"

namespace tessivane::platform {

const std::string& GbkText::str() const {
    std::call_once(once_, [this] { gbk_ = new std::string(Utf8ToGbk(utf8())); });
    return *gbk_;
}

std::string_view GbkText::utf8() const {
    return {reinterpret_cast<const char*>(utf8_.data()), utf8_.size()};
}

}  // namespace tessivane::platform
