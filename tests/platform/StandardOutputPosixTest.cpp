// The standard output stream on POSIX systems names why a write failed: a full disk, a reader gone.
#include "platform/StandardOutput.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <system_error>

namespace tessivane::platform {
namespace {

// Runs a writer in a child whose standard output is `descriptor`; gives the errno it met, 0 for none.
int ErrorInChild(int descriptor) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGPIPE, SIG_IGN);  // as a shell may leave it; the write then fails with EPIPE
        ::dup2(descriptor, STDOUT_FILENO);
        StandardOutput out(StandardStream::Output);
        out << std::string(1 << 20, 'x');
        out.flush();
        ::_exit(out.Error().value());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(StandardOutputPosixTest, AFailedWriteKeepsItsCause) {
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    EXPECT_EQ(ErrorInChild(full), ENOSPC);
    ::close(full);

    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    ::close(pipe[0]);  // the reader is gone
    EXPECT_EQ(ErrorInChild(pipe[1]), EPIPE);
    ::close(pipe[1]);

    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    EXPECT_EQ(ErrorInChild(null), 0);
    ::close(null);
}

}  // namespace
}  // namespace tessivane::platform
