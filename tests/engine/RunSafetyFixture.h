// A run of a few articles into index pages of two, the start of the tests that a run loses nothing.
#pragma once

#include <string>

#include "RunFixture.h"

namespace tessivane::engine::testing {

class RunSafetyFixture : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        options_.templates[0] = G("<title>#本篇标题#</title>#导入的文件内容#");
        options_.writeIndex = true;
        options_.pageSize = "2";
    }

    ArticleList WriteArticles(const std::string& body) {
        return {Source("a.txt", body + "a"), Source("b.txt", body + "b"), Source("c.txt", body + "c")};
    }
};

}  // namespace tessivane::engine::testing
