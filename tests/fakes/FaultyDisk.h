// The local disk with faults put in the program's way: a full disk, unreadable files, pipes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/LocalDisk.h"

namespace tessivane::fakes {

/// Everything goes to the real disk, but for the faults a test sets, which need no root and no
/// mounts. Safe to use from the page writer's thread.
class FaultyDisk final : public platform::FileSystem {
public:
    /// Bytes that still fit on the disk; a write beyond them fills the disk and fails, as a full
    /// disk does, and the name keeps what it held. No limit when unset.
    void SetSpaceLeft(std::uint64_t bytes) {
        const std::lock_guard lock(mutex_);
        spaceLeft_ = bytes;
    }
    /// Reads of the name fail as without permission.
    void MakeUnreadable(const std::filesystem::path& path) {
        const std::lock_guard lock(mutex_);
        unreadable_.insert(path);
    }
    /// The name looks like a named pipe: classified as one, never read.
    void MakePipe(const std::filesystem::path& path) {
        const std::lock_guard lock(mutex_);
        pipes_.insert(path);
    }
    /// Every name written or replaced, in order.
    std::vector<std::filesystem::path> Written() {
        const std::lock_guard lock(mutex_);
        return written_;
    }

    platform::FileRead ReadFile(const std::filesystem::path& path, std::uint64_t cap) override {
        {
            const std::lock_guard lock(mutex_);
            if (unreadable_.count(path) != 0 || pipes_.count(path) != 0) {
                return {platform::ReadStatus::Unreadable, {}};
            }
        }
        return disk_.ReadFile(path, cap);
    }

    platform::FileRead ReadHead(const std::filesystem::path& path, std::uint64_t length,
                                std::uint64_t cap) override {
        {
            const std::lock_guard lock(mutex_);
            heads_.push_back(path);
            if (unreadable_.count(path) != 0 || pipes_.count(path) != 0) {
                return {platform::ReadStatus::Unreadable, {}};
            }
        }
        return disk_.ReadHead(path, length, cap);
    }
    /// Every name whose head alone was read, in order.
    std::vector<std::filesystem::path> HeadsRead() {
        const std::lock_guard lock(mutex_);
        return heads_;
    }

    bool WriteFile(const std::filesystem::path& path, std::string_view bytes) override {
        // The new file is what fills up: the name keeps what it held.
        return Take(path, bytes.size()) == bytes.size() && disk_.WriteFile(path, bytes);
    }

    bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes) override {
        // The temporary file is what fills up: the old file stays as it was.
        return Take(path, bytes.size()) == bytes.size() && disk_.ReplaceFile(path, bytes);
    }

    std::unique_ptr<platform::AppendFile> OpenForAppend(const std::filesystem::path& path) override {
        std::unique_ptr<platform::AppendFile> file = disk_.OpenForAppend(path);
        if (!file) {
            return nullptr;
        }
        return std::make_unique<CountedAppend>(*this, path, std::move(file));
    }

    bool ListFolder(const std::filesystem::path& folder,
                    const std::function<void(const platform::FolderEntry&)>& each) override {
        return disk_.ListFolder(folder, each);
    }

    platform::PathInfo Classify(const std::filesystem::path& path) override {
        platform::PathInfo info = disk_.Classify(path);
        const std::lock_guard lock(mutex_);
        if (pipes_.count(path) != 0) {
            info.kind = platform::PathKind::Fifo;
        }
        return info;
    }

    bool CreateFolder(const std::filesystem::path& path) override { return disk_.CreateFolder(path); }

    std::optional<std::filesystem::path> ReadLink(const std::filesystem::path& path) override {
        return disk_.ReadLink(path);
    }

private:
    // Notes the write and gives how many of its bytes still fit.
    std::size_t Take(const std::filesystem::path& path, std::size_t bytes) {
        const std::lock_guard lock(mutex_);
        written_.push_back(path);
        if (!spaceLeft_) {
            return bytes;
        }
        const auto fits = static_cast<std::size_t>(std::min<std::uint64_t>(*spaceLeft_, bytes));
        *spaceLeft_ -= fits;
        return fits;
    }

    class CountedAppend final : public platform::AppendFile {
    public:
        CountedAppend(FaultyDisk& disk, std::filesystem::path path,
                      std::unique_ptr<platform::AppendFile> file)
            : disk_(disk), path_(std::move(path)), file_(std::move(file)) {}
        bool Append(std::string_view bytes) override {
            const std::size_t fits = disk_.Take(path_, bytes.size());
            failed_ = !file_->Append(bytes.substr(0, fits)) || fits != bytes.size() || failed_;
            return !failed_;
        }
        bool Close() override {
            if (failed_) {
                file_->Abandon();
                return false;
            }
            return file_->Close();
        }
        void Abandon() override { file_->Abandon(); }

    private:
        FaultyDisk& disk_;
        std::filesystem::path path_;
        std::unique_ptr<platform::AppendFile> file_;
        bool failed_ = false;
    };

    platform::FileSystem& disk_ = platform::LocalDisk();
    std::mutex mutex_;
    std::optional<std::uint64_t> spaceLeft_;
    std::set<std::filesystem::path> unreadable_;
    std::set<std::filesystem::path> pipes_;
    std::vector<std::filesystem::path> written_;
    std::vector<std::filesystem::path> heads_;
};

}  // namespace tessivane::fakes
