// Helpers shared by the engine tests: GBK literals and a temporary folder with files in it.
#pragma once

#include "fakes/GbkLiterals.h"
#include "fakes/TempFolder.h"

namespace tessivane::engine::testing {

using tessivane::testing::G;
using tessivane::testing::ReadBytes;
using tessivane::testing::TempFolder;
using tessivane::testing::WriteBytes;

}  // namespace tessivane::engine::testing
