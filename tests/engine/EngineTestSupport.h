// Helpers shared by the engine tests: GBK literals and a temporary folder with files in it.
#pragma once

#include <string>

#include "fakes/GbkLiterals.h"
#include "fakes/TempFolder.h"
#include "text/FolderPaths.h"

namespace tessivane::engine::testing {

using tessivane::testing::G;
using tessivane::testing::P;
using tessivane::testing::ReadBytes;
using tessivane::testing::TempFolder;
using tessivane::testing::WriteBytes;

/// A path text written with "/" for every system, with the system's separator in its place.
inline std::string Native(std::string text) {
    const std::string_view separator = text::PathSeparator();
    for (std::size_t at = text.find('/'); at != std::string::npos;
         at = text.find('/', at + separator.size())) {
        text.replace(at, 1, separator);
    }
    return text;
}

}  // namespace tessivane::engine::testing
