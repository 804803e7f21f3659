// The options of a run, one row each.
#include "settings/OptionTable.h"

#include <algorithm>

namespace tessivane::settings {

int GenerationOptions::CurrentTab() const {
    return std::clamp(templateIndex, 0, kTemplateCount - 1);
}

const std::string& GenerationOptions::CurrentTemplate() const {
    return templates[static_cast<std::size_t>(CurrentTab())];
}

}  // namespace tessivane::settings
