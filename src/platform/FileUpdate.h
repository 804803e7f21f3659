// Writes that leave a file alone when it already holds the bytes: a site that lives on keeps the
// time, the identity and the permissions of every page that did not change.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/FileSystem.h"

namespace tessivane::platform {

/// What became of a file given its bytes.
struct FileUpdate {
    std::error_code error;   // why it could not be written; the name then holds what it held
    bool unchanged = false;  // the name held exactly these bytes already: nothing was touched
};

/// Whether the entry is a regular file of its own (no symbolic link, which a page write replaces)
/// that holds exactly these bytes. Whatever cannot be read counts as different.
bool HoldsExactly(Folder& folder, const std::filesystem::path& name, std::string_view bytes);

/// Folder::WriteFile, unless the entry holds exactly these bytes already (HoldsExactly).
FileUpdate UpdateFile(Folder& folder, const std::filesystem::path& name, std::string_view bytes,
                      const WritePolicy& policy);

/// A whole file written piece by piece that compares its pieces with the file under its name as
/// they come, and starts writing only at the first piece that differs: when every byte matches,
/// Commit touches nothing and Unchanged() tells. Only a file of at most kMostCompared bytes is
/// compared; a larger one is written as any other.
class UpdatedFile final : public WholeFile {
public:
    static constexpr std::uint64_t kMostCompared = std::uint64_t{64} << 20;

    /// Nothing, and the cause in `error`, when a file that must be written cannot be started.
    /// Without `compare` the file is written as any other, with no look at what the name holds.
    static std::unique_ptr<UpdatedFile> Start(Folder& folder, std::filesystem::path name,
                                              const WritePolicy& policy, bool compare,
                                              std::error_code& error);

    std::error_code Append(std::string_view bytes) override;
    std::error_code Commit() override;
    void Abandon() override;
    /// After Commit: the name held these bytes already and was left alone.
    bool Unchanged() const { return unchanged_; }

private:
    UpdatedFile(Folder& folder, std::filesystem::path name, const WritePolicy& policy, std::string old)
        : folder_(folder), name_(std::move(name)), policy_(policy), old_(std::move(old)) {}

    /// Starts the real file with the bytes that matched so far, then these.
    std::error_code Diverge(std::string_view bytes);

    Folder& folder_;
    std::filesystem::path name_;
    WritePolicy policy_;
    std::string old_;  // what the name holds, while every piece so far matched it
    std::size_t matched_ = 0;
    std::unique_ptr<WholeFile> file_;  // once a piece differed
    std::error_code error_;
    bool unchanged_ = false;
};

}  // namespace tessivane::platform
