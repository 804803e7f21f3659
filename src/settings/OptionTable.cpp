// The options of a run, one row each.
#include "settings/OptionTable.h"

#include <algorithm>

namespace tessivane::settings {

const std::string& GenerationOptions::CurrentTemplate() const {
    return templates[static_cast<std::size_t>(std::clamp(templateIndex, 0, kTemplateCount - 1))];
}

}  // namespace tessivane::settings
