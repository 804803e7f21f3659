// The window model's dialogs for tests: they answer from a script and keep what the window
// showed, asked and opened.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "window/Dialogs.h"

namespace tessivane::fakes {

class ScriptedDialogs final : public window::Dialogs {
public:
    void ShowMessage(std::string_view utf8) override {
        messages.emplace_back(utf8);
        if (whileMessageShows) {
            whileMessageShows();
        }
    }
    engine::ReportAnswer AskYesNoCancel(std::string_view utf8) override {
        questions.emplace_back(utf8);
        return answer;
    }
    std::vector<std::filesystem::path> OpenFiles(std::string_view title,
                                                 std::span<const window::FileType> types,
                                                 std::size_t& type) override {
        filesTitle = title;
        fileTypes.assign(types.begin(), types.end());
        typesShown.push_back(type);
        if (whileOpenFilesShows) {
            whileOpenFilesShows();
        }
        if (!files.empty() && pickedType) {
            type = *pickedType;
        }
        return files;
    }
    std::filesystem::path ChooseFolder(std::string_view title, const std::filesystem::path& start) override {
        folderTitle = title;
        folderStarts.push_back(start);
        ++foldersAsked;
        if (whileFolderBrowserShows) {
            whileFolderBrowserShows();
        }
        return folder;
    }
    void OpenAddress(std::string_view address) override { addresses.emplace_back(address); }
    void OpenFolder(const std::filesystem::path& shown) override { openedFolders.push_back(shown); }

    // Script.
    engine::ReportAnswer answer = engine::ReportAnswer::Cancel;
    std::vector<std::filesystem::path> files;  // empty: the open-file dialog was cancelled
    std::optional<std::size_t> pickedType;     // the type files are picked under; unset: the one shown
    std::filesystem::path folder;              // empty: the folder browser was cancelled
    std::function<void()> whileMessageShows;
    std::function<void()> whileOpenFilesShows;
    std::function<void()> whileFolderBrowserShows;

    // Record.
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    std::vector<std::string> addresses;
    std::vector<std::filesystem::path> openedFolders;
    std::string filesTitle;
    std::vector<window::FileType> fileTypes;
    std::vector<std::size_t> typesShown;  // the type each open-file dialog opened on
    std::string folderTitle;
    std::vector<std::filesystem::path> folderStarts;  // where each folder browser opened
    int foldersAsked = 0;
};

}  // namespace tessivane::fakes
