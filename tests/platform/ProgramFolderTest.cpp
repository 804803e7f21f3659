// Which folders belong to the system's installed software and are never written.
#include <gtest/gtest.h>

#include "platform/ProgramFolder.h"

namespace tessivane::platform {
namespace {

// Matching goes by whole components after ".." is resolved, so "/usrx/bin" and "/tmp/usr" fail
// while "/home/../usr/x" passes. Relative and empty paths are never system folders, and neither is
// "/".
TEST(ProgramFolderTest, OnlyUsrAndOptAndWhatLiesBelowThemAreSystemFolders) {
    const struct {
        const char* folder;
        bool system;
    } cases[] = {
        {"/usr", true},
        {"/usr/bin", true},
        {"/usr/local/bin/", true},
        {"/opt/tessivane", true},
        {"/usr/../usr/bin", true},
        {"/home/me/tessivane", false},
        {"/usrx/bin", false},
        {"/", false},
        {"usr/bin", false},
        {"/tmp/usr", false},
        {"/home/../usr/x", true},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSystemFolder(c.folder), c.system) << c.folder;
    }
}

}  // namespace
}  // namespace tessivane::platform
