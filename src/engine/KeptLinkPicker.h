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
/// picks of few pages. Every article sits at a point of a ring, placed by the hash of its key; a
/// few articles, chosen by another hash (one in kBucketSpan on average), open a bucket that runs to
/// the next one. A page's slot hashes to a point of the ring and takes, of the bucket holding that
/// point, the article whose hash with the slot's is lowest (rendezvous), skipping the page itself
/// and the page's earlier picks; a bucket with none left hands on to the next.
///
/// So a new article joins one bucket and wins only the slots it now hashes lowest in, about its
/// fair share; a removed one loses its own. Since a bucket spans tens of articles, the chance of an
/// article to be picked is its bucket's arc shared out evenly, so in-links spread nearly as picks
/// drawn independently would (bench/README.md has the figures). The no-repeat bag's promise, every
/// article drawn once before any is drawn again, is given up for this.
class KeptLinkPicker {
public:
    static constexpr int kBucketBits = 6;  // buckets of 64 articles on average
    static constexpr std::uint64_t kBucketSpan = std::uint64_t{1} << kBucketBits;

    /// keys[i] names article i (its source's file name), in any order: the picks follow the keys,
    /// not their places. Two articles of one key are told apart by their places.
    KeptLinkPicker(std::uint64_t seed, std::span<const std::string_view> keys);

    /// The article for the slot (from 0) of the page of article `page`, never the page itself nor
    /// one of `taken` while another is left; the page itself only when it is the only article.
    std::size_t Pick(std::size_t page, int slot, std::span<const std::size_t> taken) const;

private:
    static constexpr std::size_t kNone = ~std::size_t{0};

    struct Point {
        std::uint64_t place;  // on the ring
        std::uint64_t hash;   // the key's own hash, mixed with each slot's for the rendezvous
        std::uint32_t article;
    };

    /// The lowest-hashing article of the bucket that opens at `first`, none when all are barred.
    std::size_t Best(std::size_t start, std::uint64_t slotHash, std::size_t page,
                     std::span<const std::size_t> taken, bool allowTaken) const;
    std::size_t BucketStart(std::size_t point) const;
    std::size_t NextBucket(std::size_t start) const;

    std::vector<Point> ring_;              // by place
    std::vector<std::size_t> openers_;     // places in ring_ of the points that open a bucket
    std::vector<std::uint64_t> pageHash_;  // by article
};

}  // namespace tessivane::engine
