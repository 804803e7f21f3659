// Random links that stay put: what a pick costs, how evenly in-links spread, and how many pages
// change their picks when ten articles come or go.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/KeptLinkPicker.h"

namespace {

using tessivane::engine::KeptLinkPicker;
constexpr int kPairs = 5;

std::vector<std::string> Keys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) {
        keys.push_back("a" + std::to_string(10000000 + i) + ".txt");
    }
    return keys;
}

// Each page's picks, by the key of the article picked.
std::vector<std::vector<std::string_view>> Picks(const std::vector<std::string>& keys, std::uint64_t seed) {
    const std::vector<std::string_view> views(keys.begin(), keys.end());
    const KeptLinkPicker picker(seed, views);
    std::vector<std::vector<std::string_view>> picks(keys.size());
    for (std::size_t page = 0; page < keys.size(); ++page) {
        std::vector<std::size_t> taken;
        for (int slot = 0; slot < kPairs; ++slot) {
            taken.push_back(picker.Pick(page, slot, taken));
            picks[page].push_back(views[taken.back()]);
        }
    }
    return picks;
}

// Arg: articles. Counters: the share of articles without a random in-link, the busiest article's
// in-links over the mean, and the share of the old pages whose picks change when ten articles are
// added among them, or ten removed.
void BM_KeptLinks(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const std::vector<std::string> keys = Keys(count);
    std::vector<std::vector<std::string_view>> picks;
    for (auto _ : state) {
        picks = Picks(keys, 1);
    }
    std::vector<int> inLinks(keys.size());
    for (const auto& page : picks) {
        for (const std::string_view pick : page) {
            ++inLinks[static_cast<std::size_t>(std::stoi(std::string(pick.substr(1, 8)))) - 10000000];
        }
    }
    const auto none = std::count(inLinks.begin(), inLinks.end(), 0);
    state.counters["none_pct"] = 100.0 * static_cast<double>(none) / count;
    state.counters["most_per_mean"] = *std::max_element(inLinks.begin(), inLinks.end()) / double{kPairs};
    std::vector<std::string> grown = keys;
    std::vector<std::string> shrunk = keys;
    for (int i = 0; i < 10; ++i) {
        grown.push_back("a" + std::to_string(10000000 + (count / 10) * i) + "b.txt");
        shrunk.erase(shrunk.begin() + (count / 10) * i);
    }
    const auto changed = [&](const std::vector<std::string>& other) {
        const auto after = Picks(other, 1);
        std::map<std::string_view, std::size_t> place;
        for (std::size_t j = 0; j < other.size(); ++j) {
            place[other[j]] = j;
        }
        std::size_t moved = 0;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const auto found = place.find(keys[i]);
            moved += found != place.end() && after[found->second] != picks[i] ? 1 : 0;
        }
        return 100.0 * static_cast<double>(moved) / count;
    };
    state.counters["grown_changed_pct"] = changed(grown);
    state.counters["shrunk_changed_pct"] = changed(shrunk);
    state.counters["picks_per_s"] =
        benchmark::Counter(static_cast<double>(count) * kPairs * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_KeptLinks)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
