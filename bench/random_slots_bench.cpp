// A run whose template holds thousands of random link slots: filling them must stay linear.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/RunGeneration.h"
#include "fakes/SilentHost.h"
#include "fakes/TempFolder.h"
#include "pattern/RegexObject.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/LocalDisk.h"

namespace {

namespace fs = std::filesystem;
using tessivane::engine::ArticleList;

// Args: articles, slots in the template.
void BM_RunWithManyRandomSlots(benchmark::State& state) {
    // Every article gets the same small title-and-body text, so the two args are the only things
    // that vary between runs.
    const auto articles = static_cast<int>(state.range(0));
    const auto slots = static_cast<int>(state.range(1));
    tessivane::testing::TempFolder folder;
    ArticleList list;
    for (int i = 1; i <= articles; ++i) {
        list.push_back(folder.Write("a" + std::to_string(i) + ".txt", "<title>t</title>body"));
    }
    tessivane::settings::GenerationOptions options;
    std::string templateText;
    // The template is one slot line, converted to GBK and repeated once per slot, so Args({1000,
    // 100000}) gives a template of 100,000 identical slot lines.
    for (int i = 0; i < slots; ++i) {
        templateText += tessivane::platform::Utf8ToGbk("<a href=\"#随机篇链接#\">x</a>\r\n");
    }
    options.templates[0] = templateText;
    // The options are wrapped once, outside the timed loop, so only the runs themselves are
    // measured.
    tessivane::engine::FixedOptions source(options);
    for (auto _ : state) {
        // Host, disk, clock and a freshly created regex component are built inside the loop, so
        // each iteration starts from new objects, and seed 1 is given to every run.
        tessivane::fakes::SilentHost host;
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
                                              .outputFolder = folder / "site"};
        tessivane::engine::RunGeneration(list, context);
    }
    // The rate counter divides articles times iterations by the real time that UseRealTime
    // selects, giving pages per second.
    state.counters["pages_per_s"] = benchmark::Counter(
        static_cast<double>(articles) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// The second pair multiplies both the articles and the slots by ten against the first.
BENCHMARK(BM_RunWithManyRandomSlots)
    ->Args({100, 10000})
    ->Args({1000, 100000})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
