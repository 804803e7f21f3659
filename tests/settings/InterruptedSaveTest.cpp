// A save killed at a random moment leaves every file whole: the old bytes or the new ones.
#include <gtest/gtest.h>
#ifdef _WIN32
#include "fakes/Win32Child.h"
#else
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "SettingsTestSupport.h"
#include "settings/SavedSettings.h"

namespace tessivane::settings {
namespace {

GenerationOptions LargeState(char fill, int index) {
    GenerationOptions options = DesignedOptions();
    for (std::string& text : options.templates) {
        text = std::string(20000, fill);
    }
    options.templateIndex = index;
    options.matchText = std::string(9000, fill);
    options.replaceText = std::string(9000, fill);
    options.dropFirstLine = index % 2 == 0;
    return options;
}

struct SavedBytes {
    std::string settings;
    std::string template1;
};

SavedBytes SaveAndRead(const std::filesystem::path& folder, const GenerationOptions& options) {
    platform::LocalDisk disk;
    SettingsStore store(disk);
    store.BindFile(SettingsFilePath(folder));
    EXPECT_TRUE(SaveSettings(store, folder, options));
    return {tessivane::testing::ReadBytes(SettingsFilePath(folder)),
            tessivane::testing::ReadBytes(TemplateFilePath(folder, 1))};
}

// Saves again and again, in turn the two states, until the process is killed (or gives up).
[[noreturn]] void SaveForever(const std::filesystem::path& folder, const GenerationOptions& stateA,
                              const GenerationOptions& stateB) {
    platform::LocalDisk disk;
    SettingsStore store(disk);
    store.BindFile(SettingsFilePath(folder));
    for (int i = 0; i < 100000; ++i) {
        SaveSettings(store, folder, i % 2 == 0 ? stateB : stateA);
    }
    std::_Exit(0);
}

#ifdef _WIN32
const char* const kSaver = "saver";

// The test again, as a child that saves into the folder it names until it is killed; after its
// first save has begun, as the marker file it leaves says, the child is killed at a random moment.
void SaveInAChildAndKillIt(const std::filesystem::path& folder, std::mt19937& random) {
    SetEnvironmentVariableW(L"TESSIVANE_SAVE_FOLDER", folder.c_str());
    const HANDLE child = tessivane::testing::StartThisTestAgain(kSaver);
    ASSERT_NE(child, nullptr);
    while (!std::filesystem::exists(folder / "started") && WaitForSingleObject(child, 0) == WAIT_TIMEOUT) {
        Sleep(1);
    }
    std::uniform_int_distribution<int> delayMilliseconds(1, 30);
    Sleep(static_cast<DWORD>(delayMilliseconds(random)));
    TerminateProcess(child, 1);
    tessivane::testing::WaitForChild(child);
    std::filesystem::remove(folder / "started");
}
#else
void SaveInAChildAndKillIt(const std::filesystem::path& folder, const GenerationOptions& stateA,
                           const GenerationOptions& stateB, std::mt19937& random) {
    std::uniform_int_distribution<int> delayMicroseconds(500, 30000);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SaveForever(folder, stateA, stateB);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
}
#endif

class InterruptedSaveTest : public testing::ScratchFolder {};

TEST_F(InterruptedSaveTest, KilledSavesLeaveTheOldOrTheNewFileWhole) {
    const GenerationOptions stateA = LargeState('a', 1);
    const GenerationOptions stateB = LargeState('b', 2);
#ifdef _WIN32
    if (tessivane::testing::InChild(kSaver)) {
        const std::filesystem::path folder = _wgetenv(L"TESSIVANE_SAVE_FOLDER");
        tessivane::testing::WriteBytes(folder / "started", "");
        SaveForever(folder, stateA, stateB);
    }
#endif
    std::filesystem::create_directory(folder_ / "a");
    std::filesystem::create_directory(folder_ / "b");
    const SavedBytes bytesA = SaveAndRead(folder_ / "a", stateA);
    const SavedBytes bytesB = SaveAndRead(folder_ / "b", stateB);
    ASSERT_NE(bytesA.settings, bytesB.settings);

    const std::filesystem::path folder = folder_ / "live";
    std::filesystem::create_directory(folder);
    SaveAndRead(folder, stateA);

    std::mt19937 random(20240601);
    for (int round = 0; round < 20; ++round) {
#ifdef _WIN32
        SaveInAChildAndKillIt(folder, random);
#else
        SaveInAChildAndKillIt(folder, stateA, stateB, random);
#endif

        const std::string settings = tessivane::testing::ReadBytes(SettingsFilePath(folder));
        const std::string template1 = tessivane::testing::ReadBytes(TemplateFilePath(folder, 1));
        EXPECT_TRUE(settings == bytesA.settings || settings == bytesB.settings) << "round " << round;
        EXPECT_TRUE(template1 == bytesA.template1 || template1 == bytesB.template1) << "round " << round;
    }

    // Whatever temporary a killed save left goes with the next save: the six files are all there is.
    SaveAndRead(folder, stateA);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        EXPECT_NE(platform::PathToUtf8(entry.path().filename()).front(), '.') << entry.path();
        ++files;
    }
    EXPECT_EQ(files, 6);
}

}  // namespace
}  // namespace tessivane::settings
