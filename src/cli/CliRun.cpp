// The command line's job: read the window's saved settings, build the list, run, report.
#include "cli/CliRun.h"

#include <exception>
#include <filesystem>
#include <new>

#include "cli/ChangedList.h"
#include "cli/CliArguments.h"
#include "cli/CliSettings.h"
#include "cli/RunOutcome.h"
#include "cli/SitemapWriter.h"
#include "cli/TerminalHost.h"
#include "cli/TitleListing.h"
#include "engine/FolderListing.h"
#include "engine/RunCheck.h"
#include "engine/RunGeneration.h"
#include "pattern/RegexObject.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "settings/SettingsFiles.h"

namespace tessivane::cli {
namespace fs = std::filesystem;
namespace {

// Paths are made absolute once, before anything is read: a relative path means nothing once the
// current folder is gone.
std::optional<fs::path> Absolute(const std::string& utf8, std::ostream& err) {
    // A path that cannot be made absolute is named on err, and the empty result makes every caller
    // end with kExitUsage.
    const fs::path path = platform::Utf8ToPath(utf8);
    std::optional<fs::path> absolute = platform::AbsolutePath(path);
    if (!absolute) {
        err << "tessivane-cli: the current folder is gone, so " << PathLine(path)
            << " leads nowhere; give an absolute path\n";
    }
    return absolute;
}

// A name that the system would make a device, another name or a file's alternate stream of is
// refused as given: made absolute, "x\CON" would already be the device itself.
bool MayMakeFolder(const std::string& utf8, std::ostream& err) {
    const fs::path path = platform::Utf8ToPath(utf8);
    fs::path name;
    // PathNameRefusal puts into name the part of the path it refuses, and that part is printed
    // beside the whole path.
    const std::error_code refusal = platform::PathNameRefusal(path, name);
    if (refusal) {
        err << "tessivane-cli: --output " << PathLine(path) << ": " << PathLine(name) << ": "
            << refusal.message() << "\n";
    }
    return !refusal;
}

bool IsFolder(const fs::path& folder, const CliWorld& world) {
    const platform::PathInfo info = world.files.Classify(folder);
    if (info.kind == platform::PathKind::Folder) {
        return true;
    }
    // The cause is the classification's own error when it has one. Otherwise a missing path
    // reports "no such file" and anything else that exists, such as a plain file, reports "not a
    // directory".
    const std::error_code cause = info.error ? info.error
                                  : info.kind == platform::PathKind::Missing
                                      ? std::make_error_code(std::errc::no_such_file_or_directory)
                                      : std::make_error_code(std::errc::not_a_directory);
    world.err << "tessivane-cli: --folder " << PathLine(folder) << ": " << cause.message() << "\n";
    return false;
}

std::optional<engine::ArticleList> BuildList(const CliArguments& args,
                                             const settings::GenerationOptions& options,
                                             const CliWorld& world) {
    if (args.folder) {
        const std::optional<fs::path> folder = Absolute(*args.folder, world.err);
        if (!folder || !IsFolder(*folder, world)) {
            return std::nullopt;
        }
        // A list cut short would make a site without the pages it missed, its index included.
        std::error_code cause;
        // The listing error comes back through cause. A non-empty cause refuses the run even
        // though a partial list was returned.
        engine::ArticleList list =
            engine::ListFolderFiles(*folder, options.folderFilter, {}, world.files, &cause);
        if (cause) {
            world.err << "tessivane-cli: cannot list --folder " << PathLine(*folder) << ": "
                      << cause.message() << "\n";
            return std::nullopt;
        }
        return list;
    }
    engine::ArticleList list;
    // Files keep the order given, which is page order. One path that cannot be made absolute stops
    // the whole list rather than being dropped.
    for (const std::string& file : args.files) {
        std::optional<fs::path> absolute = Absolute(file, world.err);
        if (!absolute) {
            return std::nullopt;
        }
        list.push_back(std::move(*absolute));
    }
    return list;
}

// What the engine's check refuses is refused before anything is written, with its cause.
bool MayRun(const engine::RunCheck& check, std::ostream& err) {
    // Every cause except None prints one line and gives false.
    switch (check.cause) {
        case engine::RunCause::None:
            return true;
        case engine::RunCause::PatternEmpty:
            err << "tessivane-cli: the title rewrite is on but its pattern (匹配式) is empty\n";
            break;
        case engine::RunCause::PatternInvalid:
            // The pattern is held as GBK and converted to UTF-8 for the terminal before OneLine
            // strips its control characters.
            err << "tessivane-cli: the title pattern '" << OneLine(platform::GbkToUtf8(check.pattern))
                << "' does not compile: " << check.patternError.message << " at offset "
                << check.patternError.offset << "\n";
            break;
        case engine::RunCause::OutputHoldsSources:
            err << "tessivane-cli: the output folder holds source files, whose pages would replace them: "
                << PathLine(check.outputFolder) << "\n";
            break;
        case engine::RunCause::OutputHoldsSettings:
            err << "tessivane-cli: the output folder holds the settings in use "
                   "(程序配置.ini, 模板1..5), which pages would replace: "
                << PathLine(check.outputFolder) << "\n";
            break;
    }
    return false;
}

// lastLine: what the run did to its folder, said after everything else.
int Generate(const engine::ArticleList& list, const CliArguments& args, engine::RunContext& context,
             const CliWorld& world, std::string& lastLine) {
    std::ostream& err = world.err;
    // The output folder is checked and made absolute before CheckRun, so the check sees the folder
    // the run will really write to.
    if (args.output) {
        if (!MayMakeFolder(*args.output, err)) {
            return kExitUsage;
        }
        context.outputFolder = Absolute(*args.output, err);
        if (!context.outputFolder) {
            return kExitUsage;
        }
    }
    std::optional<fs::path> changedList;
    // The list path is made absolute before the run as well, so a missing current folder refuses
    // the run before any page is written.
    if (args.changed && !(changedList = Absolute(*args.changed, err))) {
        return kExitUsage;
    }
    // Turned on only when a sitemap or a changed list will read the run's pages.
    context.listPages = args.sitemap || args.changed;
    context.prune = args.prune;
    if (!MayRun(engine::CheckRun(list, context), err)) {
        return kExitUsage;
    }
    const engine::RunResult result = engine::RunGeneration(list, context);
    // Without world.signals, 0 is passed as the caught signal.
    int status =
        ReportOutcome(result, list, world.signals != nullptr ? world.signals->Caught() : 0, world.out, err);
    // A later failure turns a status of 0 into 1 but keeps an earlier non-zero status; for
    // example, 130 from SIGINT stays 130.
    const auto failed = [&status] { status = status == kExitDone ? kExitWriteFailed : status; };
    SitemapOutcome sitemap;
    // Without --sitemap, sitemap keeps its default value, which the counts and the changed list
    // below still read.
    if (args.sitemap && !(sitemap = WriteSitemap(result, *args.sitemap, err)).ok) {
        failed();
    }
    // Run whether or not the sitemap failed, so each failure is named.
    if (!NameSiteRecord(result.site, args.prune, result.outputFolder, err)) {
        failed();
    }
    // Written files add pages, index pages and sitemap files; for example, 3 + 1 + 1 gives 5. The
    // removed count is given only with --prune.
    lastLine = WrittenLine(
        result.pagesWritten + result.indexPagesWritten + static_cast<int>(sitemap.written.size()),
        result.pagesUnchanged + result.indexPagesUnchanged + sitemap.unchanged,
        args.prune ? std::optional<int>(static_cast<int>(result.site.removed.size())) : std::nullopt);
    // The list comes last because its lines need the sitemap files just written. KeptFiles refers
    // to the list and to the settings files without copying them.
    if (changedList &&
        !WriteChangedList(*changedList, ChangedLines(result, sitemap.written, args.sitemap), result,
                          sitemap.written, {list, context.settingsFiles}, context.files, err)) {
        failed();
    }
    return status;
}

int Run(const std::vector<std::string>& argv, const CliWorld& world, std::string& lastLine) {
    std::ostream& err = world.err;
    const ParsedArguments parsed = ParseArguments(argv, world.out, err);
    if (!parsed.request) {
        return parsed.exitCode;
    }
    const CliArguments& args = *parsed.request;
    const std::optional<CliSettings> loaded = LoadOptions(args, world.files, err);
    if (!loaded) {
        return kExitUsage;
    }
    const settings::GenerationOptions& options = loaded->options;
    const std::optional<engine::ArticleList> list = BuildList(args, options, world);
    if (!list) {
        return kExitUsage;
    }
    // An empty list writes nothing and is not an error: it ends with status 0.
    if (list->empty()) {
        err << "tessivane-cli: no articles to process\n";
        return kExitDone;
    }
    // Created before both the --titles check and the run, since each of them uses it.
    pattern::RegexObject regex;
    regex.CreateComponent();
    engine::FixedOptions source(options);
    // The progress bar is drawn only without --quiet and when err is a terminal.
    TerminalHost host(err, !args.quiet && world.errIsTerminal, args.open, world.signals, world.clock);
    engine::RunContext context{.options = source,
                               .host = host,
                               .regex = regex,
                               .files = world.files,
                               .clock = world.clock,
                               .seed = args.seed,
                               .settingsFiles = settings::SettingsFilesIn(loaded->folder)};
    if (args.titles) {
        // --titles uses the check that needs only the options and the regex, because no output
        // folder is written.
        return MayRun(engine::CheckRun(source, regex), err) ? PrintTitles(*list, context, world.out, err)
                                                            : kExitUsage;
    }
    return Generate(*list, args, context, world, lastLine);
}

// Output lost is a failure like a page lost, but for a reader that is gone (`tessivane-cli ... | head`)
// while its signal has its default disposition.
int CheckOutput(int status, const CliWorld& world) {
    // The flush comes first so that buffered output which failed shows in the stream's state.
    world.out.flush();
    if (world.out) {
        return status;
    }
    const std::error_code cause =
        world.outputError ? world.outputError() : std::make_error_code(std::errc::io_error);
    // A reader that went away, as with "| head", ends with 141 and no message, and the run's own
    // status is dropped.
    if (cause == std::errc::broken_pipe && world.closedPipeEndsQuietly) {
        return kExitSignalBase + kBrokenPipeSignal;
    }
    world.err << "tessivane-cli: cannot write to standard output: " << cause.message() << "\n";
    // The write failure turns 0 into 1 but keeps an earlier failure's status.
    return status == kExitDone ? kExitWriteFailed : status;
}

}  // namespace

int RunCli(const std::vector<std::string>& argv, const CliWorld& world) {
    try {
        std::string lastLine;
        const int status = CheckOutput(Run(argv, world, lastLine), world);
        // Printed after CheckOutput, so the summary is the last line on err. It stays empty when
        // the run did not reach Generate's summary.
        world.err << lastLine;
        return status;
    } catch (const std::bad_alloc&) {
        // Pages may have been written: no "nothing written" status.
        world.err << "tessivane-cli: the run ended early: "
                  << std::make_error_code(std::errc::not_enough_memory).message() << "\n";
        // Status 1 rather than 2, because pages may already be on disk.
        return kExitWriteFailed;
    } catch (const std::exception& error) {
        world.err << "tessivane-cli: " << OneLine(error.what()) << "\n";
    } catch (...) {
        world.err << "tessivane-cli: an unexpected error ended the run\n";
    }
    // Any other exception has already printed its line and ends with the usage status.
    return kExitUsage;
}

}  // namespace tessivane::cli
