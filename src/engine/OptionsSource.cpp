// Where a run takes its options from, each at its own moment, and the plain options it is given.
#include "engine/OptionsSource.h"

namespace tessivane::engine {

OptionValue ValueOf(const GenerationOptions& options, OptionId id) {
    return std::visit([&options](auto member) { return OptionValue(options.*member); },
                      settings::Row(id).member);
}

}  // namespace tessivane::engine
