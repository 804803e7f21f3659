// The standard output on Windows names why a write failed: a reader that went away.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/StandardOutput.h"

namespace tessivane::platform {
namespace {

// The stream's handle is taken when it is made: the test hands it a pipe in place of its own.
class HandedOutput {
public:
    explicit HandedOutput(HANDLE handle) : saved_(GetStdHandle(STD_OUTPUT_HANDLE)) {
        SetStdHandle(STD_OUTPUT_HANDLE, handle);
    }
    ~HandedOutput() { SetStdHandle(STD_OUTPUT_HANDLE, saved_); }
    HandedOutput(const HandedOutput&) = delete;
    HandedOutput& operator=(const HandedOutput&) = delete;

private:
    HANDLE saved_;
};

std::error_code WriteMegabyteTo(HANDLE handle) {
    const HandedOutput handed(handle);
    StandardOutput out(StandardStream::Output);
    out << std::string(1 << 20, 'x');
    out.flush();
    return out.Error();
}

TEST(StandardOutputWin32Test, AReaderThatWentAwayIsABrokenPipe) {
    HANDLE read = nullptr;
    HANDLE write = nullptr;
    ASSERT_TRUE(CreatePipe(&read, &write, nullptr, 0));
    CloseHandle(read);  // the reader is gone
    const std::error_code error = WriteMegabyteTo(write);
    CloseHandle(write);
    EXPECT_EQ(error, std::errc::broken_pipe) << error.message();
    EXPECT_EQ(error.message(), "Broken pipe");
}

TEST(StandardOutputWin32Test, BytesGoThroughAsTheyAreWithoutCarriageReturns) {
    HANDLE read = nullptr;
    HANDLE write = nullptr;
    ASSERT_TRUE(CreatePipe(&read, &write, nullptr, 1 << 16));
    {
        const HandedOutput handed(write);
        StandardOutput out(StandardStream::Output);
        out << "中文\n\xFF";
        out.flush();
        EXPECT_FALSE(out.Error());
    }
    CloseHandle(write);
    char bytes[64];
    DWORD got = 0;
    ASSERT_TRUE(ReadFile(read, bytes, sizeof bytes, &got, nullptr));
    CloseHandle(read);
    EXPECT_EQ(std::string(bytes, got), "中文\n\xFF");
}

}  // namespace
}  // namespace tessivane::platform
