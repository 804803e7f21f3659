// The two commands that start a run: files picked in the open-file dialog, or a folder's files.
#include "window/ImportCommands.h"

#include <utility>

#include "engine/FolderListing.h"
#include "window/ControlTable.h"
#include "window/EventHandOver.h"
#include "window/ImportTexts.h"
#include "window/Utf8.h"

namespace tessivane::window {
namespace {

ImportButton Other(ImportButton button) {
    return button == ImportButton::Files ? ImportButton::Folder : ImportButton::Files;
}

}  // namespace

std::string_view CaptionOf(ImportButton button, ImportState state) {
    switch (state) {
        case ImportState::Idle:
            return TextOf(
                CommandButton(button == ImportButton::Files ? Command::ImportFiles : Command::ImportFolder));
        case ImportState::Running:
            return Chars(kStartingCaption);
        case ImportState::Stopping:
            return Chars(kStoppingCaption);
    }
    return {};
}

ImportCommands::ImportCommands(WindowView& view, Dialogs& dialogs, Clock& clock, platform::FileSystem& files,
                               bool& stopRequested, Run run, Refusal refusal)
    : view_(view),
      dialogs_(dialogs),
      clock_(clock),
      files_(files),
      stopRequested_(stopRequested),
      run_(std::move(run)),
      refusal_(std::move(refusal)) {}

void ImportCommands::ImportFiles() {
    if (Ignored(ImportButton::Files)) {
        return;
    }
    if (State(ImportButton::Files) != ImportState::Idle) {
        Stop(ImportButton::Files);
        return;
    }
    if (Refused()) {
        return;
    }
    // Busy while the dialog is open: the other button cannot start a run meanwhile.
    Begin(ImportButton::Files);
    run_(dialogs_.OpenFiles(Chars(kFilesTitle), kFileTypes, fileType_));
    End(ImportButton::Files);
}

void ImportCommands::ImportFolder() {
    if (Ignored(ImportButton::Folder)) {
        return;
    }
    if (State(ImportButton::Folder) != ImportState::Idle) {
        Stop(ImportButton::Folder);
        return;
    }
    if (Refused()) {
        return;
    }
    preparing_ = true;
    const std::filesystem::path folder = dialogs_.ChooseFolder(Chars(kFolderTitle), lastFolder_);
    std::optional<engine::ArticleList> list;
    if (!folder.empty()) {
        lastFolder_ = folder;
        if (!preparingCancelled_) {
            list = ListFolder(folder);
        }
    }
    preparing_ = false;
    if (std::exchange(preparingCancelled_, false) || !list) {
        return;
    }
    Begin(ImportButton::Folder);
    run_(*list);
    End(ImportButton::Folder);
}

// The listing hands events over with both buttons idle; a stop request meanwhile (the window
// closing) drops the run.
std::optional<engine::ArticleList> ImportCommands::ListFolder(const std::filesystem::path& folder) {
    EventHandOver handOver(view_, clock_);
    const std::string filter = view_.EditText(settings::OptionId::folderFilter);
    return engine::ListFolderFiles(
        folder, filter, [&handOver] { handOver(); }, files_);
}

// While a folder is chosen or listed both buttons wait, so that a second press opens no second
// browser; a press of the button disabled during the other's run (which a toolkit does not
// deliver) never starts a second run.
bool ImportCommands::Ignored(ImportButton button) const {
    return preparing_ || State(Other(button)) != ImportState::Idle;
}

void ImportCommands::Begin(ImportButton button) {
    SetState(button, ImportState::Running);
    stopRequested_ = false;
    view_.EnableImport(Other(button), false);
}

void ImportCommands::End(ImportButton button) {
    view_.EnableImport(Other(button), true);
    SetState(button, ImportState::Idle);
}

void ImportCommands::RequestStop() {
    preparingCancelled_ = preparing_;
    for (const ImportButton button : {ImportButton::Files, ImportButton::Folder}) {
        if (State(button) != ImportState::Idle) {
            Stop(button);
        }
    }
}

bool ImportCommands::RunActive() const {
    return preparing_ || State(ImportButton::Files) != ImportState::Idle ||
           State(ImportButton::Folder) != ImportState::Idle;
}

bool ImportCommands::Refused() {
    const std::optional<std::string> why = refusal_();
    if (why) {
        dialogs_.ShowMessage(*why);
    }
    return why.has_value();
}

void ImportCommands::Stop(ImportButton busy) {
    stopRequested_ = true;
    SetState(busy, ImportState::Stopping);
}

void ImportCommands::SetState(ImportButton button, ImportState state) {
    states_.at(Index(button)) = state;
    view_.SetImportCaption(button, CaptionOf(button, state));
}

}  // namespace tessivane::window
