// Tests of the no-repeat bag: cycles without repetition and repeatable, portable seeded draws.
#include "engine/NoRepeatPicker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>
#include <vector>

#include "fakes/FakeClock.h"

namespace tessivane::engine {
namespace {

std::vector<int> DrawMany(NoRepeatPicker& picker, int draws, int lo, int hi) {
    std::vector<int> numbers;
    for (int i = 0; i < draws; ++i) {
        numbers.push_back(picker.Draw(lo, hi));
    }
    return numbers;
}

std::vector<int> Sorted(std::vector<int> numbers) {
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

TEST(NoRepeatPickerTest, EveryCycleHandsOutEachNumberOnce) {
    std::vector<int> oneToSeven(7);
    std::iota(oneToSeven.begin(), oneToSeven.end(), 1);
    for (int mode = 0; mode < 2; ++mode) {
        fakes::FakeClock clock;
        clock.step = std::chrono::milliseconds(1);  // without a seed, every draw seeds afresh
        NoRepeatPicker picker(clock);
        if (mode == 1) {
            picker.UseFixedSeed(42);
        }
        const std::vector<int> numbers = DrawMany(picker, 21, 1, 7);
        for (int cycle = 0; cycle < 3; ++cycle) {
            const std::vector<int> part(numbers.begin() + cycle * 7, numbers.begin() + cycle * 7 + 7);
            EXPECT_EQ(Sorted(part), oneToSeven) << "mode " << mode << " cycle " << cycle;
        }
    }
}

TEST(NoRepeatPickerTest, ResetStartsANewCycleAndAnotherRangeWaitsForTheEmptyBag) {
    fakes::FakeClock clock;
    NoRepeatPicker picker(clock);
    picker.UseFixedSeed(7);
    const int first = picker.Draw(1, 2);
    const int second = picker.Draw(5, 6);  // the bag still holds a number of 1..2
    EXPECT_EQ(first + second, 3);
    EXPECT_GE(picker.Draw(5, 6), 5);
    picker.Reset();
    EXPECT_LE(picker.Draw(1, 1), 1);
    EXPECT_EQ(picker.Draw(3, 2), 0);  // an empty range
}

TEST(NoRepeatPickerTest, SameSeedGivesSameDraws) {
    fakes::FakeClock clock;
    NoRepeatPicker a(clock);
    NoRepeatPicker b(clock);
    a.UseFixedSeed(2024);
    b.UseFixedSeed(2024);
    EXPECT_EQ(DrawMany(a, 50, 1, 13), DrawMany(b, 50, 1, 13));
}

TEST(DrawBelowTest, DependsOnlyOnTheRawGeneratorOutput) {
    // The first output of a generator with the standard's default seed 5489 is fixed by the
    // standard: 14514284786278117030.
    std::mt19937_64 generator;
    EXPECT_EQ(DrawBelow(generator, 10), 14514284786278117030ULL % 10);
    std::mt19937_64 again;
    EXPECT_EQ(DrawBelow(again, 1), 0U);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_LT(DrawBelow(generator, 3), 3U);
    }
}

// The bag as the plain list it stands for: filled in increasing order, the drawn position taken
// out and the numbers behind it moved up. The picker must draw exactly what it draws.
class ListBag {
public:
    explicit ListBag(std::uint64_t seed) { generator_.seed(seed); }
    void Reset() { pool_.clear(); }
    int Draw(int lo, int hi) {
        if (pool_.empty()) {
            for (int number = lo; number <= hi; ++number) {
                pool_.push_back(number);
            }
        }
        if (pool_.empty()) {
            return 0;
        }
        const auto position = static_cast<std::ptrdiff_t>(DrawBelow(generator_, pool_.size()));
        const int number = pool_[static_cast<std::size_t>(position)];
        pool_.erase(pool_.begin() + position);
        return number;
    }

private:
    std::vector<int> pool_;
    std::mt19937_64 generator_;
};

TEST(NoRepeatPickerTest, DrawsWhatThePlainListDraws) {
    fakes::FakeClock clock;
    NoRepeatPicker picker(clock);
    picker.UseFixedSeed(99);
    ListBag bag(99);
    const struct {
        int lo, hi, draws;
        bool reset;
    } steps[] = {{1, 1000, 2500, false}, {5, 9, 3, false},   {5, 9, 7, true},          {1, 1, 3, false},
                 {3, 2, 2, true},        {-4, 4, 20, false}, {1, 1023, 1024, true},    {1, 1024, 3000, false},
                 {1, 64, 130, true},     {1, 65, 66, false}, {1, 100000, 100001, true}};
    for (const auto& step : steps) {
        if (step.reset) {
            picker.Reset();
            bag.Reset();
        }
        for (int i = 0; i < step.draws; ++i) {
            ASSERT_EQ(picker.Draw(step.lo, step.hi), bag.Draw(step.lo, step.hi))
                << step.lo << ".." << step.hi << " #" << i;
        }
    }
}

}  // namespace
}  // namespace tessivane::engine
