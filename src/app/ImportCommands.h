// The two commands that start a run: files picked in the open-file dialog, or a folder's files.
#pragma once

#include <functional>
#include <optional>

#include "app/Dialogs.h"
#include "app/OptionControls.h"
#include "engine/RunGeneration.h"

namespace tessivane::app {

/// The import buttons' captions are the commands' state: a button is idle exactly when it
/// shows its idle caption, and a press of a busy button only asks the run to stop.
class ImportCommands {
public:
    using Run = std::function<void(const engine::ArticleList&)>;
    /// Why a run must not start, shown in a message box before any dialog; none when it may.
    using Refusal = std::function<std::optional<QString>()>;

    ImportCommands(const OptionControls& controls, Dialogs& dialogs, platform::FileSystem& files,
                   bool& stopRequested, Run run, Refusal refusal)
        : c_(controls),
          dialogs_(dialogs),
          files_(files),
          stopRequested_(stopRequested),
          run_(std::move(run)),
          refusal_(std::move(refusal)) {}

    void ImportFiles();
    void ImportFolder();

    /// What a second press does, on whichever button is busy; during a folder's listing it
    /// drops the run that would follow.
    void RequestStop();
    /// True while a folder is listed or a run is under way.
    bool RunActive() const;

private:
    void Stop(QPushButton* busyButton);
    bool Refused();

    const OptionControls& c_;
    Dialogs& dialogs_;
    platform::FileSystem& files_;
    bool& stopRequested_;
    Run run_;
    Refusal refusal_;
    bool listing_ = false;
    bool listingCancelled_ = false;
};

}  // namespace tessivane::app
