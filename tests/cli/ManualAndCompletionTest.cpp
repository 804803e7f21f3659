// The manual page and the bash completion against the program: every option of --help and every
// key of the settings file is documented and completed, and nothing that the program lacks.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "cli/CliArguments.h"
#include "settings/OptionTable.h"

namespace tessivane::cli {
namespace {

std::vector<std::string> Lines(const std::string& file) {
    std::ifstream in(std::string(TESSIVANE_CLI_SOURCE_DIR) + "/" + file);
    EXPECT_TRUE(in) << file;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The options --help lists: "  -q,--quiet    No progress bar" gives -q and --quiet.
std::set<std::string> HelpOptions() {
    std::ostringstream out;
    std::ostringstream err;
    ParseArguments({"tessivane-cli", "--help"}, out, err);
    std::set<std::string> options;
    std::istringstream help(out.str());
    for (std::string line; std::getline(help, line);) {
        if (line.starts_with("  -")) {
            std::istringstream names(line.substr(2, line.find(' ', 2) - 2));
            for (std::string name; std::getline(names, name, ',');) {
                options.insert(name);
            }
        }
    }
    return options;
}

std::vector<std::string> SavedKeys() {
    std::vector<std::string> keys;
    for (const settings::OptionRow& row : settings::kOptionRows) {
        if (row.IsSaved()) {
            keys.emplace_back(row.key->utf8());
        }
    }
    return keys;
}

// The lines of a section: from the line that is heading up to the next line starting with stop.
std::vector<std::string> Section(const std::vector<std::string>& lines, const std::string& heading,
                                 const std::string& stop) {
    auto begin = std::find(lines.begin(), lines.end(), heading);
    EXPECT_NE(begin, lines.end()) << heading;
    begin = begin == lines.end() ? begin : begin + 1;
    auto end =
        std::find_if(begin, lines.end(), [&](const std::string& line) { return line.starts_with(stop); });
    return {begin, end};
}

// The words an entry of the manual's list begins with: the line after each ".TP".
std::vector<std::string> EntryHeads(const std::vector<std::string>& section) {
    std::vector<std::string> heads;
    for (std::size_t i = 0; i + 1 < section.size(); ++i) {
        if (section[i] == ".TP") {
            heads.push_back(std::regex_replace(section[i + 1], std::regex(R"(\\-)"), "-"));
        }
    }
    return heads;
}

TEST(ManualAndCompletionTest, TheManualDocumentsEveryOptionAndNoOther) {
    std::set<std::string> documented;
    const std::regex option(R"((?:^|[ "])(--?[a-z][a-z-]*))");
    for (const std::string& head : EntryHeads(Section(Lines("tessivane-cli.1.in"), ".SH OPTIONS", ".SH"))) {
        for (std::sregex_iterator it(head.begin(), head.end(), option), end; it != end; ++it) {
            documented.insert((*it)[1]);
        }
    }
    EXPECT_EQ(documented, HelpOptions());
}

TEST(ManualAndCompletionTest, TheManualListsEverySettingsKeyInTheWindowsOrder) {
    std::vector<std::string> documented;
    for (const std::string& head : EntryHeads(Section(Lines("tessivane-cli.1.in"), ".SH SETTINGS", ".SH"))) {
        documented.push_back(head.starts_with(".B ") ? head.substr(3) : head);
    }
    EXPECT_EQ(documented, SavedKeys());
}

TEST(ManualAndCompletionTest, TheCompletionOffersEveryOptionAndEveryKey) {
    const std::vector<std::string> script = Lines("tessivane-cli.bash");
    std::set<std::string> options;
    for (const std::string& line : Section(script, "_tessivane_cli_options='", "'")) {
        options.insert(line.substr(0, line.find(' ')));
    }
    EXPECT_EQ(options, HelpOptions());
    EXPECT_EQ(Section(script, "_tessivane_cli_keys='", "'"), SavedKeys());
}

}  // namespace
}  // namespace tessivane::cli
