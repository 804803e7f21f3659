// A window without a toolkit for the model's tests: a view that keeps every value and state it is
// given, dialogs that answer from a script, and a clock moved by hand.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/OptionsSource.h"
#include "fakes/FakeClock.h"
#include "fakes/ScriptedDialogs.h"
#include "window/Clock.h"
#include "window/ControlTable.h"
#include "window/WindowView.h"

namespace tessivane::window::testing {

using FakeDialogs = fakes::ScriptedDialogs;

class FakeView final : public WindowView {
public:
    /// The import buttons show their captions from the control table, as a view creates them.
    FakeView()
        : captions{{ImportButton::Files, std::string(TextOf(CommandButton(Command::ImportFiles)))},
                   {ImportButton::Folder, std::string(TextOf(CommandButton(Command::ImportFolder)))}} {}

    int CurrentTab() override { return values.templateIndex; }
    void SelectTab(int index) override { values.templateIndex = index; }
    bool TabsHaveFocus() override { return tabsHaveFocus; }

    bool Checked(settings::OptionId id) override { return std::get<bool>(engine::ValueOf(values, id)); }
    void SetChecked(settings::OptionId id, bool checked) override { Set(id, checked); }
    int ListItem(settings::OptionId id) override {
        return std::visit(
            [](auto value) {
                if constexpr (std::is_enum_v<decltype(value)>) {
                    return static_cast<int>(value);
                }
                return -1;
            },
            engine::ValueOf(values, id));
    }
    void SetListItem(settings::OptionId id, int item) override {
        std::visit(
            [&](auto member) {
                using T = std::decay_t<decltype(values.*member)>;
                if constexpr (std::is_enum_v<T>) {
                    values.*member = static_cast<T>(item);
                }
            },
            settings::Row(id).member);
    }
    std::string EditText(settings::OptionId id) override {
        return std::get<std::string>(engine::ValueOf(values, id));
    }
    void SetEditText(settings::OptionId id, std::string_view gbk) override { Set(id, std::string(gbk)); }
    void EnableOption(settings::OptionId id, bool on) override { enabled[id] = on; }

    std::string TemplateText(int index) override { return values.templates.at(Index(index)); }
    void SetTemplateText(int index, std::string_view gbk) override {
        values.templates.at(Index(index)) = shows ? shows(gbk) : std::string(gbk);
        loadedTemplates[index] = values.templates.at(Index(index));
    }
    bool TemplateEdited(int index) override { return TemplateText(index) != loadedTemplates[index]; }
    void InsertIntoTemplate(int index, std::string_view utf8) override { inserted.emplace_back(index, utf8); }
    void ShowTemplate(int index, bool shown) override { shownTemplates[index] = shown; }
    void FocusTemplate(int index) override { focusedTemplate = index; }
    void SetTemplateInput(platform::NonGbk nonGbk) override { templateInput = nonGbk; }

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

    settings::GenerationOptions values;                  // what the controls hold; no templates until set
    std::function<std::string(std::string_view)> shows;  // what a box shows for its bytes; unset: them
    std::map<int, std::string> loadedTemplates;          // what each box showed when it was set
    std::map<settings::OptionId, bool> enabled;
    std::vector<std::pair<int, std::string>> inserted;
    std::map<int, bool> shownTemplates;
    int focusedTemplate = -1;
    std::optional<platform::NonGbk> templateInput;  // as the model last set it
    bool tabsHaveFocus = false;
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

using FakeClock = fakes::FakeClock;

}  // namespace tessivane::window::testing
