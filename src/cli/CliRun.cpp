// The command line's job: read the window's saved settings, build the list, run, report.
#include "cli/CliRun.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "cli/CliArguments.h"
#include "cli/CliSettings.h"
#include "cli/TerminalHost.h"
#include "engine/FolderListing.h"
#include "engine/RunGeneration.h"
#include "engine/SourceSafety.h"
#include "pattern/RegexObject.h"
#include "platform/CodePage.h"

namespace tessivane::cli {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kFailuresShown = 5;

fs::path Absolute(const fs::path& path) {
    return platform::AbsolutePath(path).value_or(path);
}

engine::ArticleList BuildList(const CliArguments& args, const settings::GenerationOptions& options) {
    if (args.folder) {
        return engine::ListFolderFiles(Absolute(*args.folder), options.folderFilter);
    }
    engine::ArticleList list;
    for (const fs::path& file : args.files) {
        list.push_back(Absolute(file));
    }
    return list;
}

// One line per article: page name, TAB, title, as the run would write them; nothing written.
int PrintTitles(const engine::ArticleList& list, engine::RunContext& context, std::ostream& out) {
    for (const engine::PageTitle& page : engine::ListPageTitles(list, context)) {
        out << platform::GbkToUtf8(page.pageName) << '\t' << platform::GbkToUtf8(page.title) << '\n';
    }
    return kExitDone;
}

int Generate(const engine::ArticleList& list, const CliArguments& args, engine::RunContext& context,
             const TerminalHost& host, std::ostream& out, std::ostream& err) {
    if (args.output) {
        context.outputFolder = Absolute(*args.output);
    }
    // Nothing looks at the folder until the run ends: write pages while the next ones are read.
    context.writePagesInBackground = true;
    const fs::path outputFolder = engine::OutputFolderFor(list, context);
    // Pages are named after their sources, so an output folder that holds a source would overwrite it.
    if (!engine::NamesHoldingSources(context.files, outputFolder, list).empty()) {
        err << "tessivane-cli: the output folder holds source files, whose pages would replace them: "
            << OneLine(outputFolder.string()) << "\n";
        return kExitUsage;
    }
    const engine::RunResult result = engine::RunGeneration(list, context);
    if (host.Report()) {
        out << ReportForTerminal(*host.Report()) << '\n';
    }
    if (result.failedPages == 0) {
        return kExitDone;
    }
    err << "tessivane-cli: " << result.failedPages << " page(s) could not be written\n";
    const std::size_t shown = std::min(kFailuresShown, result.failures.size());
    for (std::size_t i = 0; i < shown; ++i) {
        err << "  " << platform::GbkToUtf8(result.failures[i]) << '\n';
    }
    return kExitWriteFailed;
}

}  // namespace

int RunCli(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err) {
    const ParsedArguments parsed = ParseArguments(argv, out, err);
    if (!parsed.request) {
        return parsed.exitCode;
    }
    const CliArguments& args = *parsed.request;
    const std::optional<settings::GenerationOptions> options = LoadOptions(args, err);
    if (!options) {
        return kExitUsage;
    }
    const engine::ArticleList list = BuildList(args, *options);
    if (list.empty()) {
        err << "tessivane-cli: no articles to process\n";
        return kExitDone;
    }
    engine::FixedOptions source(*options);
    TerminalHost host(err, !args.quiet && ::isatty(STDERR_FILENO) == 1, args.open);
    pattern::RegexObject regex;
    regex.CreateComponent();
    engine::RunContext context{.options = source, .host = host, .regex = regex, .seed = args.seed};
    return args.titles ? PrintTitles(list, context, out) : Generate(list, args, context, host, out, err);
}

}  // namespace tessivane::cli
