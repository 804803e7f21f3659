// Message boxes whose buttons read in Chinese, as the program's texts do, whatever the language
// of the system: 确定, 是, 否, 取消.
#pragma once

#include <windows.h>

namespace tessivane::win32app {

/// MessageBoxW without an owner, with the buttons' captions in Chinese.
int ChineseMessageBox(const wchar_t* text, const wchar_t* caption, UINT type);

}  // namespace tessivane::win32app
