// A run host for tests: records what the run shows and answers the report from a queue.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/RunHost.h"
#include "engine/RunReport.h"

namespace tessivane::fakes {

class ScriptedHost : public engine::RunHost {
public:
    void HandlePendingEvents() override {
        ++events;
        if (onEveryEvent) {
            onEveryEvent();
        }
        const auto action = atEvent.find(events);
        if (action != atEvent.end()) {
            action->second();
        }
    }
    void ShowProgress(int done, int count, const std::string& progressTitle) override {
        titles.push_back(progressTitle);
        articlesDone.emplace_back(done, count);
        eventsAtArticleDone.push_back(events);
    }
    void EndProgress() override { titles.emplace_back(kProgressEnded); }
    engine::ReportAnswer AskReport(const engine::ReportParts& report) override {
        reports.push_back(engine::ReportMessage(report));
        titlesAtReport = titles.size();
        if (answers.empty()) {
            return engine::ReportAnswer::Cancel;
        }
        const engine::ReportAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void OpenFolder(const std::filesystem::path& folder) override { openedFolders.push_back(folder); }
    void CopyToClipboard(const std::string& text) override { clipboard.push_back(text); }
    bool StopRequested() override { return stopRequested; }

    /// What `titles` holds where the run said its progress is over.
    static constexpr const char* kProgressEnded = "(progress ended)";

    int events = 0;                                // HandlePendingEvents calls so far
    std::map<int, std::function<void()>> atEvent;  // run at the k-th call (from 1)
    std::function<void()> onEveryEvent;            // run at every call, before atEvent
    std::vector<std::string> titles;               // each progress title, and kProgressEnded
    std::size_t titlesAtReport = 0;                // how many there were when the report was asked
    std::vector<std::pair<int, int>> articlesDone;
    std::vector<int> eventsAtArticleDone;      // `events` when each article was reported done
    std::vector<std::string> reports;          // each report as the window words it
    std::deque<engine::ReportAnswer> answers;  // Cancel once empty
    std::vector<std::filesystem::path> openedFolders;
    std::vector<std::string> clipboard;
    bool stopRequested = false;
};

}  // namespace tessivane::fakes
