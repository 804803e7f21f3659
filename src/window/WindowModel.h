// What the main window does without a toolkit: its commands, its rules, its settings, its runs
// and its closing. A view builds the controls from the control table, hands the user's presses
// and changes to this model, and does what the model asks of it through WindowView.
#pragma once

#include <string_view>
#include <vector>

#include "window/AppObjects.h"
#include "window/Clock.h"
#include "window/ControlRow.h"
#include "window/Dialogs.h"
#include "window/ImportCommands.h"
#include "window/KeyTable.h"
#include "window/TemplateTexts.h"
#include "window/WindowSettings.h"
#include "window/WindowView.h"

namespace tessivane::window {

class WindowModel {
public:
    /// The objects must have been created and the store bound.
    WindowModel(AppObjects& objects, WindowView& view, Dialogs& dialogs, Clock& clock);
    WindowModel(const WindowModel&) = delete;
    WindowModel& operator=(const WindowModel&) = delete;

    /// The creation handler, once the view has created its controls: the window's title, then the
    /// saved settings and templates, then the five enabling rules.
    void Open();

    /// A click on the control (a button, a picture or a hyperlink): its command.
    void Press(const ControlRow& control);
    /// The user changed the option's control (a list's item chosen, a check box clicked).
    void OptionChanged(settings::OptionId id);
    /// The template editor's tab changed, by the user or by the toolkit.
    void TabChanged();
    /// A key of the key table was pressed; the focus moves are the view's own.
    void PressKey(KeyCommand command);

    /// Inserts "#" + name + "#" into the template of the current tab.
    void InsertPlaceholder(std::string_view name);
    void ShowHelp();
    /// Saves, and confirms only a save that wrote everything; otherwise names what it could not.
    void SaveAndConfirm();
    /// Saves what this copy changed; gives each file it could not write, with the cause.
    std::vector<settings::SaveFailure> SaveSettings();

    /// The closing handler: true when the window may close, its settings saved. While a run is
    /// under way the run is asked to stop and the window closes once it has returned. When a
    /// change could not be saved, the user chooses between the window and closing without it.
    bool CloseRequested();

    const ImportCommands& imports() const { return imports_; }

private:
    void Import(Command command);
    void RunGeneration(const engine::ArticleList& list);

    AppObjects& objects_;
    WindowView& view_;
    Dialogs& dialogs_;
    Clock& clock_;
    TemplateTexts templates_;
    WindowSettings settings_;
    ImportCommands imports_;
    bool closePending_ = false;
};

}  // namespace tessivane::window
