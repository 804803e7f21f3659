// The placeholder tokens of a template and the fixed texts the run puts in their place.
#pragma once

#include <array>

#include "platform/GbkText.h"

namespace tessivane::engine {

inline constinit const platform::GbkText kOwnTitle{u8"#本篇标题#"};
inline constinit const platform::GbkText kOwnLink{u8"#本篇链接#"};
inline constinit const platform::GbkText kPreviousTitle{u8"#上一篇标题#"};
inline constinit const platform::GbkText kPreviousLink{u8"#上一篇链接#"};
inline constinit const platform::GbkText kNextTitle{u8"#下一篇标题#"};
inline constinit const platform::GbkText kNextLink{u8"#下一篇链接#"};
inline constinit const platform::GbkText kRandomTitle{u8"#随机篇标题#"};
inline constinit const platform::GbkText kRandomLink{u8"#随机篇链接#"};
inline constinit const platform::GbkText kBody{u8"#导入的文件内容#"};

/// Every placeholder, in the order of the window's buttons that insert them.
inline constexpr std::array<const platform::GbkText*, 9> kPlaceholders = {
    &kBody,     &kPreviousTitle, &kNextTitle,   &kPreviousLink, &kNextLink,
    &kOwnTitle, &kOwnLink,       &kRandomTitle, &kRandomLink,
};

inline constinit const platform::GbkText kNoPreviousTitle{u8"没有上一篇了"};
inline constinit const platform::GbkText kNoNextTitle{u8"没有下一篇了"};
inline constexpr std::string_view kNoLink = "#";

}  // namespace tessivane::engine
