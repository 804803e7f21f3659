// The random slots of a page: slot k of each kind gets pick k, in one pass over the page.
#include "engine/RandomLinks.h"

#include <gtest/gtest.h>

#include "EngineTestSupport.h"

namespace tessivane::engine {
namespace {

using testing::G;

TEST(FillRandomSlotsTest, SlotKOfEachKindGetsPickK) {
    const struct {
        const char* what;
        std::string page;  // UTF-8; T and L stand for the title and link placeholders
        std::string filled;
    } cases[] = {
        {"pairs in order", "T L|T L", "t1 l1|t2 l2"},
        {"links before titles", "L L T T", "l1 l2 t1 t2"},
        {"more link slots than picks stay", "L L L T", "l1 l2 L t1"},
        {"a title slot alone", "x T y", "x t1 y"},
        {"no slots", "plain", "plain"},
        {"a shared '#' goes to the title slot", "#随机篇链接#随机篇标题#", "#随机篇链接t1"},
    };
    const RandomPicks picks{{G("t1"), G("t2")}, {G("l1"), G("l2")}};
    for (const auto& c : cases) {
        std::string page = c.page;
        std::string expected = c.filled;
        for (std::string* text : {&page, &expected}) {
            for (std::size_t at = text->find('T'); at != std::string::npos; at = text->find('T')) {
                text->replace(at, 1, "#随机篇标题#");
            }
            for (std::size_t at = text->find('L'); at != std::string::npos; at = text->find('L')) {
                text->replace(at, 1, "#随机篇链接#");
            }
        }
        page = G(page);
        int pumps = 0;
        FillRandomSlots(page, picks, [&pumps] { ++pumps; });
        EXPECT_EQ(page, G(expected)) << c.what;
        EXPECT_EQ(pumps, 2) << c.what;
    }
}

// A drawn title that holds a placeholder goes in as it is: what was put in is not searched again.
TEST(FillRandomSlotsTest, TextPutInIsNotSearchedAgain) {
    std::string page = G("#随机篇标题# #随机篇标题#|#随机篇链接#");
    FillRandomSlots(page, {{G("#随机篇标题#"), G("b")}, {G("#随机篇链接#"), G("y")}});
    EXPECT_EQ(page, G("#随机篇标题# b|#随机篇链接#"));
}

}  // namespace
}  // namespace tessivane::engine
