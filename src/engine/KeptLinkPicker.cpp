// Random cross-links that stay put as a site grows: each page's picks depend only on a kept seed,
// the page's own key and the set of articles, not on the order of the draws.
#include "engine/KeptLinkPicker.h"

#include <algorithm>
#include <tuple>

namespace tessivane::engine {
namespace {

// splitmix64's finaliser: every bit of the input reaches every bit of the output.
std::uint64_t Mix(std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9U;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBU;
    return x ^ (x >> 31);
}

constexpr std::uint64_t kPlaceSalt = 0x243F6A8885A308D3U;
constexpr std::uint64_t kBucketSalt = 0x13198A2E03707344U;
constexpr std::uint64_t kSlotStep = 0x9E3779B97F4A7C15U;

}  // namespace

std::uint64_t StableHash(std::string_view bytes, std::uint64_t seed) {
    // FNV-1a over the bytes, then mixed: FNV alone leaves the last bytes in the low bits only.
    std::uint64_t hash = 0xCBF29CE484222325U ^ Mix(seed);
    for (const char c : bytes) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3U;
    }
    return Mix(hash);
}

KeptLinkPicker::KeptLinkPicker(std::uint64_t seed, std::span<const std::string_view> keys) {
    ring_.reserve(keys.size());
    pageHash_.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::uint64_t hash = StableHash(keys[i], seed);
        pageHash_.push_back(hash);
        ring_.push_back({Mix(hash ^ kPlaceSalt), hash, static_cast<std::uint32_t>(i)});
    }
    std::sort(ring_.begin(), ring_.end(), [](const Point& a, const Point& b) {
        return std::tie(a.place, a.hash, a.article) < std::tie(b.place, b.hash, b.article);
    });
    for (std::size_t p = 0; p < ring_.size(); ++p) {
        if ((Mix(ring_[p].hash ^ kBucketSalt) & (kBucketSpan - 1)) == 0) {
            openers_.push_back(p);
        }
    }
}

std::size_t KeptLinkPicker::Pick(std::size_t page, int slot, std::span<const std::size_t> taken) const {
    if (ring_.size() < 2) {
        return page;
    }
    const std::uint64_t slotHash = Mix(pageHash_[page] + kSlotStep * static_cast<std::uint64_t>(slot + 1));
    // The point at or before the slot's, on the ring.
    const auto after = std::upper_bound(ring_.begin(), ring_.end(), slotHash,
                                        [](std::uint64_t place, const Point& p) { return place < p.place; });
    const std::size_t point =
        after == ring_.begin() ? ring_.size() - 1 : static_cast<std::size_t>(after - ring_.begin()) - 1;
    const std::size_t first = BucketStart(point);
    // Repeats within a page are allowed only once every other article is on it already.
    for (const bool allowTaken : {false, true}) {
        std::size_t start = first;
        do {
            const std::size_t best = Best(start, slotHash, page, taken, allowTaken);
            if (best != kNone) {
                return best;
            }
            start = NextBucket(start);
        } while (start != first);
    }
    return page;
}

std::size_t KeptLinkPicker::Best(std::size_t start, std::uint64_t slotHash, std::size_t page,
                                 std::span<const std::size_t> taken, bool allowTaken) const {
    const std::size_t end = NextBucket(start);
    std::size_t best = kNone;
    std::uint64_t lowest = 0;
    std::size_t p = start;
    do {
        const Point& point = ring_[p];
        const std::size_t article = point.article;
        const bool barred =
            article == page || (!allowTaken && std::find(taken.begin(), taken.end(), article) != taken.end());
        const std::uint64_t score = Mix(slotHash ^ point.hash);
        if (!barred && (best == kNone || score < lowest || (score == lowest && article < best))) {
            best = article;
            lowest = score;
        }
        p = p + 1 == ring_.size() ? 0 : p + 1;
    } while (p != end);
    return best;
}

std::size_t KeptLinkPicker::BucketStart(std::size_t point) const {
    if (openers_.empty()) {
        return 0;
    }
    const auto after = std::upper_bound(openers_.begin(), openers_.end(), point);
    return after == openers_.begin() ? openers_.back() : *(after - 1);
}

std::size_t KeptLinkPicker::NextBucket(std::size_t start) const {
    if (openers_.empty()) {
        return start;
    }
    const auto after = std::upper_bound(openers_.begin(), openers_.end(), start);
    return after == openers_.end() ? openers_.front() : *after;
}

}  // namespace tessivane::engine
