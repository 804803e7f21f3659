// The standard output stream names why a write failed: a full disk, a reader gone.
#include "platform/StandardOutput.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <csignal>
#include <cstdlib>
#include <string>
#include <system_error>

namespace tessivane::platform {
namespace {

#ifndef _WIN32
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
#endif

TEST(StandardOutputTest, AFailedWriteKeepsItsCause) {
#ifdef _WIN32
    GTEST_SKIP() << "fork and /dev/full are POSIX (StandardOutputWin32Test has a pipe without a reader)";
#else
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
#endif
}

}  // namespace
}  // namespace tessivane::platform
