// The local disk over a temporary folder, with the short forms of reads and writes its tests use.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "fakes/TempFolder.h"
#include "platform/FileSystem.h"
#include "platform/LocalDisk.h"

namespace tessivane::platform {

// A base for the local-disk tests. Its wrappers fill in the usual read cap and page policy, so a
// test names only the path and the bytes. Read gives only the bytes, which are empty on failure;
// ReadError gives only the cause.
class LocalDiskFixture : public ::testing::Test {
protected:
    std::string Read(const std::filesystem::path& path) { return disk_.ReadFile(path, kReadCap).bytes; }
    // The cap defaults to kReadCap. A smaller cap lets a test reach TooLarge with a file of a few
    // bytes.
    std::error_code ReadError(const std::filesystem::path& path, std::uint64_t cap = kReadCap) {
        return disk_.ReadFile(path, cap).error;
    }
    std::error_code Write(const std::filesystem::path& path, std::string_view bytes,
                          const WritePolicy& policy = kPagePolicy) {
        return disk_.WriteFile(path, bytes, policy);
    }
    // The error is dropped here, so a caller learns of a failure only through a null result.
    std::unique_ptr<WholeFile> Start(const std::filesystem::path& path) {
        std::error_code error;
        return disk_.StartFile(path, kPagePolicy, error);
    }

    LocalDisk disk_;
    testing::TempFolder dir_;
};

}  // namespace tessivane::platform
