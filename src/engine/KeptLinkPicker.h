// Random cross-links that stay put as a site grows: each page's picks depend only on a kept seed,
// the page's own key and the set of articles, not on the order of the draws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tessivane::engine {

/// A stable 64-bit hash of the bytes, the same on every system and in every version: a picker's
/// picks are kept in pages, and the same seed must give the same site after an upgrade.
std::uint64_t StableHash(std::string_view bytes, std::uint64_t seed);

/// Picks articles for a page's random slots so that adding or removing a few articles changes the
/// picks of few pages. Every article sits at a point of a ring, placed by the hash of its key. A
/// page's slot hashes to a point of the ring and walks on from there: at each article it tosses a
/// coin keyed by the slot and the article, which comes up once in kStopOdds, and it takes the first
/// article whose coin comes up, passing over the page itself and the page's earlier picks.
///
/// A new article changes a slot's pick only where the walk reaches it and its coin comes up, which
/// is its fair share of the slots and nothing more; a removed one changes only the slots it held.
/// On a plain ring each article would take the slots of the arc before it, some articles many
/// times the mean; the walk gives each the average of the arcs before it, so in-links spread
/// nearly as evenly as independent draws would (bench/README.md has the figures). The no-repeat
/// bag's promise, every article drawn once before any is drawn again, is given up for this.
class KeptLinkPicker {
public:
    static constexpr std::uint64_t kStopOdds = 64;

    /// keys[i] names article i (its source's file name), in any order: the picks follow the keys,
    /// not their places. Two articles of one key are told apart by their places.
    KeptLinkPicker(std::uint64_t seed, std::span<const std::string_view> keys);

    /// The article for the slot (from 0) of the page of article `page`, never the page itself nor
    /// one of `taken` while another is left; the page itself only when it is the only article.
    std::size_t Pick(std::size_t page, int slot, std::span<const std::size_t> taken) const;

private:
    static constexpr int kMostCellBits = 24;
    // A walk around the whole ring without a coin coming up (a small site) goes round again with
    // other coins, this many times before it takes the first article it may.
    static constexpr int kRounds = 8;

    struct Point {
        std::uint64_t hash;  // the key's, mixed with the slot's for the coin
        std::uint32_t article;
    };

    /// The first point at or after the place, round the ring.
    std::size_t PointFrom(std::uint64_t place) const;

    std::vector<std::uint64_t> places_;    // of the points, in ring order
    std::vector<Point> ring_;              // in ring order
    std::vector<std::uint64_t> pageHash_;  // by article
    std::vector<std::uint32_t> cells_;     // the first point of each cell of the ring, by top bits
    int cellShift_ = 63;
};

}  // namespace tessivane::engine
