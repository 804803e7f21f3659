// A run over source files in a temporary folder, with fixed options and a scripted host.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "EngineTestSupport.h"
#include "engine/RunGeneration.h"
#include "fakes/FakeClock.h"
#include "fakes/ScriptedHost.h"
#include "pattern/RegexObject.h"
#include "platform/LocalDisk.h"

namespace tessivane::engine::testing {

// Base fixture for runs: sources are written into temp_, a run wraps options_ in FixedOptions and
// calls RunGeneration with host_, regex_, *files_ and clock_, and tests read pages back from
// Out().
class RunFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The regex object is created before any run or check is given it.
        regex_.CreateComponent();
        // Defaults for every run here; subclasses change options_ after calling this SetUp.
        options_.titleSource = TitleSource::FileName;
        options_.cutBetween = false;
    }

    // Writes the bytes under `name` in temp_ and returns the file's path, ready to be put into an
    // ArticleList.
    std::filesystem::path Source(std::string_view name, std::string_view bytes = "") {
        return temp_.Write(name, bytes);
    }
    /// Sources named "<stem><i>.txt" for i from 1, with empty bodies.
    ArticleList Sources(int count, const std::string& stem = "a") {
        ArticleList list;
        for (int i = 1; i <= count; ++i) {
            list.push_back(Source(stem + std::to_string(i) + ".txt"));
        }
        return list;
    }

    RunResult Run(const ArticleList& list, std::optional<std::uint64_t> seed = 1,
                  std::optional<std::filesystem::path> outputFolder = std::nullopt) {
        // Wraps options_ in a FixedOptions for this one run; the overload below takes any
        // OptionsSource, such as a recording one.
        FixedOptions fixed(options_);
        return Run(list, fixed, seed, std::move(outputFolder));
    }
    RunResult Run(const ArticleList& list, OptionsSource& options, std::optional<std::uint64_t> seed = 1,
                  std::optional<std::filesystem::path> outputFolder = std::nullopt) {
        // files is read through files_, so a subclass that repoints files_ in SetUp changes the
        // disk of every run.
        RunContext context{.options = options,
                           .host = host_,
                           .regex = regex_,
                           .files = *files_,
                           .clock = clock_,
                           .seed = seed,
                           .outputFolder = std::move(outputFolder)};
        return RunGeneration(list, context);
    }

    // Page and PageExists look here; tests that pass no output folder expect their pages in this
    // folder.
    std::filesystem::path Out() const { return temp_ / "模板生成目录"; }
    /// A written page by its UTF-8 name.
    std::string Page(std::string_view name) const { return ReadBytes(Out() / tessivane::testing::P(name)); }
    bool PageExists(std::string_view name) const {
        return std::filesystem::exists(Out() / tessivane::testing::P(name));
    }

    GenerationOptions options_;
    platform::LocalDisk disk_;
    // Points at the local disk unless a subclass repoints it.
    platform::FileSystem* files_ = &disk_;
    fakes::ScriptedHost host_;
    fakes::FakeClock clock_;  // stands still: every report says 0 ms
    pattern::RegexObject regex_;
    TempFolder temp_;
};

}  // namespace tessivane::engine::testing
