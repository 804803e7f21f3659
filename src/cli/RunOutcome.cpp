// What the command line says after a run, on stdout and stderr, and the status it ends with.
#include "cli/RunOutcome.h"

#include "cli/CliArguments.h"
#include "engine/RunReport.h"
#include "platform/CodePage.h"
#include "platform/PageLinks.h"

namespace tessivane::cli {
namespace {

// When the folder could not be created, the early return skips both page lists. Otherwise article
// page failures are named before index page failures.
void NameFailedPages(const engine::RunResult& result, std::ostream& err) {
    if (result.folderError) {
        err << "tessivane-cli: cannot create the output folder " << PathLine(result.outputFolder);
        // The "(at ...)" part is added only when the path that failed differs from the output
        // folder.
        if (result.uncreatedFolder != result.outputFolder) {
            err << " (at " << PathLine(result.uncreatedFolder) << ")";
        }
        err << ": " << result.folderError.message() << "; no page could be written\n";
        return;
    }
    for (const std::vector<engine::PageFailure>* failures :
         {&result.articlePageFailures, &result.indexPageFailures}) {
        for (const engine::PageFailure& failure : *failures) {
            err << "tessivane-cli: cannot write the page " << OneLine(platform::LinkToUtf8(failure.name))
                << ": " << failure.cause.message() << "\n";
        }
    }
}

// 49988 as "49,988".
std::string Grouped(int number) {
    std::string digits = std::to_string(number);
    // Commas go in from the right, so earlier positions stay valid. For 1234567, at is 4 and gives
    // "1234,567", then at is 1 and gives "1,234,567"; 999 gets none.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ",");
    }
    return digits;
}

}  // namespace

std::string WrittenLine(int written, int unchanged, std::optional<int> removed) {
    // The noun "file" or "files" follows only the written count. The unchanged count has no noun
    // of its own.
    std::string line = "tessivane-cli: " + Grouped(written) + (written == 1 ? " file" : " files") +
                       " written, " + Grouped(unchanged) + " unchanged";
    // The removed part appears whenever a count is passed, so a removed count of 0 still prints.
    if (removed) {
        line += ", " + Grouped(*removed) + " removed";
    }
    return line + "\n";
}

bool NameSiteRecord(const engine::SiteRecordOutcome& site, bool pruneAsked,
                    const std::filesystem::path& folder, std::ostream& err) {
    const std::filesystem::path state = folder / platform::Utf8ToPath(engine::kSiteStateName);
    // Gives the text for stateTrouble, and an empty one for None. It is shared by the new-seed
    // line and the prune-refusal line, so both describe the state file in the same words.
    const auto trouble = [&] {
        switch (site.stateTrouble) {
            case engine::StateTrouble::Corrupt:
                return std::string("is not in the form this version writes");
            case engine::StateTrouble::Newer:
                return std::string("was written by a newer version, and stays as it is");
            case engine::StateTrouble::Unreadable:
                return "cannot be read: " + site.stateError.message();
            case engine::StateTrouble::None:
                break;
        }
        return std::string();
    };
    if (site.newSeed) {
        err << "tessivane-cli: the site's state file " << PathLine(state) << " " << trouble()
            << "; the kept random links take a new seed\n";
    }
    // Prune refusals are named only when --prune was asked; NoOutputFolder and None print nothing.
    if (pruneAsked) {
        switch (site.pruneRefusal) {
            case engine::PruneRefusal::NoRecord:
                err << "tessivane-cli: --prune removes nothing: no earlier run recorded its pages in "
                    << PathLine(folder) << " (this one has)\n";
                break;
            case engine::PruneRefusal::StateTrouble:
                err << "tessivane-cli: --prune removes nothing: the site's state file " << PathLine(state)
                    << " " << trouble() << "\n";
                break;
            case engine::PruneRefusal::Stopped:
                err << "tessivane-cli: --prune removes nothing: the run stopped before it made every page\n";
                break;
            case engine::PruneRefusal::NoOutputFolder:
            case engine::PruneRefusal::None:
                break;
        }
    }
    bool ok = true;
    for (const engine::PageFailure& kept : site.kept) {
        // A page kept because it is not the run's to remove is no failure; one it could not remove is.
        const bool failed = kept.cause.category() != engine::KeptReasonCategory();
        err << "tessivane-cli: --prune " << (failed ? "cannot remove " : "keeps ")
            << OneLine(platform::LinkToUtf8(kept.name)) << ": " << kept.cause.message() << "\n";
        // Only pages that could not be removed clear ok; pages that are merely kept leave it as it
        // is.
        ok = ok && !failed;
    }
    if (site.saveError) {
        err << "tessivane-cli: cannot write the site's state file " << PathLine(state) << ": "
            << site.saveError.message() << "\n";
        ok = false;
    }
    return ok;
}

void NameTroubles(const std::vector<engine::SourceFailure>& unreadableSources,
                  const std::vector<engine::Collision>& collisions,
                  const std::vector<std::size_t>& rewriteLimitHits, const engine::ArticleList& list,
                  std::ostream& err) {
    for (const engine::SourceFailure& source : unreadableSources) {
        err << "tessivane-cli: cannot read " << PathLine(list[source.article]) << ": "
            << source.cause.message() << "; its page has an empty body\n";
    }
    for (const engine::Collision& collision : collisions) {
        err << "tessivane-cli: warning: " << PathLine(list[collision.later]) << " and "
            << PathLine(list[collision.earlier]) << " both make the page "
            << OneLine(platform::LinkToUtf8(collision.pageName)) << "; the later one is kept\n";
    }
    for (const std::size_t article : rewriteLimitHits) {
        err << "tessivane-cli: warning: the title pattern gave up at its search limit on "
            << PathLine(list[article]) << "; its title is left as it was\n";
    }
}

int ReportOutcome(const engine::RunResult& result, const engine::ArticleList& list, int stopSignal,
                  std::ostream& out, std::ostream& err) {
    // The report goes to out first, and all the warnings and failures follow on err.
    out << ReportForTerminal(result.report, result.unreadableSources.size()) << '\n';
    NameTroubles(result.unreadableSources, result.collisions, result.rewriteLimitHits, list, err);
    NameFailedPages(result, err);
    if (result.stopped) {
        err << "tessivane-cli: stopped after " << result.articlesDone << " of " << list.size()
            << " articles\n";
    }
    // A stop with no signal, or a signal without a stop, does not take a signal status; it falls
    // through to the page and source checks.
    if (result.stopped && stopSignal != 0) {
        return kExitSignalBase + stopSignal;
    }
    // Unreadable sources fail the run even though their pages were written with empty bodies.
    return result.FailedPages() > 0 || !result.unreadableSources.empty() ? kExitWriteFailed : kExitDone;
}

std::string ReportForTerminal(const engine::ReportParts& report, std::size_t unreadableSources) {
    // The added line uses CRLF like the statement, so the loop below turns its break into LF too.
    std::string statement = platform::GbkToUtf8(engine::ReportStatement(report));
    if (unreadableSources > 0) {
        statement += "\r\n未能读取的文章：" + std::to_string(unreadableSources) + " 篇";
    }
    std::string out;
    for (std::size_t i = 0; i < statement.size(); ++i) {
        // Only a CR directly before an LF is dropped; a lone CR is copied.
        if (statement[i] == '\r' && i + 1 < statement.size() && statement[i + 1] == '\n') {
            continue;  // the terminal wants bare line feeds
        }
        out.push_back(statement[i]);
    }
    return out;
}

}  // namespace tessivane::cli
