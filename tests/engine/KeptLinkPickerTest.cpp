// Random links that stay put: picks that follow the articles' keys, spread like independent
// draws, and move on few pages when a few articles come or go.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/KeptLinkPicker.h"

namespace tessivane::engine {
namespace {

constexpr int kPairs = 5;  // the window's first template has five random link pairs

std::vector<std::string> Keys(int count, const std::string& prefix = "a") {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) {
        keys.push_back(prefix + std::to_string(100000 + i) + ".txt");
    }
    return keys;
}

// Each page's picks, as the keys of the articles picked, by the page's key.
std::map<std::string, std::vector<std::string>> PicksByKey(const std::vector<std::string>& keys,
                                                           std::uint64_t seed, int slots = kPairs) {
    const std::vector<std::string_view> views(keys.begin(), keys.end());
    const KeptLinkPicker picker(seed, views);
    std::map<std::string, std::vector<std::string>> picks;
    for (std::size_t page = 0; page < keys.size(); ++page) {
        std::vector<std::size_t> taken;
        for (int slot = 0; slot < slots; ++slot) {
            taken.push_back(picker.Pick(page, slot, taken));
            picks[keys[page]].push_back(keys[taken.back()]);
        }
    }
    return picks;
}

// Pages of `before` whose picks differ in `after`; a page gone from the site counts as none.
int ChangedPages(const std::map<std::string, std::vector<std::string>>& before,
                 const std::map<std::string, std::vector<std::string>>& after) {
    int changed = 0;
    for (const auto& [page, picks] : after) {
        const auto was = before.find(page);
        changed += was != before.end() && was->second != picks ? 1 : 0;
    }
    return changed;
}

// The format of every kept site: a change here reshuffles every page of every such site.
TEST(KeptLinkPickerTest, TheHashIsTheSameInEveryVersion) {
    EXPECT_EQ(StableHash("", 0), 0xF52A15E9A9B5E89BU);
    EXPECT_EQ(StableHash("春日.txt", 7), 0xD8A712385EE03F51U);
    EXPECT_NE(StableHash("a.txt", 1), StableHash("a.txt", 2));
}

TEST(KeptLinkPickerTest, PicksFollowTheKeysNotTheirPlaces) {
    std::vector<std::string> keys = Keys(500);
    const auto inOrder = PicksByKey(keys, 42);
    std::shuffle(keys.begin(), keys.end(), std::mt19937_64(3));
    EXPECT_EQ(PicksByKey(keys, 42), inOrder);
    EXPECT_GT(ChangedPages(inOrder, PicksByKey(keys, 43)), 450);
}

TEST(KeptLinkPickerTest, APageNeverLinksItselfNorRepeatsWhileOthersAreLeft) {
    struct Case {
        int articles;
        int slots;
    };
    for (const Case c : {Case{1, 3}, Case{2, 3}, Case{3, 2}, Case{6, 5}, Case{200, 40}}) {
        SCOPED_TRACE(std::to_string(c.articles) + " articles, " + std::to_string(c.slots) + " slots");
        const std::vector<std::string> keys = Keys(c.articles);
        for (const auto& [page, picks] : PicksByKey(keys, 9, c.slots)) {
            const int others = c.articles - 1;
            for (int slot = 0; slot < c.slots; ++slot) {
                const std::string& pick = picks[static_cast<std::size_t>(slot)];
                if (others == 0) {
                    EXPECT_EQ(pick, page);  // the only article
                    continue;
                }
                EXPECT_NE(pick, page);
                const auto before = picks.begin() + slot;
                if (slot < others) {
                    EXPECT_EQ(std::find(picks.begin(), before, pick), before) << pick << " twice";
                }
            }
        }
    }
}

// At 10,000 articles with five pairs a page, in-links spread as independent draws would (about
// 0.7 % of the articles without one, the busiest at 3 times the mean).
TEST(KeptLinkPickerTest, InLinksSpreadEvenly) {
    const std::vector<std::string> keys = Keys(10000);
    for (const std::uint64_t seed : {1U, 2U, 3U}) {
        SCOPED_TRACE(seed);
        std::map<std::string, int> inLinks;
        for (const std::string& key : keys) {
            inLinks[key] = 0;
        }
        for (const auto& [page, picks] : PicksByKey(keys, seed)) {
            for (const std::string& pick : picks) {
                ++inLinks[pick];
            }
        }
        int none = 0;
        int most = 0;
        for (const auto& [key, count] : inLinks) {
            none += count == 0 ? 1 : 0;
            most = std::max(most, count);
        }
        EXPECT_LE(none, 100);         // 1 %
        EXPECT_LE(most, 4 * kPairs);  // 4 times the mean
    }
}

// Ten articles more or less change the picks of about their share of the pages: well under 1 %.
TEST(KeptLinkPickerTest, AFewArticlesMoreOrLessMoveFewPicks) {
    const std::vector<std::string> keys = Keys(10000);
    const auto before = PicksByKey(keys, 5);
    std::vector<std::string> atTheEnd = keys;
    std::vector<std::string> inBetween = keys;
    for (int i = 0; i < 10; ++i) {
        atTheEnd.push_back("z" + std::to_string(i) + ".txt");
        inBetween.push_back("a" + std::to_string(100000 + 997 * i) + "b.txt");
    }
    std::vector<std::string> fewer = keys;
    for (int i = 0; i < 10; ++i) {
        fewer.erase(fewer.begin() + 900 * i + 17);
    }
    EXPECT_LE(ChangedPages(before, PicksByKey(atTheEnd, 5)), 100);
    EXPECT_LE(ChangedPages(before, PicksByKey(inBetween, 5)), 100);
    EXPECT_LE(ChangedPages(before, PicksByKey(fewer, 5)), 100);
}

}  // namespace
}  // namespace tessivane::engine
