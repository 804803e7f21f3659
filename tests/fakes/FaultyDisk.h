// The local disk with faults put in the program's way: a full disk, reads and writes that fail, pipes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/LocalDisk.h"

namespace tessivane::fakes {

/// Everything goes to the real disk, but for the faults a test sets, which need no root and no
/// mounts. Safe to use from the page writer's thread.
class FaultyDisk final : public platform::FileSystem {
public:
    /// Bytes that still fit on the disk; a write beyond them fills the disk and fails as a full
    /// disk does ("No space left on device"), and the name keeps what it held. No limit when unset.
    void SetSpaceLeft(std::uint64_t bytes) {
        const std::lock_guard lock(mutex_);
        spaceLeft_ = bytes;
    }
    /// Reads of the name fail with the cause: permission denied, an I/O error, no memory.
    void FailReads(const std::filesystem::path& path, std::error_code cause) {
        const std::lock_guard lock(mutex_);
        readFaults_[path] = cause;
    }
    /// Writes of the name fail with the cause before anything is written.
    void FailWrites(const std::filesystem::path& path, std::error_code cause) {
        const std::lock_guard lock(mutex_);
        writeFaults_[path] = cause;
    }
    /// The name looks like a named pipe: classified as one, never read.
    void MakePipe(const std::filesystem::path& path) {
        const std::lock_guard lock(mutex_);
        pipes_.insert(path);
    }
    /// Links and hard links look like plain files of one name, as Wine shows a Unix symbolic link:
    /// only the file's identity tells.
    void HideLinks() {
        const std::lock_guard lock(mutex_);
        hideLinks_ = true;
    }
    /// No fault any more: the real disk alone.
    void ClearFaults() {
        const std::lock_guard lock(mutex_);
        hideLinks_ = false;
        spaceLeft_.reset();
        readFaults_.clear();
        writeFaults_.clear();
        pipes_.clear();
    }
    /// Every name a whole file was started for, in order, as its folder and entry.
    std::vector<std::filesystem::path> Written() {
        const std::lock_guard lock(mutex_);
        return written_;
    }
    /// Every name whose head alone was read, in order.
    std::vector<std::filesystem::path> HeadsRead() {
        const std::lock_guard lock(mutex_);
        return heads_;
    }
    /// Every folder opened, in order.
    std::vector<std::filesystem::path> FoldersOpened() {
        const std::lock_guard lock(mutex_);
        return opened_;
    }

    platform::FileRead ReadFile(const std::filesystem::path& path, std::uint64_t cap) override {
        if (const std::optional<std::error_code> cause = ReadFault(path)) {
            return platform::FileRead::Failure(*cause);
        }
        return disk_.ReadFile(path, cap);
    }

    platform::FileRead ReadHead(const std::filesystem::path& path, std::uint64_t length,
                                std::uint64_t cap) override {
        {
            const std::lock_guard lock(mutex_);
            heads_.push_back(path);
        }
        if (const std::optional<std::error_code> cause = ReadFault(path)) {
            return platform::FileRead::Failure(*cause);
        }
        return disk_.ReadHead(path, length, cap);
    }

    std::unique_ptr<platform::Folder> OpenFolder(const std::filesystem::path& folder,
                                                 std::error_code& error) override {
        {
            const std::lock_guard lock(mutex_);
            opened_.push_back(folder);
        }
        std::unique_ptr<platform::Folder> open = disk_.OpenFolder(folder, error);
        if (!open) {
            return nullptr;
        }
        return std::make_unique<FaultyFolder>(*this, std::move(open));
    }

    std::error_code ListFolder(const std::filesystem::path& folder,
                               const std::function<void(const platform::FolderEntry&)>& each) override {
        return disk_.ListFolder(folder, each);
    }

    platform::PathInfo Classify(const std::filesystem::path& path) override {
        platform::PathInfo info = Seen(disk_.Classify(path));
        const std::lock_guard lock(mutex_);
        if (pipes_.count(path) != 0) {
            info.kind = platform::PathKind::Fifo;
        }
        return info;
    }

    std::error_code CreateFolder(const std::filesystem::path& path) override {
        return disk_.CreateFolder(path);
    }

    std::optional<std::filesystem::path> ReadLink(const std::filesystem::path& path) override {
        return disk_.ReadLink(path);
    }

private:
    platform::PathInfo Seen(platform::PathInfo info) {
        const std::lock_guard lock(mutex_);
        if (hideLinks_ && info.kind != platform::PathKind::Missing) {
            info.isLink = false;
            info.linkCount = 1;
        }
        return info;
    }

    std::optional<std::error_code> ReadFault(const std::filesystem::path& path) {
        const std::lock_guard lock(mutex_);
        if (pipes_.count(path) != 0) {
            return platform::FileError::NotRegular;
        }
        const auto fault = readFaults_.find(path);
        return fault == readFaults_.end() ? std::nullopt : std::optional(fault->second);
    }

    // How many of the bytes still fit.
    std::size_t Take(std::size_t bytes) {
        const std::lock_guard lock(mutex_);
        if (!spaceLeft_) {
            return bytes;
        }
        const auto fits = static_cast<std::size_t>(std::min<std::uint64_t>(*spaceLeft_, bytes));
        *spaceLeft_ -= fits;
        return fits;
    }

    std::optional<std::error_code> WriteFault(const std::filesystem::path& path) {
        const std::lock_guard lock(mutex_);
        written_.push_back(path);
        const auto fault = writeFaults_.find(path);
        return fault == writeFaults_.end() ? std::nullopt : std::optional(fault->second);
    }

    // The new file is what fills up: the name keeps what it held.
    class CountedFile final : public platform::WholeFile {
    public:
        CountedFile(FaultyDisk& disk, std::unique_ptr<platform::WholeFile> file)
            : disk_(disk), file_(std::move(file)) {}
        std::error_code Append(std::string_view bytes) override {
            if (failed_) {
                return failed_;
            }
            const std::size_t fits = disk_.Take(bytes.size());
            failed_ = file_->Append(bytes.substr(0, fits));
            if (!failed_ && fits != bytes.size()) {
                failed_ = std::make_error_code(std::errc::no_space_on_device);
            }
            return failed_;
        }
        std::error_code Commit() override {
            if (failed_) {
                file_->Abandon();
                return failed_;
            }
            return file_->Commit();
        }
        void Abandon() override { file_->Abandon(); }

    private:
        FaultyDisk& disk_;
        std::unique_ptr<platform::WholeFile> file_;
        std::error_code failed_;
    };

    // The real folder, with the disk's faults on its entries.
    class FaultyFolder final : public platform::Folder {
    public:
        FaultyFolder(FaultyDisk& disk, std::unique_ptr<platform::Folder> folder)
            : disk_(disk), folder_(std::move(folder)) {}
        const std::filesystem::path& Path() const override { return folder_->Path(); }
        platform::PathInfo Info() override { return folder_->Info(); }
        platform::PathInfo Classify(const std::filesystem::path& name) override {
            return disk_.Seen(folder_->Classify(name));
        }
        platform::FileRead ReadFile(const std::filesystem::path& name, std::uint64_t cap) override {
            if (const std::optional<std::error_code> cause = disk_.ReadFault(Path() / name)) {
                return platform::FileRead::Failure(*cause);
            }
            return folder_->ReadFile(name, cap);
        }
        std::unique_ptr<platform::WholeFile> StartFile(const std::filesystem::path& name,
                                                       const platform::WritePolicy& policy,
                                                       std::error_code& error) override {
            if (const std::optional<std::error_code> cause = disk_.WriteFault(Path() / name)) {
                error = *cause;
                return nullptr;
            }
            std::unique_ptr<platform::WholeFile> file = folder_->StartFile(name, policy, error);
            if (!file) {
                return nullptr;
            }
            return std::make_unique<CountedFile>(disk_, std::move(file));
        }
        std::error_code ListEntries(const std::function<void(const platform::FolderEntry&)>& each) override {
            return folder_->ListEntries(each);
        }
        std::error_code FindFiles(const std::set<platform::FileIdentity>& files,
                                  const std::function<void(const std::filesystem::path&,
                                                           const platform::FileIdentity&)>& found) override {
            return folder_->FindFiles(files, found);
        }
        bool Empty() override { return folder_->Empty(); }
        void RemoveStaleTemporaries() override { folder_->RemoveStaleTemporaries(); }
        std::error_code RemoveFile(const std::filesystem::path& name) override {
            if (const std::optional<std::error_code> cause = disk_.WriteFault(Path() / name)) {
                return *cause;
            }
            return folder_->RemoveFile(name);
        }

    private:
        FaultyDisk& disk_;
        std::unique_ptr<platform::Folder> folder_;
    };

    platform::LocalDisk disk_;
    std::mutex mutex_;
    bool hideLinks_ = false;
    std::optional<std::uint64_t> spaceLeft_;
    std::map<std::filesystem::path, std::error_code> readFaults_;
    std::map<std::filesystem::path, std::error_code> writeFaults_;
    std::set<std::filesystem::path> pipes_;
    std::vector<std::filesystem::path> written_;
    std::vector<std::filesystem::path> heads_;
    std::vector<std::filesystem::path> opened_;
};

}  // namespace tessivane::fakes
