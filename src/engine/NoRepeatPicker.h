// A bag of article numbers that hands each number out once before any number repeats.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "platform/Clock.h"

namespace tessivane::engine {

/// Draws without repetition within a cycle of the bag. Without a fixed seed the generator is
/// seeded afresh from the millisecond clock before each draw whose millisecond is new; with one,
/// it is seeded once, so the same seed gives the same draws on every system.
class NoRepeatPicker {
public:
    explicit NoRepeatPicker(platform::Clock& clock) : clock_(clock) {}

    /// Empties the bag; the next draw refills it.
    void Reset() { left_ = 0; }
    /// The next number of the bag for lo..hi; 0 when the range is empty. The bag is refilled
    /// only when it ran empty, whatever range is asked for.
    int Draw(int lo, int hi);
    /// Switches to one generator seeded once, for repeatable draws.
    void UseFixedSeed(std::uint64_t seed);

private:
    void Fill(int lo, int hi);
    /// Takes the k-th smallest number left (k from 1) out of the bag.
    int Take(std::size_t k);

    // The bag holds numbers of first_ .. first_ + size - 1, in increasing order as filled. Each
    // number left is a bit of a 64-number word, and a Fenwick tree counts the bits of the words,
    // so the k-th number left is found, and taken out, in log time where moving up the numbers
    // behind it took time in the size of the bag. Both fit in the fastest caches (19 KB for
    // 100,000 articles): a draw costs a few memory reads that do not wait for memory.
    int first_ = 0;
    std::size_t left_ = 0;
    std::vector<std::uint64_t> words_;
    std::vector<std::uint32_t> tree_;  // 1-based, over the words
    platform::Clock& clock_;
    std::mt19937_64 generator_;
    bool fixedSeed_ = false;
    std::uint64_t seededAt_ = ~std::uint64_t{0};  // the tick the generator was seeded from
};

/// An evenly drawn number below bound (bound > 0), by rejection on the raw 64-bit output, so the
/// result depends only on the generator and not on the standard library.
std::uint64_t DrawBelow(std::mt19937_64& generator, std::uint64_t bound);

}  // namespace tessivane::engine
