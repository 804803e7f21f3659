// A list option's value with one of its items chosen, as the window model reads it from the list.
#pragma once

#include <type_traits>
#include <variant>

#include "engine/OptionsSource.h"

namespace tessivane::fakes {

inline engine::OptionValue ListItemValue(settings::OptionId id, int item) {
    settings::GenerationOptions options;
    std::visit(
        [&](auto member) {
            using T = std::decay_t<decltype(options.*member)>;
            if constexpr (std::is_enum_v<T>) {
                options.*member = static_cast<T>(item);
            }
        },
        settings::Row(id).member);
    return engine::ValueOf(options, id);
}

}  // namespace tessivane::fakes
