// Writes that leave a file alone when it already holds the bytes: a site that lives on keeps the
// time, the identity and the permissions of every page that did not change.
#include "platform/FileUpdate.h"

#include <utility>

namespace tessivane::platform {
namespace fs = std::filesystem;
namespace {

// A page is never written through a link, so a link never counts as holding it.
bool OwnRegularFile(const PathInfo& info) {
    return info.kind == PathKind::Regular && !info.isLink;
}

}  // namespace

bool HoldsExactly(Folder& folder, const fs::path& name, std::string_view bytes) {
    const PathInfo info = folder.Classify(name);
    if (!OwnRegularFile(info) || info.size != bytes.size()) {
        return false;
    }
    // Capped at the size measured: a file that grew meanwhile reads as too large, so different.
    const FileRead read = folder.ReadFile(name, bytes.size());
    return read.Ok() && read.whole && read.bytes == bytes;
}

FileUpdate UpdateFile(Folder& folder, const fs::path& name, std::string_view bytes,
                      const WritePolicy& policy) {
    if (HoldsExactly(folder, name, bytes)) {
        return {{}, true};
    }
    return {folder.WriteFile(name, bytes, policy), false};
}

std::unique_ptr<UpdatedFile> UpdatedFile::Start(Folder& folder, fs::path name, const WritePolicy& policy,
                                                bool compare, std::error_code& error) {
    std::string old;
    if (compare) {
        const PathInfo info = folder.Classify(name);
        compare = OwnRegularFile(info) && info.size <= kMostCompared;
        if (compare) {
            FileRead read = folder.ReadFile(name, kMostCompared);
            compare = read.Ok() && read.whole;
            old = std::move(read.bytes);
        }
    }
    std::unique_ptr<UpdatedFile> file(new UpdatedFile(folder, std::move(name), policy, std::move(old)));
    if (!compare && (error = file->Diverge({}))) {
        return nullptr;
    }
    return file;
}

std::error_code UpdatedFile::Append(std::string_view bytes) {
    if (error_) {
        return error_;
    }
    if (file_) {
        return error_ = file_->Append(bytes);
    }
    if (old_.size() - matched_ >= bytes.size() && old_.compare(matched_, bytes.size(), bytes) == 0) {
        matched_ += bytes.size();
        return {};
    }
    return Diverge(bytes);
}

std::error_code UpdatedFile::Diverge(std::string_view bytes) {
    error_.clear();
    file_ = folder_.StartFile(name_, policy_, error_);
    if (!file_) {
        return error_;
    }
    if (!(error_ = file_->Append(std::string_view(old_).substr(0, matched_)))) {
        error_ = file_->Append(bytes);
    }
    std::string().swap(old_);
    return error_;
}

std::error_code UpdatedFile::Commit() {
    if (!error_ && !file_ && matched_ == old_.size()) {
        unchanged_ = true;
        return {};
    }
    // Shorter than what the name holds: the file is written after all.
    if (!error_ && !file_) {
        Diverge({});
    }
    if (error_) {
        Abandon();
        return error_;
    }
    return file_->Commit();
}

void UpdatedFile::Abandon() {
    if (file_) {
        file_->Abandon();
    }
}

}  // namespace tessivane::platform
