// Articles of one run whose pages share a name, so that the later page replaced the earlier one.
#include "engine/PageCollisions.h"

#include <algorithm>
#include <numeric>

namespace tessivane::engine {

std::vector<Collision> FindCollisions(const std::vector<std::string>& pageNames) {
    std::vector<std::size_t> order(pageNames.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Names in order, each name's articles in list order: a name's repeats stand side by side.
    std::stable_sort(order.begin(), order.end(),
                     [&pageNames](std::size_t a, std::size_t b) { return pageNames[a] < pageNames[b]; });
    std::vector<Collision> collisions;
    for (std::size_t i = 1; i < order.size(); ++i) {
        if (pageNames[order[i]] == pageNames[order[i - 1]]) {
            collisions.push_back({pageNames[order[i]], order[i - 1], order[i]});
        }
    }
    std::sort(collisions.begin(), collisions.end(),
              [](const Collision& a, const Collision& b) { return a.later < b.later; });
    return collisions;
}

}  // namespace tessivane::engine
