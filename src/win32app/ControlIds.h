// The Win32 control identifier of each row of the control table: its place in the table, past the
// identifiers Windows gives meanings of its own (IDOK, IDCANCEL...). Tests find controls by it.
#pragma once

#include <cstddef>

#include "window/ControlTable.h"

namespace tessivane::win32app {

inline constexpr int kFirstControlId = 1000;

inline int ControlId(const window::ControlRow& row) {
    return kFirstControlId + static_cast<int>(&row - window::Controls().data());
}

/// The row of the identifier, or none.
inline const window::ControlRow* ControlWithId(int id) {
    const auto index = static_cast<std::size_t>(id - kFirstControlId);
    return id >= kFirstControlId && index < window::Controls().size() ? &window::Controls()[index] : nullptr;
}

}  // namespace tessivane::win32app
