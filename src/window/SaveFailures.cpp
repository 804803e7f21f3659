// The window's words for a save that could not write every file: each file with its cause, and
// the question a close asks before it drops what could not be saved.
#include "window/SaveFailures.h"

#include <system_error>

#include "platform/CodePage.h"
#include "platform/FileError.h"
#include "window/Utf8.h"

namespace tessivane::window {
namespace {

// The causes a settings folder mostly meets, as Chinese Windows words them; others in the
// system's own words.
struct CauseWords {
    std::error_condition cause;
    std::u8string_view shown;
};

std::string ShownCause(const std::error_code& cause) {
    const CauseWords words[] = {
        {std::errc::permission_denied, u8"拒绝访问"},
        {std::errc::read_only_file_system, u8"磁盘是只读的"},
        {std::errc::no_space_on_device, u8"磁盘空间不足"},
        {std::errc::is_a_directory, u8"那里是一个文件夹"},
        {std::errc::no_such_file_or_directory, u8"文件夹不存在"},
        {std::errc::not_a_directory, u8"文件夹不存在"},
        {std::errc::filename_too_long, u8"路径太长"},
        {std::errc::io_error, u8"读写出错"},
    };
    if (cause == platform::FileError::ReadOnly) {
        return Utf8(u8"文件是只读的");
    }
    for (const CauseWords& entry : words) {
        if (cause == entry.cause) {
            return Utf8(entry.shown);
        }
    }
    return cause.message();
}

}  // namespace

std::string SaveFailureText(std::span<const settings::SaveFailure> failures) {
    std::string text;
    for (const settings::SaveFailure& failure : failures) {
        if (failure.file.empty()) {
            return Utf8(u8"设置没有保存：找不到只属于你、别人改不了的设置文件夹。窗口里的模板和选项都还在。");
        }
        text += "\r\n" + platform::PathToUtf8(failure.file) + Utf8(u8"：") + ShownCause(failure.cause);
    }
    return Utf8(u8"这些文件没有保存，窗口里的模板和选项都还在：") + text;
}

std::string CloseQuestion(std::span<const settings::SaveFailure> failures) {
    return SaveFailureText(failures) +
           Utf8(u8"\r\n\r\n点击【是】回到窗口，点击【否】不保存就关闭窗口，点击【取消】什么事也不发生");
}

}  // namespace tessivane::window
