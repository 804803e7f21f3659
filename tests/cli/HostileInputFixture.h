// The command line run end to end over a temporary folder, failing the test when anything outside
// its output folder changes: the start of the tests of hostile sources, names, folders and settings.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CliTestSupport.h"
#include "cli/CliRun.h"
#include "fakes/GbkLiterals.h"
#include "fakes/TempFolder.h"
#include "platform/LocalDisk.h"

namespace tessivane::cli::testing {
namespace fs = std::filesystem;

using tessivane::testing::G;
using tessivane::testing::P;

// The settings every run starts from: template 1, first-line titles, no index pages. The first of
// two lines with the same key counts, so overrides go before these.
inline const std::string kSectionLine = "[基本配置]\r\n";
inline const std::string kBaseKeys =
    "模板序号=0\r\n标题来源=2\r\n去掉首行=假\r\n截取中间内容=假\r\n生成文件的扩展名：=假\r\n"
    "生成文章系统首页：=假\r\n分页=2\r\n目录过滤=*.txt\r\n文件编码=0\r\n替换标题=假\r\n";

// The settings file's bytes with these keys (UTF-8 lines) in front of the base ones.
inline std::string SettingsWith(const std::string& overrides) {
    return G(kSectionLine + overrides + kBaseKeys);
}
inline const std::string kTemplate1 = "<#本篇标题#>#导入的文件内容#";
inline const std::string kTemplate2 = "#上一篇标题#|#下一篇标题#|#导入的文件内容#";

inline std::uint64_t Fnv1a(const fs::path& file) {
    std::uint64_t hash = 14695981039346656037ull;
    std::ifstream in(file, std::ios::binary);
    std::vector<char> buffer(1 << 20);
    while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
        for (std::streamsize i = 0; i < in.gcount(); ++i) {
            hash =
                (hash ^ static_cast<unsigned char>(buffer[static_cast<std::size_t>(i)])) * 1099511628211ull;
        }
    }
    return hash;
}

inline constexpr std::uintmax_t kLargestHashed = std::uintmax_t{64} << 20;

// One entry of a folder tree as it matters for "was anything changed": kind, size, contents, mode.
inline std::string Describe(const fs::directory_entry& entry) {
    const fs::file_status status = entry.symlink_status();
    std::ostringstream text;
    text << static_cast<int>(status.type()) << ' ' << static_cast<unsigned>(status.permissions());
    if (fs::is_symlink(status)) {
        text << " -> " << U8(fs::read_symlink(entry.path()));
    } else if (fs::is_regular_file(status)) {
        // A huge (sparse) file is told by its size alone: reading it would take minutes.
        const std::uintmax_t size = entry.file_size();
        text << ' ' << size << ' ' << (size <= kLargestHashed ? Fnv1a(entry.path()) : 0);
    }
    return text.str();
}

// Every entry under root except the output folder's contents (and the folder itself when it is one).
inline std::map<std::string, std::string> Snapshot(const fs::path& root, const fs::path& output) {
    std::map<std::string, std::string> tree;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path& path = it->path();
        if (path == output && it->is_directory()) {
            it.disable_recursion_pending();
            continue;
        }
        tree[tessivane::testing::SlashedUtf8(fs::relative(path, root))] = Describe(*it);
    }
    return tree;
}

inline std::vector<std::string> Differences(const std::map<std::string, std::string>& before,
                                            const std::map<std::string, std::string>& after) {
    std::set<std::string> names;
    for (const auto& [name, what] : before)
        names.insert(name);
    for (const auto& [name, what] : after)
        names.insert(name);
    std::vector<std::string> changed;
    for (const std::string& name : names) {
        const auto was = before.find(name);
        const auto is = after.find(name);
        if (was == before.end() || is == after.end() || was->second != is->second) {
            changed.push_back(name);
        }
    }
    return changed;
}

class HostileInputFixture : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root_ / "src");
        fs::create_directories(root_ / "config");
        site_ = root_ / "site";
        WriteSettings(SettingsWith(""));
        Write("config/模板1", G(kTemplate1));
        Write("config/模板2", G(kTemplate2));
    }
    void TearDown() override { fs::current_path(fs::temp_directory_path()); }

    void Write(const std::string& name, const std::string& bytes) {
        tessivane::testing::WriteBytes(temp_ / name, bytes);
    }
    void WriteSettings(const std::string& gbk) { Write("config/程序配置.ini", gbk); }

    /// A source's path as the command line takes it.
    std::string Src(const std::string& name) const { return U8(root_ / "src" / P(name)); }

    // Runs with the files after "--", and fails the test when anything outside `output` changed.
    Outcome Run(const std::vector<std::string>& options, const std::vector<std::string>& files,
                const fs::path& output, bool endOptions = true) {
        std::vector<std::string> args = {"tessivane-cli", "-q", "--config-dir", U8(root_ / "config")};
        args.insert(args.end(), options.begin(), options.end());
        if (endOptions) {
            args.push_back("--");
        }
        args.insert(args.end(), files.begin(), files.end());
        const auto before = Snapshot(root_, output);
        std::ostringstream out;
        std::ostringstream err;
        platform::LocalDisk disk;
        platform::SteadyClock clock;
        const int code = RunCli(args, {out, err, disk, clock, nullptr, false});
        const auto changed = Differences(before, Snapshot(root_, output));
        EXPECT_TRUE(changed.empty()) << "changed outside the output folder: " << changed.front();
        return {code, out.str(), err.str()};
    }
    Outcome RunToSite(std::vector<std::string> options, const std::vector<std::string>& files) {
        options.insert(options.begin(), {"--output", U8(site_)});
        return Run(options, files, site_);
    }

    std::map<std::string, std::string> Pages() const {
        std::map<std::string, std::string> pages;
        for (const auto& entry : fs::directory_iterator(site_)) {
            pages[U8(entry.path().filename())] = tessivane::testing::ReadBytes(entry.path());
        }
        return pages;
    }

    tessivane::testing::TempFolder temp_;
    const fs::path root_ = temp_.path();
    fs::path site_;
};

// The report line that counts unwritten pages, in the report's UTF-8.
inline std::string FailureLine(int articlePages, int indexPages) {
    return "未能写入的页面：文章页 " + std::to_string(articlePages) + " 个，索引页 " +
           std::to_string(indexPages) + " 个";
}

// A 200 MB article: its first line, filler without a zero byte, and a last line to find at its end.
inline void WriteBigArticle(const fs::path& path, std::size_t size, const std::string& head,
                            const std::string& tail) {
    std::ofstream file(path, std::ios::binary);
    std::string chunk(1 << 20, 'x');
    for (std::size_t at = 63; at < chunk.size(); at += 64) {
        chunk[at] = '\n';
    }
    file << head;
    for (std::size_t done = head.size(); done + tail.size() < size;) {
        const std::size_t part = std::min(chunk.size(), size - tail.size() - done);
        file.write(chunk.data(), static_cast<std::streamsize>(part));
        done += part;
    }
    file << tail;
    ASSERT_TRUE(file.flush()) << path;
}

}  // namespace tessivane::cli::testing
