// What the main window does without a toolkit: its commands, its rules, its settings, its runs
// and its closing.
#include "window/WindowModel.h"

#include "window/ControlTable.h"
#include "window/EnablingRules.h"
#include "window/HelpText.h"
#include "window/ProductTitle.h"
#include "window/SaveFailures.h"
#include "window/TemplateTabs.h"
#include "window/TitlePatternCheck.h"
#include "window/Utf8.h"
#include "window/ViewOptions.h"
#include "window/WindowRunHost.h"

namespace tessivane::window {

// Members are built in declaration order, so templates_ exists before settings_ takes it, and
// imports_ comes last. It gets two callbacks: one runs a generation over the chosen articles, and
// one checks the title pattern before an import starts.
WindowModel::WindowModel(AppObjects& objects, WindowView& view, Dialogs& dialogs, Clock& clock)
    : objects_(objects),
      view_(view),
      dialogs_(dialogs),
      clock_(clock),
      settings_(objects, templates_),
      imports_(
          view, dialogs, clock, *objects.files, objects.stopRequested,
          [this](const engine::ArticleList& list) { RunGeneration(list); },
          [this] {
              // ViewOptions is built at each call and keeps no copies, so the check reads the
              // controls as they stand when the import asks, not as they stood when the model was
              // built.
              ViewOptions options(view_, templates_, settings_.Unshown());
              return TitlePatternRefusal(options, *objects_.regex);
          }) {}

// The order matters: Load shows the saved values without running any rule, so ApplyAll must come
// after it to set each control's enabled state from those values.
void WindowModel::Open() {
    view_.SetTitle(Chars(kProductTitle));
    settings_.Load(view_);
    ApplyAll(view_);
}

void WindowModel::Press(const ControlRow& control) {
    // Each command of a pressed control is handled here, and Command::None does nothing.
    switch (control.command) {
        case Command::None:
            break;
        case Command::OpenAddress:
            dialogs_.OpenAddress(Chars(control.address));
            break;
        case Command::ShowHelp:
            ShowHelp();
            break;
        case Command::SaveAndConfirm:
            SaveAndConfirm();
            break;
        case Command::InsertPlaceholder:
            InsertPlaceholder(PlaceholderName(control));
            break;
        case Command::ImportFiles:
        case Command::ImportFolder:
            // Both import commands share one path, so the pending-close check after the command
            // runs for either.
            Import(control.command);
            break;
    }
}

void WindowModel::OptionChanged(settings::OptionId id) {
    // The changed option's id goes to the enabling rules together with the view, while Open runs
    // every rule once through ApplyAll.
    ApplyRulesReading(id, view_);
}

void WindowModel::TabChanged() {
    TabShown(view_);
}

void WindowModel::PressKey(KeyCommand command) {
    switch (command) {
        case KeyCommand::ShowHelp:
            ShowHelp();
            break;
        case KeyCommand::SaveAndConfirm:
            SaveAndConfirm();
            break;
        case KeyCommand::NextTab:
            // The tab keys step one tab forward or back through StepTab.
            StepTab(view_, 1);
            break;
        case KeyCommand::PreviousTab:
            StepTab(view_, -1);
            break;
        // These keys need nothing from the model, because the view moves the focus itself.
        case KeyCommand::NextControl:
        case KeyCommand::PreviousControl:
            break;
    }
}

void WindowModel::InsertPlaceholder(std::string_view name) {
    // A name such as 本篇标题 goes in as #本篇标题# at the kept caret or over the kept selection of the
    // current tab's box.
    view_.InsertIntoTemplate(view_.CurrentTab(), "#" + std::string(name) + "#");
}

void WindowModel::ShowHelp() {
    dialogs_.ShowMessage(HelpText());
}

void WindowModel::SaveAndConfirm() {
    const std::vector<settings::SaveFailure> failures = SaveSettings();
    // The confirmation is shown only when no file failed; otherwise the failures are named
    // instead.
    dialogs_.ShowMessage(failures.empty() ? Utf8(u8"保存完毕！") : SaveFailureText(failures));
}

std::vector<settings::SaveFailure> WindowModel::SaveSettings() {
    return settings_.Save(view_);
}

// A failure that loses none of the user's changes (a key the file lacked, no settings folder with
// nothing changed) lets the window close.
bool WindowModel::CloseRequested() {
    // A close during a run is held back. The flag makes the run's host answer Cancel instead of
    // asking about the report, and Import closes the window once the command returns.
    if (imports_.RunActive()) {
        closePending_ = true;
        imports_.RequestStop();
        return false;
    }
    const std::vector<settings::SaveFailure> failures = SaveSettings();
    // Even when writing failed, the window closes if nothing the user changed is still unsaved.
    if (failures.empty() || !settings_.Unsaved(view_)) {
        return true;
    }
    // Only the answer No lets the window close; Yes or Cancel keeps it open.
    return dialogs_.AskYesNoCancel(CloseQuestion(failures)) == engine::ReportAnswer::No;
}

// The import command that was running has returned: a close asked for meanwhile goes ahead.
void WindowModel::Import(Command command) {
    if (command == Command::ImportFiles) {
        imports_.ImportFiles();
    } else {
        imports_.ImportFolder();
    }
    // The flag is cleared first so that a later run asks its report again. Close then goes back
    // through CloseRequested, which now finds no run and saves.
    if (closePending_ && !imports_.RunActive()) {
        closePending_ = false;
        view_.Close();
    }
}

void WindowModel::RunGeneration(const engine::ArticleList& list) {
    ViewOptions options(view_, templates_, settings_.Unshown());
    // The host holds references to the stop flag and to closePending_, so a close asked for while
    // the run is handing over events reaches its AskReport.
    WindowRunHost host(view_, dialogs_, clock_, objects_.stopRequested, closePending_);
    engine::RunContext context{.options = options,
                               .host = host,
                               .regex = *objects_.regex,
                               .files = *objects_.files,
                               .clock = clock_};
    engine::RunGeneration(list, context);
}

}  // namespace tessivane::window
