// A bag of article numbers that hands each number out once before any number repeats.
#include "engine/NoRepeatPicker.h"

#include "platform/Clock.h"

namespace tessivane::engine {

int NoRepeatPicker::Draw(int lo, int hi) {
    if (!fixedSeed_) {
        // Seeded afresh from the clock; within one millisecond the clock has nothing new to give,
        // and seeding again would only repeat the same numbers.
        const std::uint64_t tick = platform::TickMilliseconds();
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

void NoRepeatPicker::Fill(int lo, int hi) {
    const std::size_t size = hi < lo ? 0 : static_cast<std::size_t>(static_cast<long long>(hi) - lo + 1);
    first_ = lo;
    left_ = size;
    tree_.assign(size + 1, 0);
    // Every number is in: node i counts the lowbit(i) numbers that end at i.
    for (std::size_t i = 1; i <= size; ++i) {
        tree_[i] = static_cast<std::uint32_t>(i & (~i + 1));
    }
}

int NoRepeatPicker::Take(std::size_t k) {
    const std::size_t size = tree_.size() - 1;
    std::size_t at = 0;
    std::size_t step = 1;
    while (step * 2 <= size) {
        step *= 2;
    }
    for (; step > 0; step /= 2) {
        if (at + step <= size && tree_[at + step] < k) {
            at += step;
            k -= tree_[at];
        }
    }
    const std::size_t taken = at + 1;
    for (std::size_t i = taken; i <= size; i += i & (~i + 1)) {
        --tree_[i];
    }
    --left_;
    return static_cast<int>(first_ + static_cast<long long>(taken) - 1);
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
