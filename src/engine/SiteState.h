// What an output folder remembers of the runs into it, in a small file of the program's own: the
// seed of its kept random links and the pages the program made there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/FileSystem.h"

namespace tessivane::engine {

/// The state file's name: hidden where names with a leading dot are, and like no page's.
inline constexpr std::string_view kSiteStateName = ".tessivane-site";

/// A page as the program made it: what --prune compares before it deletes anything.
struct RecordedPage {
    std::string name;  // GBK, an entry of the output folder
    std::uint64_t size = 0;
    std::uint64_t hash = 0;  // PageHash of the bytes

    bool operator==(const RecordedPage&) const = default;
};

struct SiteState {
    std::optional<std::uint64_t> seed;  // of the kept random links
    std::vector<RecordedPage> pages;    // by name, each once

    bool operator==(const SiteState&) const = default;
};

/// Why a state could not be taken from the folder.
enum class StateTrouble {
    None,     // read, or no state file yet
    Corrupt,  // not in the form this program writes
    Newer,    // written by a newer version, whose form this one does not know
    Unreadable,
};

struct StateRead {
    bool found = false;  // the folder has a state file, whatever its trouble
    SiteState state;     // empty unless trouble is None
    StateTrouble trouble = StateTrouble::None;
    std::error_code error;  // with Unreadable
};

/// The hash a made page is recorded by.
std::uint64_t PageHash(std::string_view bytes);

std::string FormatSiteState(const SiteState& state);
/// The state the text holds; trouble says why there is none.
SiteState ParseSiteState(std::string_view text, StateTrouble& trouble);

StateRead ReadSiteState(platform::Folder& folder);
/// Written whole: the folder holds the old state or the new one, whatever stops the program.
std::error_code WriteSiteState(platform::Folder& folder, const SiteState& state);

}  // namespace tessivane::engine
