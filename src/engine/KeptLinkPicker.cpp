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
constexpr std::uint64_t kSlotStep = 0x9E3779B97F4A7C15U;
constexpr std::uint64_t kRoundStep = 0x13198A2E03707344U;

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
    struct Placed {
        std::uint64_t place;
        Point point;
    };
    std::vector<Placed> placed;
    placed.reserve(keys.size());
    pageHash_.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::uint64_t hash = StableHash(keys[i], seed);
        pageHash_.push_back(hash);
        placed.push_back({Mix(hash ^ kPlaceSalt), {hash, static_cast<std::uint32_t>(i)}});
    }
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return std::tie(a.place, a.point.hash, a.point.article) <
               std::tie(b.place, b.point.hash, b.point.article);
    });
    places_.reserve(placed.size());
    ring_.reserve(placed.size());
    for (const Placed& p : placed) {
        places_.push_back(p.place);
        ring_.push_back(p.point);
    }
    // About one point a cell, so that finding a place costs a look-up and a step or two.
    int bits = 1;
    while (bits < kMostCellBits && (std::size_t{1} << bits) < ring_.size()) {
        ++bits;
    }
    cellShift_ = 64 - bits;
    cells_.resize((std::size_t{1} << bits) + 1);
    std::size_t p = 0;
    for (std::size_t cell = 0; cell + 1 < cells_.size(); ++cell) {
        while (p < places_.size() && (places_[p] >> cellShift_) < cell) {
            ++p;
        }
        cells_[cell] = static_cast<std::uint32_t>(p);
    }
    cells_.back() = static_cast<std::uint32_t>(places_.size());
}

std::size_t KeptLinkPicker::Pick(std::size_t page, int slot, std::span<const std::size_t> taken) const {
    const auto allowed = [&](std::size_t article, bool allowTaken) {
        return article != page &&
               (allowTaken || std::find(taken.begin(), taken.end(), article) == taken.end());
    };
    if (ring_.size() < 2) {
        return page;
    }
    const std::uint64_t slotHash = Mix(pageHash_[page] + kSlotStep * static_cast<std::uint64_t>(slot + 1));
    const std::size_t from = PointFrom(slotHash);
    // Repeats within a page are allowed only once every other article is on it already.
    for (const bool allowTaken : {false, true}) {
        for (int round = 0; round < kRounds; ++round) {
            const std::uint64_t coin = slotHash + kRoundStep * static_cast<std::uint64_t>(round);
            std::size_t p = from;
            do {
                const Point& point = ring_[p];
                if (Mix(coin ^ point.hash) % kStopOdds == 0 && allowed(point.article, allowTaken)) {
                    return point.article;
                }
                p = p + 1 == ring_.size() ? 0 : p + 1;
            } while (p != from);
        }
        std::size_t p = from;
        do {
            if (allowed(ring_[p].article, allowTaken)) {
                return ring_[p].article;
            }
            p = p + 1 == ring_.size() ? 0 : p + 1;
        } while (p != from);
    }
    return page;
}

std::size_t KeptLinkPicker::PointFrom(std::uint64_t place) const {
    const auto cell = static_cast<std::size_t>(place >> cellShift_);
    const auto first = places_.begin() + cells_[cell];
    const auto last = places_.begin() + cells_[cell + 1];
    const auto at = std::lower_bound(first, last, place);
    return at == places_.end() ? 0 : static_cast<std::size_t>(at - places_.begin());
}

}  // namespace tessivane::engine
