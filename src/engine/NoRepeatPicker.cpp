// A bag of article numbers that hands each number out once before any number repeats.
#include "engine/NoRepeatPicker.h"

#include <bit>

namespace tessivane::engine {

int NoRepeatPicker::Draw(int lo, int hi) {
    if (!fixedSeed_) {
        // Seeded afresh from the clock; within one millisecond the clock has nothing new to give,
        // and seeding again would only repeat the same numbers.
        const std::uint64_t tick = platform::TickMilliseconds(clock_);
        if (tick != seededAt_) {
            generator_.seed(tick);
            seededAt_ = tick;
        }
    }
    if (left_ == 0) {
        Fill(lo, hi);
    }
    if (left_ == 0) {
        return 0;
    }
    // The position in the bag as it stands, smallest number first.
    return Take(static_cast<std::size_t>(DrawBelow(generator_, left_)) + 1);
}

namespace {

constexpr std::size_t kWordBits = 64;

std::size_t LowBit(std::size_t i) {
    return i & (~i + 1);
}

// The place of the k-th set bit of the word (k from 1, at most the bits set), by halves.
std::size_t SelectBit(std::uint64_t word, unsigned k) {
    std::size_t place = 0;
    for (unsigned width = kWordBits / 2; width > 0; width /= 2) {
        const std::uint64_t low = word & ((std::uint64_t{1} << width) - 1);
        const auto count = static_cast<unsigned>(std::popcount(low));
        if (count < k) {
            k -= count;
            word >>= width;
            place += width;
        } else {
            word = low;
        }
    }
    return place;
}

}  // namespace

void NoRepeatPicker::Fill(int lo, int hi) {
    const std::size_t size = hi < lo ? 0 : static_cast<std::size_t>(static_cast<long long>(hi) - lo + 1);
    first_ = lo;
    left_ = size;
    const std::size_t words = (size + kWordBits - 1) / kWordBits;
    words_.assign(words, ~std::uint64_t{0});
    if (const std::size_t tail = size % kWordBits; tail != 0) {
        words_.back() = (std::uint64_t{1} << tail) - 1;
    }
    // Every number is in: each node adds its word to its own count, then hands its sum upwards.
    tree_.assign(words + 1, 0);
    for (std::size_t i = 1; i <= words; ++i) {
        tree_[i] += static_cast<std::uint32_t>(std::popcount(words_[i - 1]));
        if (const std::size_t parent = i + LowBit(i); parent <= words) {
            tree_[parent] += tree_[i];
        }
    }
}

int NoRepeatPicker::Take(std::size_t k) {
    const std::size_t words = tree_.size() - 1;
    std::size_t at = 0;
    std::size_t step = 1;
    while (step * 2 <= words) {
        step *= 2;
    }
    for (; step > 0; step /= 2) {
        if (at + step <= words && tree_[at + step] < k) {
            at += step;
            k -= tree_[at];
        }
    }
    // Word `at` (from 0) holds the number: its k-th bit left.
    const std::size_t bit = SelectBit(words_[at], static_cast<unsigned>(k));
    words_[at] &= ~(std::uint64_t{1} << bit);
    for (std::size_t i = at + 1; i <= words; i += LowBit(i)) {
        --tree_[i];
    }
    --left_;
    return static_cast<int>(first_ + static_cast<long long>(at * kWordBits + bit));
}

void NoRepeatPicker::UseFixedSeed(std::uint64_t seed) {
    generator_.seed(seed);
    fixedSeed_ = true;
}

std::uint64_t DrawBelow(std::mt19937_64& generator, std::uint64_t bound) {
    // Outputs below (2^64 mod bound) would favour the small results; they are drawn again.
    const std::uint64_t threshold = (std::uint64_t{0} - bound) % bound;
    std::uint64_t value = generator();
    while (value < threshold) {
        value = generator();
    }
    return value % bound;
}

}  // namespace tessivane::engine
