// A run host that shows nothing and answers every report with Cancel, for runs nobody watches.
#pragma once

#include <filesystem>
#include <string>

#include "engine/RunHost.h"

namespace tessivane::fakes {

class SilentHost : public engine::RunHost {
public:
    void HandlePendingEvents() override {}
    void ShowProgress(int /*done*/, int /*count*/, const std::string& /*progressTitle*/) override {}
    void EndProgress() override {}
    engine::ReportAnswer AskReport(const engine::ReportParts& /*report*/) override {
        return engine::ReportAnswer::Cancel;
    }
    void OpenFolder(const std::filesystem::path& /*folder*/) override {}
    void CopyToClipboard(const std::string& /*text*/) override {}
    bool StopRequested() override { return false; }
};

}  // namespace tessivane::fakes
