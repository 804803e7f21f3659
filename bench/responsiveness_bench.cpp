// The longest stretch a 10,000-article run goes without handing pending events to the window.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/RunGeneration.h"
#include "fakes/SilentHost.h"
#include "pattern/RegexObject.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/LocalDisk.h"
#include "settings/DefaultTemplates.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The corpus size, also used for the pages-per-second counter.
constexpr int kArticles = 10000;

// A window stand-in that notes the largest gap between two hand-overs.
class GapHost final : public tessivane::fakes::SilentHost {
public:
    // The first call only records its time; each later call compares now with the previous call,
    // so maxGap_ is the longest interval between consecutive hand-overs, and stays zero if fewer
    // than two calls happen.
    void HandlePendingEvents() override {
        const Clock::time_point now = Clock::now();
        if (calls_ > 0) {
            maxGap_ = std::max(maxGap_, now - last_);
        }
        last_ = now;
        ++calls_;
    }
    // The longest gap in milliseconds as a double, e.g. a gap of 12,500 microseconds reads 12.5.
    double MaxGapMs() const { return std::chrono::duration<double, std::milli>(maxGap_).count(); }
    std::int64_t Calls() const { return calls_; }

private:
    Clock::time_point last_;
    Clock::duration maxGap_{};
    std::int64_t calls_ = 0;
};

// Articles of 6 to 10 KB of GB2312 text with a <title>, written once per process.
const tessivane::engine::ArticleList& Corpus() {
    // The folder name carries the process id, so bench processes running at once do not share a
    // corpus; RemoveCorpus builds the same name to delete it.
    static const fs::path folder =
        fs::temp_directory_path() / ("tessivane-responsiveness-" + std::to_string(::getpid()));
    // A function-local static built by a lambda, so the 10,000 files are written on the first call
    // only and every benchmark arg reuses them.
    static const tessivane::engine::ArticleList list = [] {
        fs::create_directories(folder);
        // The fixed seed 3 gives the same sizes and bytes on every run of the bench.
        std::mt19937 random(3);
        tessivane::engine::ArticleList paths;
        for (int i = 1; i <= kArticles; ++i) {
            std::string text = "<html><head><title>" + tessivane::platform::Utf8ToGbk("文章_");
            text.append(std::to_string(i)).append("</title></head><body>");
            // The target is 6,144 plus 0 to 4,095 bytes; text grows in two-byte pairs until it
            // reaches the target, so it can overshoot by one byte.
            const std::size_t size = 6 * 1024 + random() % (4 * 1024);
            while (text.size() < size) {
                // Each pair is a first byte from 0xB0 upward and a second byte from 0xA1 upward,
                // so the body is made of two-byte characters only.
                text += static_cast<char>(0xB0 + random() % 40);
                text += static_cast<char>(0xA1 + random() % 94);
            }
            text += "</body></html>";
            // Names run from a100001 to a110000, all with six digits, so their string order is
            // their article order.
            paths.push_back(folder / std::string("a").append(std::to_string(100000 + i)).append(".htm"));
            std::ofstream(paths.back(), std::ios::binary) << text;
        }
        return paths;
    }();
    return list;
}

// Called from main after the benchmarks; removes the corpus together with the site folder inside
// it, and errors are ignored.
void RemoveCorpus() {
    std::error_code ignored;
    fs::remove_all(fs::temp_directory_path() / ("tessivane-responsiveness-" + std::to_string(::getpid())),
                   ignored);
}

// Arg: 1 with the article cache, 0 without.
void BM_RunGapBetweenEventHandOvers(benchmark::State& state) {
    const tessivane::engine::ArticleList& list = Corpus();
    tessivane::engine::GenerationOptions options;
    options.templates[0] = tessivane::settings::DefaultTemplate1();  // five random link pairs
    options.writeIndex = true;
    tessivane::engine::FixedOptions source(options);
    // The site goes into the corpus folder and is removed after each iteration with timing paused,
    // so every run writes into an empty folder.
    const fs::path output = list.front().parent_path() / "site";
    double maxGapMs = 0;
    std::int64_t calls = 0;
    for (auto _ : state) {
        GapHost host;
        tessivane::platform::LocalDisk disk;
        tessivane::platform::SteadyClock clock;
        tessivane::pattern::RegexObject regex;
        regex.CreateComponent();
        tessivane::engine::RunContext context{.options = source,
                                              .host = host,
                                              .regex = regex,
                                              .files = disk,
                                              .clock = clock,
                                              .seed = 1,
                                              .outputFolder = output};
        // Arg 1 turns the article cache on, arg 0 turns it off.
        context.cacheArticles = state.range(0) != 0;
        tessivane::engine::RunGeneration(list, context);
        // maxGapMs keeps the worst gap over all three iterations, while calls keeps only the last
        // iteration's count.
        maxGapMs = std::max(maxGapMs, host.MaxGapMs());
        calls = host.Calls();
        state.PauseTiming();
        fs::remove_all(output);
        state.ResumeTiming();
    }
    state.counters["max_gap_ms"] = maxGapMs;
    state.counters["hand_overs"] = static_cast<double>(calls);
    state.counters["pages_per_s"] =
        benchmark::Counter(static_cast<double>(kArticles) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RunGapBetweenEventHandOvers)
    ->Arg(1)
    ->Arg(0)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

// An explicit main lets RemoveCorpus run once every benchmark has finished; Initialize must
// precede RunSpecifiedBenchmarks.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    RemoveCorpus();
    return 0;
}
