// The signals a failed write may raise on POSIX systems: the file-size limit's and the closed pipe's.
#include "platform/WriteSignals.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "fakes/TempFolder.h"
#include "platform/LocalDisk.h"

namespace tessivane::platform {
namespace {

// Beyond the limit the write fails with its cause and the name keeps what it held; without
// LetFileSizeLimitFailWrites the signal would end the child.
TEST(WriteSignalsPosixTest, AWriteBeyondTheFileSizeLimitFailsWithItsCause) {
    const tessivane::testing::TempFolder folder;
    const std::filesystem::path file = folder.path() / "page.htm";
    tessivane::testing::WriteBytes(file, "old page");
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_DFL);
        LetFileSizeLimitFailWrites();
        const rlimit limit{rlim_t{64} << 10, rlim_t{64} << 10};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        LocalDisk disk;
        ::_exit(disk.WriteFile(file, std::string(std::size_t{1} << 20, 'x'), kPagePolicy).value());
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), EFBIG);
    EXPECT_EQ(tessivane::testing::ReadBytes(file), "old page");
}

TEST(WriteSignalsPosixTest, AClosedPipeEndsQuietlyOnlyUnderItsSignalsDefault) {
    struct sigaction previous {};
    ::sigaction(SIGPIPE, nullptr, &previous);
    ::signal(SIGPIPE, SIG_DFL);
    EXPECT_TRUE(ClosedPipeEndsQuietly());
    ::signal(SIGPIPE, SIG_IGN);
    EXPECT_FALSE(ClosedPipeEndsQuietly());
    ::sigaction(SIGPIPE, &previous, nullptr);
}

}  // namespace
}  // namespace tessivane::platform
