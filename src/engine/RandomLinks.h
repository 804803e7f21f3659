// The random cross-links of a page: how many draws a template needs, the draws, and the slots.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ArticleReader.h"
#include "engine/KeptLinkPicker.h"
#include "engine/NoRepeatPicker.h"
#include "text/TextOperations.h"

namespace tessivane::engine {

/// Titles and links of the articles drawn for one page, in draw order.
struct RandomPicks {
    text::TextList titles;
    text::TextList links;
};

/// Draws per page: the larger count of random link slots and random title slots.
int CountRandomDraws(std::string_view templateText, const text::EventPump& pump = {});

/// Draws `draws` article numbers from 1..count from the bag.
std::vector<int> DrawFromBag(int draws, int count, NoRepeatPicker& picker);

/// The page's `draws` article numbers (from 1) from the kept links: each slot's pick depends on
/// the page and the set of articles alone (page from 1).
std::vector<int> PickKept(int draws, int page, const KeptLinkPicker& picker);

/// Tells the numbers to `drawn`, then reads each article drawn through readArticle, handing
/// events over twice after each.
RandomPicks ReadDrawnArticles(const std::vector<int>& numbers,
                              const std::function<ArticleInfo(int)>& readArticle,
                              const text::EventPump& pump = {},
                              const std::function<void(const std::vector<int>&)>& drawn = {});

/// Fills the k-th title slot and the k-th link slot of the page with pick k, so both show the same
/// article; slots beyond the picks stay as they are, and text put in is not searched again. One
/// pass over the page, handing events over once per pick.
void FillRandomSlots(std::string& page, const RandomPicks& picks, const text::EventPump& pump = {});

}  // namespace tessivane::engine
