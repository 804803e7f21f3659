// Articles of one run whose pages share a name, so that the later page replaced the earlier one.
#include "engine/PageCollisions.h"

#include <algorithm>
#include <numeric>

#include "platform/FileSystem.h"

namespace tessivane::engine {

std::vector<Collision> FindCollisions(const std::vector<std::string>& pageNames) {
    // Names as the file system tells them apart: on Windows "A.htm" and "a.htm" are one page.
    std::vector<std::string> keys;
    keys.reserve(pageNames.size());
    for (const std::string& name : pageNames) {
        keys.push_back(platform::EntryNameKey(name));
    }
    std::vector<std::size_t> order(pageNames.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Names in order, each name's articles in list order: a name's repeats stand side by side.
    std::stable_sort(order.begin(), order.end(),
                     [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    std::vector<Collision> collisions;
    for (std::size_t i = 1; i < order.size(); ++i) {
        if (keys[order[i]] == keys[order[i - 1]]) {
            collisions.push_back({pageNames[order[i]], order[i - 1], order[i]});
        }
    }
    std::sort(collisions.begin(), collisions.end(),
              [](const Collision& a, const Collision& b) { return a.later < b.later; });
    return collisions;
}

}  // namespace tessivane::engine
