// Runs one layout of sources twice, with one switch of the run off and then on, and compares all
// that a user or the window could tell apart: files, result, report, option reads, titles, events.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/RunGeneration.h"
#include "fakes/FakeClock.h"
#include "fakes/RecordingOptions.h"
#include "fakes/ScriptedHost.h"
#include "pattern/RegexObject.h"
#include "platform/LocalDisk.h"

namespace tessivane::engine::testing {

struct RunTrace {
    std::map<std::string, std::string> files;  // path under the root -> bytes, "<folder>" for a folder
    int pagesWritten = 0;
    int indexPagesWritten = 0;
    std::vector<PageFailure> articlePageFailures;
    std::vector<PageFailure> indexPageFailures;
    std::vector<std::string> reports;
    std::vector<std::string> optionReads;
    std::vector<std::string> windowTitles;
    std::vector<int> eventsAtArticleDone;
    int events = 0;
};

/// The sources (and anything else) made under the root, and the output folder.
struct Layout {
    ArticleList list;
    std::filesystem::path output;
};
using MakeLayout = std::function<Layout(const std::filesystem::path& root)>;
/// An option change made by the window at the k-th event hand-over.
using Script = std::map<int, std::function<void(GenerationOptions&)>>;

class SameRunFixture : public ::testing::Test {
protected:
    /// Turns the switch under test off or on in the run's context.
    using Flip = std::function<void(RunContext& context, bool on)>;

    explicit SameRunFixture(Flip flip) : flip_(std::move(flip)) {}

    /// Files "<stem><i>.txt" for i from 1 in the folder, each "<title>t<i></title>" and a body.
    static ArticleList Sources(const std::filesystem::path& folder, int count,
                               const std::string& stem = "art") {
        std::filesystem::create_directories(folder);
        ArticleList list;
        for (int i = 1; i <= count; ++i) {
            const std::string n = std::to_string(i);
            list.push_back(folder / P(stem + n + ".txt"));
            WriteBytes(list.back(), "<title>t" + n + "</title>\r\nbody " + n);
        }
        return list;
    }

    /// Both runs in one folder, which the report names, emptied between them; the first run's trace.
    RunTrace ExpectSameEitherWay(const MakeLayout& make, const Script& script = {}) {
        TempFolder root;
        const RunTrace off = Trace(false, root.path(), make, script);
        for (const auto& entry : std::filesystem::directory_iterator(root.path())) {
            std::filesystem::remove_all(entry.path());
        }
        const RunTrace on = Trace(true, root.path(), make, script);
        EXPECT_EQ(on.files, off.files);
        EXPECT_EQ(on.pagesWritten, off.pagesWritten);
        EXPECT_EQ(on.indexPagesWritten, off.indexPagesWritten);
        EXPECT_EQ(on.articlePageFailures, off.articlePageFailures);
        EXPECT_EQ(on.indexPageFailures, off.indexPageFailures);
        EXPECT_EQ(on.reports, off.reports);
        EXPECT_EQ(on.optionReads, off.optionReads);
        EXPECT_EQ(on.windowTitles, off.windowTitles);
        EXPECT_EQ(on.eventsAtArticleDone, off.eventsAtArticleDone);
        EXPECT_EQ(on.events, off.events);
        return off;
    }

    GenerationOptions options_;
    std::uint64_t seed_ = 3;

private:
    RunTrace Trace(bool on, const std::filesystem::path& root, const MakeLayout& make, const Script& script) {
        const Layout layout = make(root);
        GenerationOptions options = options_;
        fakes::RecordingOptions recording(options);
        fakes::ScriptedHost host;
        for (const auto& [event, change] : script) {
            host.atEvent[event] = [&options, change = change] { change(options); };
        }
        pattern::RegexObject regex;
        regex.CreateComponent();
        platform::LocalDisk disk;
        fakes::FakeClock clock;  // stands still, so that both reports say the same time
        RunContext context{.options = recording,
                           .host = host,
                           .regex = regex,
                           .files = disk,
                           .clock = clock,
                           .seed = seed_,
                           .outputFolder = layout.output};
        flip_(context, on);
        const RunResult result = RunGeneration(layout.list, context);
        RunTrace trace{.files = {},
                       .pagesWritten = result.pagesWritten,
                       .indexPagesWritten = result.indexPagesWritten,
                       .articlePageFailures = result.articlePageFailures,
                       .indexPageFailures = result.indexPageFailures,
                       .reports = host.reports,
                       .optionReads = recording.reads,
                       .windowTitles = host.titles,
                       .eventsAtArticleDone = host.eventsAtArticleDone,
                       .events = host.events};
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const std::string name =
                tessivane::testing::SlashedUtf8(std::filesystem::relative(entry.path(), root));
            trace.files[name] = entry.is_directory() ? "<folder>" : ReadBytes(entry.path());
        }
        return trace;
    }

    Flip flip_;
};

}  // namespace tessivane::engine::testing
