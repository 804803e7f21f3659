// The command line run in-process over a temporary folder of GBK articles and saved settings.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CliTestSupport.h"
#include "cli/CliRun.h"
#include "fakes/FaultyDisk.h"
#include "fakes/GbkLiterals.h"
#include "fakes/TempFolder.h"
#include "platform/StopSignals.h"

namespace tessivane::cli::testing {

using tessivane::testing::G;
using tessivane::testing::P;

// SetUp lays out a src folder of GBK articles, a .htm file and a folder named like an article,
// plus a config folder holding saved settings and two templates, all under one temporary root.
class CliRunFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(root_ / "src");
        std::filesystem::create_directories(root_ / "config");
        Write("src/b.txt", G("乙篇\r\n第二篇的正文"));
        Write("src/A.txt", G("甲篇\r\n第一篇的正文"));
        Write("src/c.TXT", G("丙篇\r\n第三篇的正文"));
        Write("src/skip.htm", "<title>x</title>");
        // A folder whose name ends in .txt, next to the .htm file, gives source selection entries
        // it must not treat as articles.
        std::filesystem::create_directories(root_ / "src" / "folder.txt");
        // The window's saved settings: first-line titles, a template with every own slot.
        Write("config/" + platform::GbkToUtf8(G("程序配置.ini")),
              G("[基本配置]\r\n标题来源=2\r\n模板序号=1\r\n"));
        Write("config/" + platform::GbkToUtf8(G("模板2")),
              G("<title>#本篇标题#</title>#上一篇链接#|#下一篇链接#|#随机篇链接#|#导入的文件内容#"));
        Write("config/" + platform::GbkToUtf8(G("模板3")), G("三号模板 #本篇标题#"));
    }
    void Write(const std::string& name, const std::string& bytes) {
        tessivane::testing::WriteBytes(temp_ / name, bytes);
    }

    // The fixture's config folder is added only when the test gives no --config-dir of its own.
    // The program name and -q are inserted after it, so Run({"A.txt"}) passes {"tessivane-cli",
    // "-q", "--config-dir", <root>/config, "A.txt"}.
    Outcome Run(std::vector<std::string> args) {
        if (std::find(args.begin(), args.end(), "--config-dir") == args.end()) {
            args.insert(args.begin(), {"--config-dir", U8(root_ / "config")});
        }
        args.insert(args.begin(), {"tessivane-cli", "-q"});
        std::ostringstream out;
        std::ostringstream err;
        // Both streams are captured, and no stop signals are passed.
        const int code = RunCli(args, {out, err, disk_, clock_, nullptr, false});
        return {code, out.str(), err.str()};
    }

    // Maps each file name directly in the folder to its bytes, sorted by name; subfolders are not
    // entered.
    std::map<std::string, std::string> Site(const std::filesystem::path& folder) {
        std::map<std::string, std::string> pages;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            pages[U8(entry.path().filename())] = tessivane::testing::ReadBytes(entry.path());
        }
        return pages;
    }

    // With the stop already caught, the run stops before its first page.
    void ExpectStoppedBefore(const platform::StopSignals& signals, int status) {
        // The status goes into the folder name, e.g. 130 gives site130, so each call in a loop
        // writes to its own folder.
        const std::filesystem::path site = root_ / P("site" + std::to_string(status));
        std::ostringstream out;
        std::ostringstream err;
        const int code = RunCli({"tessivane-cli", "-q", "--config-dir", U8(root_ / "config"), "--output",
                                 U8(site), Src("A.txt"), Src("b.txt")},
                                {out, err, disk_, clock_, &signals, false});
        EXPECT_EQ(code, status);
        EXPECT_NE(out.str().find("已停止，处理了 0 篇，共 2 篇"), std::string::npos) << out.str();
        EXPECT_NE(err.str().find("stopped after 0 of 2 articles"), std::string::npos) << err.str();
        // No A.txt page under the site shows that not one page was written.
        EXPECT_FALSE(std::filesystem::exists(site / "A.txt"));
    }

    /// A source's path as the command line takes it.
    std::string Src(const std::string& name) { return U8(root_ / "src" / P(name)); }

    tessivane::testing::TempFolder temp_;
    // This is initialised from temp_ and relies on temp_ being declared just above it, since
    // members are initialised in declaration order.
    const std::filesystem::path root_ = temp_.path();
    fakes::FaultyDisk disk_;  // the real disk, unless a test puts a fault in the way
    platform::SteadyClock clock_;
};

}  // namespace tessivane::cli::testing
