// The random cross-links of a page: how many draws a template needs, the draws, and the slots.
#include "engine/RandomLinks.h"

#include <algorithm>
#include <vector>

#include "engine/Placeholders.h"
#include "text/TextPrimitives.h"

namespace tessivane::engine {
namespace {

// An empty pump is skipped, so callers may pass none.
void Pump(const text::EventPump& pump) {
    if (pump) {
        pump();
    }
}

// A placeholder's place in the page, in bytes.
struct Slot {
    std::size_t start;
    std::size_t end;
};

// Slots are half-open byte ranges: two that only touch, one ending where the next starts, do not
// overlap.
bool Overlaps(const Slot& slot, const std::vector<Slot>& taken) {
    return std::any_of(taken.begin(), taken.end(), [&slot](const Slot& other) {
        return slot.start < other.end && other.start < slot.end;
    });
}

// The first `most` occurrences of the placeholder, matching case, that overlap no taken slot.
std::vector<Slot> FindSlots(std::string_view page, std::string_view placeholder, std::size_t most,
                            const std::vector<Slot>& taken) {
    std::vector<Slot> slots;
    // FindForward takes and returns 1-based positions, 0 for none: a placeholder at byte 0 gives
    // at 1 and the slot {0, size}.
    for (text::Pos at = text::FindForward(page, placeholder, 1, false); at > 0 && slots.size() < most;) {
        const Slot slot{static_cast<std::size_t>(at) - 1,
                        static_cast<std::size_t>(at) - 1 + placeholder.size()};
        if (!Overlaps(slot, taken)) {
            slots.push_back(slot);
            // After a slot is taken, the search goes on just past its end, so the slots found
            // never overlap each other.
            at = text::FindForward(page, placeholder, static_cast<text::Pos>(slot.end) + 1, false);
        } else {
            // An overlapping occurrence is passed by one byte only (start + 2 is the 0-based start
            // + 1), so an occurrence that begins inside it can still be found.
            at = text::FindForward(page, placeholder, static_cast<text::Pos>(slot.start) + 2, false);
        }
    }
    return slots;
}

// The page with title slot k and link slot k replaced by entry k of their lists.
std::string FillSlots(std::string_view page, const std::vector<Slot>& titles,
                      const text::TextList& titleTexts, const std::vector<Slot>& links,
                      const text::TextList& linkTexts) {
    std::string filled;
    filled.reserve(page.size());
    std::size_t copied = 0;
    std::size_t t = 0;
    std::size_t l = 0;
    while (t < titles.size() || l < links.size()) {
        // Both lists are sorted by start and no link slot overlaps a title slot, so merging by
        // start keeps copied at or before each slot's start.
        const bool title = l == links.size() || (t < titles.size() && titles[t].start < links[l].start);
        const Slot& slot = title ? titles[t] : links[l];
        filled.append(page.substr(copied, slot.start - copied));
        filled.append(title ? titleTexts[t++] : linkTexts[l++]);
        copied = slot.end;
    }
    filled.append(page.substr(copied));
    return filled;
}

}  // namespace

int CountRandomDraws(std::string_view templateText, const text::EventPump& pump) {
    const text::Pos links = text::CountOccurrences(templateText, kRandomLink, true, pump);
    const text::Pos titles = text::CountOccurrences(templateText, kRandomTitle, true, pump);
    // Every slot of the more common kind needs a draw: 3 link slots and 2 title slots give 3
    // draws.
    return static_cast<int>(std::max(links, titles));
}

std::vector<int> DrawFromBag(int draws, int count, NoRepeatPicker& picker) {
    std::vector<int> numbers;
    numbers.reserve(static_cast<std::size_t>(std::max(draws, 0)));
    for (int i = 0; i < draws; ++i) {
        // A count below 1 makes an empty range, for which Draw gives 0.
        numbers.push_back(picker.Draw(1, count));
    }
    return numbers;
}

std::vector<int> PickKept(int draws, int page, const KeptLinkPicker& picker) {
    std::vector<std::size_t> taken;
    std::vector<int> numbers;
    for (int slot = 0; slot < draws; ++slot) {
        // The picker works with 0-based pages and articles; its result is turned back into a
        // number from 1. The earlier picks of this page go along in taken.
        taken.push_back(picker.Pick(static_cast<std::size_t>(page) - 1, slot, taken));
        numbers.push_back(static_cast<int>(taken.back()) + 1);
    }
    return numbers;
}

RandomPicks ReadDrawnArticles(const std::vector<int>& numbers,
                              const std::function<ArticleInfo(int)>& readArticle, const text::EventPump& pump,
                              const std::function<void(const std::vector<int>&)>& drawn) {
    if (drawn) {
        // The numbers are told before any article is read.
        drawn(numbers);
    }
    RandomPicks picks;
    for (const int number : numbers) {
        ArticleInfo article = readArticle(number);
        picks.titles.push_back(std::move(article.title));
        picks.links.push_back(std::move(article.fileName));
        Pump(pump);
        Pump(pump);
    }
    return picks;
}

void FillRandomSlots(std::string& page, const RandomPicks& picks, const text::EventPump& pump) {
    const std::size_t picked = picks.titles.size();
    if (picked > 0) {
        // Title slots are taken first, so a link slot that shares its "#" with one stays as it is.
        const std::vector<Slot> titles = FindSlots(page, kRandomTitle, picked, {});
        // At most one link slot per pick is found, so linkTexts is indexed below picked;
        // ReadDrawnArticles gives as many links as titles.
        const std::vector<Slot> links = FindSlots(page, kRandomLink, picked, titles);
        page = FillSlots(page, titles, picks.titles, links, picks.links);
    }
    // Events are handed over once per pick, even when the page has fewer slots than picks.
    for (std::size_t k = 0; k < picked; ++k) {
        Pump(pump);
    }
}

}  // namespace tessivane::engine
