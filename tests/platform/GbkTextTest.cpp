// Fixed texts written as UTF-8 and used as GBK.
#include "platform/GbkText.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace tessivane::platform {
namespace {

// constinit requires the object to be built at compile time from the UTF-8 source. The test below
// shows that the GBK bytes are produced at run time, on first use.
constinit const GbkText kSample{u8"没有上一篇了"};

TEST(GbkTextTest, GivesTheGbkBytesOfTheUtf8Source) {
    EXPECT_EQ(kSample.str(), "\xC3\xBB\xD3\xD0\xC9\xCF\xD2\xBB\xC6\xAA\xC1\xCB");
    EXPECT_EQ(kSample.utf8(), "没有上一篇了");
    // Converting to std::string_view gives the same bytes as str().
    EXPECT_EQ(std::string_view(kSample), kSample.str());
}

TEST(GbkTextTest, FirstUsesFromManyThreadsAgreeOnOneText) {
    // A static text not touched before, so all eight threads race on its first use. Each must get
    // back the address of one shared string, which shows the conversion result is made once and
    // then shared.
    static constinit const GbkText text{u8"文章列表"};
    std::vector<const std::string*> seen(8);
    std::vector<std::thread> threads;
    for (auto& slot : seen) {
        // Each thread writes only its own slot, so the threads share no written memory.
        threads.emplace_back([&slot] { slot = &text.str(); });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    for (const std::string* one : seen) {
        EXPECT_EQ(one, seen.front());
    }
    EXPECT_EQ(*seen.front(), "\xCE\xC4\xD5\xC2\xC1\xD0\xB1\xED");
}

}  // namespace
}  // namespace tessivane::platform
