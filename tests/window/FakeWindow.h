// A window without a toolkit for the model's tests: a view that keeps every value and state it is
// given, dialogs that answer from a script, and a clock moved by hand.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "fakes/FakeClock.h"
#include "window/Clock.h"
#include "window/ControlTable.h"
#include "window/Dialogs.h"
#include "window/WindowView.h"

namespace tessivane::window::testing {

class FakeView final : public WindowView {
public:
    /// The import buttons show their captions from the control table, as a view creates them.
    FakeView()
        : captions{{ImportButton::Files, std::string(TextOf(CommandButton(Command::ImportFiles)))},
                   {ImportButton::Folder, std::string(TextOf(CommandButton(Command::ImportFolder)))}} {}

    engine::OptionValue ReadOption(settings::OptionId id) override { return engine::ValueOf(values, id); }
    void ShowOption(settings::OptionId id, const engine::OptionValue& value) override { Set(id, value); }
    void EnableOption(settings::OptionId id, bool on) override { enabled[id] = on; }

    std::string TemplateText(int index) override { return values.templates.at(Index(index)); }
    void SetTemplateText(int index, std::string_view gbk) override {
        values.templates.at(Index(index)) = gbk;
        loadedTemplates[index] = gbk;
    }
    bool TemplateEdited(int index) override { return TemplateText(index) != loadedTemplates[index]; }
    void InsertIntoTemplate(int index, std::string_view utf8) override { inserted.emplace_back(index, utf8); }

    void SetImportCaption(ImportButton button, std::string_view utf8) override {
        captions[button] = utf8;
        captionLog.emplace_back(utf8);
    }
    void EnableImport(ImportButton button, bool on) override { importEnabled[button] = on; }

    void SetTitle(std::string_view utf8) override { titles.emplace_back(utf8); }
    /// Runs the events queued so far, as a toolkit dispatches the clicks made meanwhile.
    void HandPendingEvents() override {
        ++handOvers;
        for (auto queued = std::exchange(pending, {}); auto& event : queued) {
            event();
        }
    }
    void CopyToClipboard(std::string_view utf8) override { clipboard = utf8; }
    void Close() override {
        ++closeRequests;
        if (onClose) {
            onClose();
        }
    }

    /// Sets the option as a user would, without telling the model.
    void Set(settings::OptionId id, const engine::OptionValue& value) {
        std::visit(
            [&](auto member) { values.*member = std::get<std::decay_t<decltype(values.*member)>>(value); },
            settings::Row(id).member);
    }
    bool Enabled(settings::OptionId id) const { return !enabled.contains(id) || enabled.at(id); }
    std::string Caption(ImportButton button) const { return captions.at(button); }
    bool ImportEnabled(ImportButton button) const {
        return !importEnabled.contains(button) || importEnabled.at(button);
    }

    settings::GenerationOptions values;  // what the controls hold; no templates until set
    std::map<int, std::string> loadedTemplates;
    std::map<settings::OptionId, bool> enabled;
    std::vector<std::pair<int, std::string>> inserted;
    std::map<ImportButton, std::string> captions;
    std::vector<std::string> captionLog;
    std::map<ImportButton, bool> importEnabled;
    std::vector<std::string> titles;
    int handOvers = 0;
    std::vector<std::function<void()>> pending;  // events waiting for the next hand-over
    std::string clipboard;
    int closeRequests = 0;
    std::function<void()> onClose;

private:
    static std::size_t Index(int index) { return static_cast<std::size_t>(index); }
};

class FakeDialogs final : public Dialogs {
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
                                                 std::span<const FileType> types) override {
        filesTitle = title;
        fileTypes.assign(types.begin(), types.end());
        if (whileOpenFilesShows) {
            whileOpenFilesShows();
        }
        return files;
    }
    std::filesystem::path ChooseFolder(std::string_view title) override {
        folderTitle = title;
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
    std::vector<FileType> fileTypes;
    std::string folderTitle;
    int foldersAsked = 0;
};

using FakeClock = fakes::FakeClock;

}  // namespace tessivane::window::testing
