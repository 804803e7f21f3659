// The import buttons' captions, which are the two import commands' state.
#pragma once

#include <QStringView>

namespace tessivane::app {

/// A button is idle exactly when it shows its idle caption.
inline constexpr QStringView kFilesIdle = u"选择文件导入";
inline constexpr QStringView kFolderIdle = u" 选择目录导入";  // the folder filter lies on its right
inline constexpr QStringView kStarting = u"正在初始化..";
inline constexpr QStringView kStopping = u"正在停止...";

}  // namespace tessivane::app
