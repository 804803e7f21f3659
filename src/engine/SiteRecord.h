// What a run keeps in its output folder from one run to the next: the seed of its kept random
// links and the pages it made, by which --prune tells the pages of removed articles from anything
// else.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/RunFailures.h"
#include "engine/SiteState.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"

namespace tessivane::engine {

/// Why --prune removed nothing at all.
enum class PruneRefusal {
    None,
    NoRecord,        // no run into the folder has recorded its pages yet
    StateTrouble,    // the state file could not be read: see the run's stateTrouble
    Stopped,         // the run did not make every page, so it cannot tell which are gone
    NoOutputFolder,  // the output folder could not be opened
};

/// What the record said and did in a run, for the front ends to word.
struct SiteRecordOutcome {
    StateTrouble stateTrouble = StateTrouble::None;  // of the state file found at the start
    std::error_code stateError;                      // with StateTrouble::Unreadable
    bool newSeed = false;                   // the kept links took a new seed although a state file was there
    std::optional<std::uint64_t> keptSeed;  // the seed the kept links used
    PruneRefusal pruneRefusal = PruneRefusal::None;
    std::vector<std::string> removed;  // GBK names of the pages --prune removed
    std::vector<PageFailure> kept;     // pages of no article that --prune left, and why
    std::error_code saveError;         // why the state file could not be written
};

/// Why --prune left a page of no article.
enum class KeptReason {
    Changed = 1,    // its bytes are no longer those a run wrote
    NotAFile,       // the name holds no plain file any more (a folder, a link)
    OutsideFolder,  // the recorded name is no entry of the output folder
};

const std::error_category& KeptReasonCategory();

inline std::error_code make_error_code(KeptReason reason) {
    return {static_cast<int>(reason), KeptReasonCategory()};
}

class SiteRecord {
public:
    /// Reads the folder's state file when the run keeps links, prunes, or finds one there.
    /// `fixedSeed` wins over a kept seed; without either, a new seed is taken from the clock.
    SiteRecord(platform::Folder* folder, bool keepLinks, bool prune, std::optional<std::uint64_t> fixedSeed,
               platform::Clock& clock);

    /// The seed of the kept random links; none when the run does not keep them.
    std::optional<std::uint64_t> LinkSeed() const { return outcome_.keptSeed; }
    /// Whether pages are recorded in this run.
    bool Recording() const { return recording_; }

    /// The page (GBK name) as the run made it, written or found unchanged; a later one of the same
    /// name takes its place.
    void Made(const std::string& name, std::uint64_t size, std::uint64_t hash);

    /// After the last page: prunes (when asked, and the run made every page) the recorded pages
    /// whose names no page of this run has, then writes the new state. `runNames` are the names
    /// of every page this run would make, written or not.
    SiteRecordOutcome Finish(const std::set<std::string>& runNames, bool stopped);

private:
    void Prune(const std::set<std::string>& runNames);

    platform::Folder* folder_;
    const bool prune_;
    bool recording_ = false;
    StateRead read_;
    std::map<std::string, RecordedPage> made_;  // by the name's key as the file system compares
    std::set<std::string> dealtWith_;           // keys of records --prune removed, or found not ours
    SiteRecordOutcome outcome_;
};

}  // namespace tessivane::engine

template <>
struct std::is_error_code_enum<tessivane::engine::KeptReason> : std::true_type {};
