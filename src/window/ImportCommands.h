// The two commands that start a run: files picked in the open-file dialog, or a folder's files.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/RunGeneration.h"
#include "window/Clock.h"
#include "window/Dialogs.h"
#include "window/WindowView.h"

namespace tessivane::window {

/// An import button's state, which its caption shows: idle; preparing and running a run; asked
/// to stop it.
enum class ImportState { Idle, Running, Stopping };

/// The caption that shows the button's state, UTF-8: the button's own caption while it is idle.
std::string_view CaptionOf(ImportButton button, ImportState state);

/// A press of an idle button starts its command; a press of a busy button only asks the run to
/// stop. While one button's run is under way the other button is disabled, and while a folder is
/// chosen or listed neither button does anything. The open-file dialog opens on the type files were
/// last picked under, the folder browser at the folder chosen last.
class ImportCommands {
public:
    using Run = std::function<void(const engine::ArticleList&)>;
    /// Why a run must not start, shown in a message box before any dialog; none when it may.
    using Refusal = std::function<std::optional<std::string>()>;

    ImportCommands(WindowView& view, Dialogs& dialogs, Clock& clock, platform::FileSystem& files,
                   bool& stopRequested, Run run, Refusal refusal);

    void ImportFiles();
    void ImportFolder();

    /// What a second press does, on whichever button is busy; while a folder is chosen or listed
    /// it drops the run that would follow.
    void RequestStop();
    /// True while a folder is chosen or listed, or a run is under way.
    bool RunActive() const;
    ImportState State(ImportButton button) const { return states_.at(Index(button)); }

private:
    static std::size_t Index(ImportButton button) { return static_cast<std::size_t>(button); }
    bool Ignored(ImportButton button) const;
    void SetState(ImportButton button, ImportState state);
    void Stop(ImportButton busy);
    bool Refused();
    std::optional<engine::ArticleList> ListFolder(const std::filesystem::path& folder);
    void Begin(ImportButton button);
    void End(ImportButton button);

    WindowView& view_;
    Dialogs& dialogs_;
    Clock& clock_;
    platform::FileSystem& files_;
    bool& stopRequested_;
    Run run_;
    Refusal refusal_;
    std::array<ImportState, 2> states_{};
    bool preparing_ = false;  // a folder is chosen or listed, with both buttons idle
    bool preparingCancelled_ = false;
    // What the dialogs open on next: what the user chose last.
    std::size_t fileType_ = 0;
    std::filesystem::path lastFolder_;
};

}  // namespace tessivane::window
