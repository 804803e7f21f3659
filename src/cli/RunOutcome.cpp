// What the command line says after a run, on stdout and stderr, and the status it ends with.
#include "cli/RunOutcome.h"

#include <algorithm>

#include "cli/CliArguments.h"
#include "engine/RunReport.h"
#include "platform/CodePage.h"

namespace tessivane::cli {
namespace {

constexpr std::size_t kFailuresShown = 5;

std::string Shown(const std::filesystem::path& path) {
    return OneLine(path.string());
}

void NameFailedPages(const engine::RunResult& result, std::ostream& err) {
    if (result.failedPages == 0) {
        return;
    }
    err << "tessivane-cli: " << result.failedPages << " page(s) could not be written\n";
    const std::size_t shown = std::min(kFailuresShown, result.failures.size());
    for (std::size_t i = 0; i < shown; ++i) {
        err << "  " << OneLine(platform::GbkToUtf8(result.failures[i])) << '\n';
    }
}

void NameTroubles(const engine::RunResult& result, const engine::ArticleList& list, std::ostream& err) {
    for (const std::size_t source : result.unreadableSources) {
        err << "tessivane-cli: cannot read " << Shown(list[source]) << "; its page has an empty body\n";
    }
    for (const engine::Collision& collision : result.collisions) {
        err << "tessivane-cli: warning: " << Shown(list[collision.later]) << " and "
            << Shown(list[collision.earlier]) << " both make the page "
            << OneLine(platform::GbkToUtf8(collision.pageName)) << "; the later one is kept\n";
    }
    for (const std::size_t article : result.rewriteLimitHits) {
        err << "tessivane-cli: warning: the title pattern gave up at its search limit on "
            << Shown(list[article]) << "; its title is left as it was\n";
    }
}

}  // namespace

int ReportOutcome(const engine::RunResult& result, const std::optional<engine::ReportParts>& report,
                  const engine::ArticleList& list, int stopSignal, std::ostream& out, std::ostream& err) {
    if (report) {
        engine::ReportParts final = *report;
        final.failedArticlePages = result.failedArticlePages;
        final.failedIndexPages = result.failedIndexPages;
        out << ReportForTerminal(final, result.unreadableSources.size()) << '\n';
    }
    NameTroubles(result, list, err);
    NameFailedPages(result, err);
    if (result.stopped) {
        err << "tessivane-cli: stopped after " << result.articlesDone << " of " << list.size()
            << " articles\n";
    }
    if (result.stopped && stopSignal != 0) {
        return kExitSignalBase + stopSignal;
    }
    return result.failedPages > 0 || !result.unreadableSources.empty() ? kExitWriteFailed : kExitDone;
}

std::string ReportForTerminal(const engine::ReportParts& report, std::size_t unreadableSources) {
    std::string statement = platform::GbkToUtf8(engine::ReportStatement(report));
    if (unreadableSources > 0) {
        statement += "\r\n未能读取的文章：" + std::to_string(unreadableSources) + " 篇";
    }
    std::string out;
    for (std::size_t i = 0; i < statement.size(); ++i) {
        if (statement[i] == '\r' && i + 1 < statement.size() && statement[i + 1] == '\n') {
            continue;  // the terminal wants bare line feeds
        }
        out.push_back(statement[i]);
    }
    return out;
}

}  // namespace tessivane::cli
