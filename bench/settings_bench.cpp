// Loading and saving a 50 MB settings file: time, and the heap's high-water mark against the file's size.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include "platform/CodePage.h"
#include "platform/LocalDisk.h"
#include "settings/SavedSettings.h"

namespace {

// Heap bytes held now, counted by usable block size, and the highest value reached; both are
// atomic because any thread may allocate.
std::atomic<std::size_t> heapInUse{0};
std::atomic<std::size_t> heapPeak{0};

// A null block becomes std::bad_alloc, as operator new requires; otherwise the usable size is
// added and the compare-exchange loop raises heapPeak, retrying while another thread's update
// leaves peak below now and stopping once peak is at least now.
void* Counted(void* block) {
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    const std::size_t now = heapInUse += malloc_usable_size(block);
    std::size_t peak = heapPeak.load();
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
    }
    return block;
}

// Subtracts the same malloc_usable_size that Counted added, so the in-use count returns to its
// earlier level once a block is freed.
void Uncounted(void* block) noexcept {
    if (block != nullptr) {
        heapInUse -= malloc_usable_size(block);
        std::free(block);
    }
}

}  // namespace

// Every allocation of the program passes through here, so the peak covers the library's own.
void* operator new(std::size_t size) {
    // A zero-byte request is raised to one byte, so malloc is never asked for zero bytes, a
    // request it may answer with null, which Counted would turn into bad_alloc.
    return Counted(std::malloc(size == 0 ? 1 : size));
}
void* operator new[](std::size_t size) {
    return Counted(std::malloc(size == 0 ? 1 : size));
}
void* operator new(std::size_t size, std::align_val_t align) {
    return Counted(std::aligned_alloc(static_cast<std::size_t>(align), size == 0 ? 1 : size));
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return Counted(std::aligned_alloc(static_cast<std::size_t>(align), size == 0 ? 1 : size));
}
// Every delete form, sized or aligned, ignores the extra arguments and goes through Uncounted,
// since the size comes from malloc_usable_size.
void operator delete(void* block) noexcept {
    Uncounted(block);
}
void operator delete[](void* block) noexcept {
    Uncounted(block);
}
void operator delete(void* block, std::size_t) noexcept {
    Uncounted(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    Uncounted(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
    Uncounted(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
    Uncounted(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    Uncounted(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    Uncounted(block);
}

namespace {

namespace settings = tessivane::settings;

// 50 MiB, that is 52,428,800 bytes.
constexpr std::size_t kFileSize = 50u << 20;

/// A settings folder whose 程序配置.ini is 50 MB: blank lines, or blank lines inside the section
/// followed by the keys a first save writes.
class SettingsFolder {
public:
    // With keys, a first save into the empty folder produces the real key lines, which are read
    // back and split: the first line stays at the top and the rest goes after the padding.
    explicit SettingsFolder(bool withKeys) {
        folder_ = std::filesystem::temp_directory_path() /
                  ("tessivane-settings-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        std::string keys;
        if (withKeys) {
            tessivane::platform::LocalDisk disk;
            settings::SettingsStore store(disk);
            store.BindFile(settings::SettingsFilePath(folder_));
            settings::SaveSettings(store, folder_, settings::DesignedOptions());
            keys = ReadAll(settings::SettingsFilePath(folder_));
        }
        // The header is keys up to and including the first newline; with no keys, find returns
        // npos, npos + 1 wraps to 0, and the header is empty.
        const std::string header = keys.substr(0, keys.find('\n') + 1);
        std::string bytes = header;
        // Padding is rounded down to an even count so it fills whole CRLF pairs; e.g. 1,001 key
        // bytes give 52,427,798 padding bytes and a file of 52,428,799.
        bytes.append((kFileSize - keys.size()) / 2 * 2, '\0');
        for (std::size_t at = header.size(); at + 1 < bytes.size(); at += 2) {
            bytes[at] = '\r';
            bytes[at + 1] = '\n';
        }
        bytes += keys.substr(header.size());
        std::ofstream(settings::SettingsFilePath(folder_), std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        size_ = bytes.size();
    }
    // The folder is removed through the error-code overload, so the destructor does not throw.
    ~SettingsFolder() {
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }
    // Copying is deleted so that only one object removes the folder.
    SettingsFolder(const SettingsFolder&) = delete;
    SettingsFolder& operator=(const SettingsFolder&) = delete;

    const std::filesystem::path& path() const { return folder_; }
    std::size_t size() const { return size_; }

private:
    static std::string ReadAll(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path folder_;
    std::size_t size_ = 0;
};

// The peak is counted from the level before the loop; e.g. a 100 MiB peak for the 50 MiB file
// gives peak_per_file_byte 2.
void ReportPeak(benchmark::State& state, std::size_t before, std::size_t fileSize) {
    const double peak = static_cast<double>(heapPeak.load() - before);
    state.counters["peak_heap_MB"] = peak / (1 << 20);
    state.counters["peak_per_file_byte"] = peak / static_cast<double>(fileSize);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fileSize));
}

// Arg 0 loads a file of blank lines only, arg 1 a file with the keys after the padding.
void BM_LoadSettings(benchmark::State& state) {
    const SettingsFolder folder(state.range(0) != 0);
    const std::size_t before = heapInUse.load();
    // Resetting the peak here leaves out the 50 MB string the folder built, which was freed when
    // its constructor returned.
    heapPeak = before;
    for (auto _ : state) {
        tessivane::platform::LocalDisk disk;
        settings::SettingsStore store(disk);
        store.BindFile(settings::SettingsFilePath(folder.path()));
        // Each iteration starts from DesignedOptions, so every load begins from the same values;
        // DoNotOptimize keeps the loaded result from being dropped.
        settings::GenerationOptions options = settings::DesignedOptions();
        settings::LoadSettings(store, folder.path(), options);
        benchmark::DoNotOptimize(options);
    }
    ReportPeak(state, before, folder.size());
}
BENCHMARK(BM_LoadSettings)->ArgName("keys")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SaveSettings(benchmark::State& state) {
    const SettingsFolder folder(state.range(0) != 0);
    const std::size_t before = heapInUse.load();
    heapPeak = before;
    for (auto _ : state) {
        tessivane::platform::LocalDisk disk;
        settings::SettingsStore store(disk);
        // Each iteration binds a new store to the same file and saves DesignedOptions into it,
        // passing the result of SaveSettings to DoNotOptimize.
        store.BindFile(settings::SettingsFilePath(folder.path()));
        benchmark::DoNotOptimize(settings::SaveSettings(store, folder.path(), settings::DesignedOptions()));
    }
    ReportPeak(state, before, folder.size());
}
BENCHMARK(BM_SaveSettings)->ArgName("keys")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
