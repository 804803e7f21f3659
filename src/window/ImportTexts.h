// The import commands' own texts: the busy buttons' captions and the dialogs' titles and types.
// The idle captions are the import buttons' captions in the control table.
#pragma once

#include <string_view>

#include "window/Dialogs.h"

namespace tessivane::window {

/// The caption of a button whose run is being prepared or is under way.
inline constexpr std::u8string_view kStartingCaption = u8"正在初始化..";
/// The caption of a button whose run was asked to stop.
inline constexpr std::u8string_view kStoppingCaption = u8"正在停止...";

inline constexpr std::u8string_view kFilesTitle = u8"请选择文件：";
inline constexpr FileType kFileTypes[] = {
    {u8"htm;html文件", u8"*.htm;*.html"},
    {u8"txt文件", u8"*.txt"},
    {u8"全部文件", u8"*.*"},
};
inline constexpr std::u8string_view kFolderTitle = u8"请选择文件夹：";

}  // namespace tessivane::window
