// Parsing the command line's options with CLI11 and checking what CLI11 cannot.
#include "cli/CliArguments.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cstdint>

#include "cli/HttpUrl.h"
#include "cli/Sitemap.h"
#include "platform/CodePage.h"
#include "tessivane/Version.h"

namespace tessivane::cli {
namespace {

// What CLI11 collects as text, checked here.
struct RawOptions {
    // Whole "KEY=VALUE" words, in command-line order; SplitSets splits them after parsing.
    std::vector<std::string> sets;
    // Kept as text so that ParseSeed can refuse signs and overflow itself.
    std::optional<std::string> seed;
    // Kept as text so that ParseSitemap can check it as a URL before SitemapBase shapes it.
    std::optional<std::string> sitemap;
};

void AddOptions(CLI::App& app, CliArguments& args, RawOptions& raw) {
    // First, so that its answer comes before any other option's value is checked.
    app.set_version_flag("--version", "tessivane-cli " + std::string(kVersion), "Print the version and exit");
    app.add_option("files", args.files, "Article files, in page order");
    // Checked by the run, through the one conversion of text to a path.
    app.add_option("--folder", args.folder, "Every file of DIR that matches the folder filter");
    app.add_option("--config-dir", args.configDir, "Settings folder (default: the window's)");
    // Range limits it to 1..5; LoadOptions turns it into the zero-based template index.
    app.add_option("--template", args.templateNumber, "Template 1..5 (default: the saved one)")
        ->check(CLI::Range(1, 5));
    // One word per --set, so in "--set a=1 x.txt" the "x.txt" stays a file.
    app.add_option("--set", raw.sets, "Override a saved setting: KEY=VALUE, as stored in the settings file")
        ->allow_extra_args(false);
    app.add_option("--left", args.left, "Left cut marker (default <body>)");
    app.add_option("--right", args.right, "Right cut marker (default </body>)");
    app.add_option("--output", args.output, "Write the site here instead of beside the first source");
    app.add_option("--seed", raw.seed, "Seed for repeatable random cross-links, 0 to 18446744073709551615");
    app.add_option("--sitemap", raw.sitemap,
                   "Also write sitemap.xml of the pages written, under this http or https BASE_URL");
    // Kept as an Option so that --titles, which writes nothing, can exclude it.
    CLI::Option* changed = app.add_option(
        "--changed", args.changed,
        "Write to FILE the pages this run wrote (new or changed), one a line: URLs under the --sitemap "
        "base, else names in the output folder");
    // Kept as an Option for the same exclusion by --titles.
    CLI::Option* prune = app.add_flag(
        "--prune", args.prune,
        "Remove the pages an earlier run made that no article makes any more, unless changed since");
    app.add_flag("--titles", args.titles, "Print output file name and title per article; write nothing")
        ->excludes(changed)
        ->excludes(prune);
    app.add_flag("--open", args.open, "Open the output folder in the file manager afterwards");
    app.add_flag("-q,--quiet", args.quiet, "No progress bar");
}

// Decimal digits only: CLI11 would take "-1" as 2^64 - 1.
bool ParseSeed(const std::optional<std::string>& text, CliArguments& args, std::ostream& err) {
    // No --seed leaves args.seed empty.
    if (!text) {
        return true;
    }
    std::uint64_t seed = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, seed);
    // Every fault gives the same message. An empty text and a leading sign are refused outright, a
    // value past 2^64 - 1 fails with a from_chars error, and trailing text such as "12x" leaves
    // stop short of end.
    if (text->empty() || (*text)[0] == '-' || (*text)[0] == '+' || error != std::errc() || stop != end) {
        err << "tessivane-cli: --seed takes a whole number from 0 to 18446744073709551615, got '"
            << OneLine(*text) << "'\n";
        return false;
    }
    args.seed = seed;
    return true;
}

bool ParseSitemap(const std::optional<std::string>& text, CliArguments& args, std::ostream& err) {
    if (!text) {
        return true;
    }
    // HttpUrlProblem gives the reason a URL is refused, and that reason is quoted after the text.
    if (const std::optional<std::string> problem = HttpUrlProblem(*text)) {
        err << "tessivane-cli: --sitemap takes an absolute http or https URL without query or fragment, got '"
            << OneLine(*text) << "': " << *problem << "\n";
        return false;
    }
    args.sitemap = SitemapBase(*text);
    return true;
}

// Splits at the first "=", so "a=b=c" gives key "a" and value "b=c", and "k=" gives an empty
// value. A word without "=" or starting with "=" is refused, and the first bad word stops the
// loop.
bool SplitSets(const std::vector<std::string>& sets, CliArguments& args, std::ostream& err) {
    for (const std::string& set : sets) {
        const auto equals = set.find('=');
        if (equals == std::string::npos || equals == 0) {
            err << "tessivane-cli: --set takes KEY=VALUE, got '" << OneLine(set) << "'\n";
            return false;
        }
        args.sets.emplace_back(set.substr(0, equals), set.substr(equals + 1));
    }
    return true;
}

// CLI11 takes a word of three dashes or more ("---x") for a file. Such a word is a file only
// after "--": taken as a file more often than it stands after "--", it was an unknown option.
bool RefuseDashedFiles(const std::vector<std::string>& argv, const CliArguments& args, std::ostream& err) {
    // argv[0] is skipped. The separator is the first "--", or end when there is none.
    const auto separator = std::find(argv.begin() + (argv.empty() ? 0 : 1), argv.end(), "--");
    for (const std::string& word : args.files) {
        // If a dashed word appears among the files more often than it appears after "--", at least
        // one copy stood before "--" and was an unknown option. For example, "---x a.txt" gives 1
        // in the files against 0 after "--" and is refused, while "-- ---x" gives 1 against 1 and
        // passes. A lone "-" is not checked.
        if (word.size() > 1 && word[0] == '-' &&
            std::count(args.files.begin(), args.files.end(), word) >
                std::count(separator + (separator == argv.end() ? 0 : 1), argv.end(), word)) {
            err << "tessivane-cli: The following argument was not expected: " << OneLine(word) << "\n";
            return false;
        }
    }
    return true;
}

}  // namespace

std::string OneLine(std::string_view text) {
    std::string line(text);
    for (char& c : line) {
        // The cast keeps bytes of 0x80 and above out of the test, so UTF-8 letters pass unchanged
        // and only C0 controls and DEL become "?".
        if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') {
            c = '?';
        }
    }
    return line;
}

std::string PathLine(const std::filesystem::path& path) {
    return OneLine(platform::PathToUtf8(path));
}

ParsedArguments ParseArguments(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err) {
    CLI::App app{
        "Turns article files into a small, linked static web site.\n"
        "  tessivane-cli [options] FILE...\n  tessivane-cli [options] --folder DIR",
        "tessivane-cli"};
    CliArguments args;
    RawOptions raw;
    AddOptions(app, args, raw);
    // CLI11 reads "/titles" as --titles on Windows: options are "-x" and "--xx" only, so that a rooted
    // path is a source there as it is here.
    app.allow_windows_style_options(false);
    // The arguments after argv[0] in reverse order, the order in which CLI11's vector form of
    // parse takes them. An empty argv gives an empty vector.
    std::vector<std::string> reversed(argv.rbegin(), argv.rend() - (argv.empty() ? 0 : 1));
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return {std::nullopt, kExitDone};
    } catch (const CLI::CallForVersion& version) {
        out << version.what() << "\n";
        return {std::nullopt, kExitDone};
    } catch (const CLI::ParseError& error) {
        err << "tessivane-cli: " << OneLine(error.what()) << "\n";
        return {std::nullopt, kExitUsage};
    }
    // The checks short-circuit, so only the first failing one prints its line.
    if (!SplitSets(raw.sets, args, err) || !ParseSeed(raw.seed, args, err) ||
        !ParseSitemap(raw.sitemap, args, err) || !RefuseDashedFiles(argv, args, err)) {
        return {std::nullopt, kExitUsage};
    }
    // Exactly one source kind is allowed: both kinds, or neither, compare equal here and are
    // refused.
    if (args.folder.has_value() == !args.files.empty()) {
        err << "tessivane-cli: give either FILE... or --folder DIR (see --help)\n";
        return {std::nullopt, kExitUsage};
    }
    return {std::move(args), kExitDone};
}

}  // namespace tessivane::cli
