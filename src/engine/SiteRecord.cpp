// What a run keeps in its output folder from one run to the next: the seed of its kept random
// links and the pages it made, by which --prune tells the pages of removed articles from anything
// else.
#include "engine/SiteRecord.h"

#include <algorithm>

#include "engine/KeptLinkPicker.h"
#include "platform/CodePage.h"
#include "platform/FileUpdate.h"
#include "platform/PageLinks.h"

namespace tessivane::engine {
namespace {

class KeptReasonCategoryImpl final : public std::error_category {
public:
    const char* name() const noexcept override { return "tessivane-kept"; }

    std::string message(int value) const override {
        switch (static_cast<KeptReason>(value)) {
            case KeptReason::Changed:
                return "changed since a run wrote it";
            case KeptReason::NotAFile:
                return "no longer the file a run wrote";
            case KeptReason::OutsideFolder:
                return "not a name in the output folder";
        }
        return "kept";
    }
};

// A seed no other site is likely to have: the clock's nanoseconds, mixed.
std::uint64_t NewSeed(platform::Clock& clock) {
    const auto now = static_cast<std::uint64_t>(clock.Now().count());
    return StableHash(std::string_view(reinterpret_cast<const char*>(&now), sizeof now), now);
}

}  // namespace

const std::error_category& KeptReasonCategory() {
    static const KeptReasonCategoryImpl category;
    return category;
}

SiteRecord::SiteRecord(platform::Folder* folder, bool keepLinks, bool prune,
                       std::optional<std::uint64_t> fixedSeed, platform::Clock& clock)
    : folder_(folder), prune_(prune) {
    if (folder_ == nullptr) {
        outcome_.pruneRefusal = prune ? PruneRefusal::NoOutputFolder : PruneRefusal::None;
    } else {
        read_ = ReadSiteState(*folder_);
        recording_ = keepLinks || prune || read_.found;
    }
    outcome_.stateTrouble = read_.trouble;
    outcome_.stateError = read_.error;
    if (!keepLinks) {
        return;
    }
    if (fixedSeed) {
        outcome_.keptSeed = fixedSeed;
    } else if (read_.trouble == StateTrouble::None && read_.state.seed) {
        outcome_.keptSeed = read_.state.seed;
    } else {
        outcome_.keptSeed = NewSeed(clock);
        outcome_.newSeed = read_.trouble != StateTrouble::None;
    }
}

void SiteRecord::Made(const std::string& name, std::uint64_t size, std::uint64_t hash) {
    if (recording_) {
        made_[platform::EntryNameKey(name)] = {name, size, hash};
    }
}

SiteRecordOutcome SiteRecord::Finish(const std::set<std::string>& runNames, bool stopped) {
    if (!recording_) {
        return outcome_;
    }
    if (prune_) {
        if (read_.trouble != StateTrouble::None) {
            outcome_.pruneRefusal = PruneRefusal::StateTrouble;
        } else if (!read_.found) {
            outcome_.pruneRefusal = PruneRefusal::NoRecord;
        } else if (stopped) {
            outcome_.pruneRefusal = PruneRefusal::Stopped;
        } else {
            Prune(runNames);
        }
    }
    // A newer version's file holds what this one cannot tell: it stays as it is.
    if (read_.trouble == StateTrouble::Newer) {
        return outcome_;
    }
    SiteState next;
    next.seed = outcome_.keptSeed;
    if (!next.seed && read_.trouble == StateTrouble::None) {
        next.seed = read_.state.seed;  // kept for when the links are kept again
    }
    // Earlier records of pages this run did not make stay, so that a later --prune may remove
    // them; those --prune has dealt with go.
    for (const RecordedPage& page : read_.state.pages) {
        const std::string key = platform::EntryNameKey(page.name);
        if (made_.count(key) == 0 && dealtWith_.count(key) == 0) {
            made_.emplace(key, page);
        }
    }
    for (auto& [key, page] : made_) {
        next.pages.push_back(std::move(page));
    }
    std::sort(next.pages.begin(), next.pages.end(),
              [](const RecordedPage& a, const RecordedPage& b) { return a.name < b.name; });
    outcome_.saveError = platform::UpdateFile(*folder_, platform::Utf8ToPath(kSiteStateName),
                                              FormatSiteState(next), platform::kPagePolicy)
                             .error;
    return outcome_;
}

void SiteRecord::Prune(const std::set<std::string>& runNames) {
    std::set<std::string> ofTheRun;
    for (const std::string& name : runNames) {
        ofTheRun.insert(platform::EntryNameKey(name));
    }
    for (const RecordedPage& page : read_.state.pages) {
        const std::string key = platform::EntryNameKey(page.name);
        if (ofTheRun.count(key) != 0) {
            continue;
        }
        const std::filesystem::path entry = platform::LinkToName(page.name);
        const auto keep = [&](std::error_code why) {
            outcome_.kept.push_back({page.name, why});
            dealtWith_.insert(key);
        };
        if (!platform::IsEntryName(entry)) {
            keep(KeptReason::OutsideFolder);
            continue;
        }
        const platform::PathInfo info = folder_->Classify(entry);
        if (!info.Exists()) {
            dealtWith_.insert(key);  // gone already
            continue;
        }
        if (info.kind != platform::PathKind::Regular || info.isLink) {
            keep(KeptReason::NotAFile);
            continue;
        }
        // Capped at the size recorded: a longer file reads as too large, so changed.
        const platform::FileRead read = folder_->ReadFile(entry, page.size);
        if (!read.Ok() && read.error != make_error_code(platform::FileError::TooLarge)) {
            outcome_.kept.push_back({page.name, read.error});
            continue;
        }
        if (!read.Ok() || !read.whole || read.bytes.size() != page.size ||
            PageHash(read.bytes) != page.hash) {
            keep(KeptReason::Changed);
            continue;
        }
        if (const std::error_code error = folder_->RemoveFile(entry)) {
            outcome_.kept.push_back({page.name, error});
            continue;
        }
        outcome_.removed.push_back(page.name);
        dealtWith_.insert(key);
    }
}

}  // namespace tessivane::engine
