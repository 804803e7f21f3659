// Articles of one run whose pages share a name, so that the later page replaced the earlier one.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tessivane::engine {

/// Two articles of the list (0-based places) that gave one page name.
struct Collision {
    std::string pageName;  // GBK
    std::size_t earlier = 0;
    std::size_t later = 0;

    bool operator==(const Collision&) const = default;
};

/// Each article whose page name an earlier article already had, as the file system compares names
/// (letter case ignored on Windows), with the nearest such article, in list order of the later one.
std::vector<Collision> FindCollisions(const std::vector<std::string>& pageNames);

}  // namespace tessivane::engine
