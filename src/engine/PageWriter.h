// Article pages written in the order they are handed over, at once or on one writer thread.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/RunFailures.h"
#include "platform/FileSystem.h"
#include "platform/FileUpdate.h"

namespace tessivane::engine {

/// What became of a page handed over.
enum class PageOutcome {
    Written,    // new or changed
    Unchanged,  // its name held these bytes already and was left alone
    Failed,
};

/// What became of the pages handed over since the last Collect.
struct PageTally {
    int written = 0;
    int unchanged = 0;
    std::vector<PageFailure> failures;  // in the order handed over
    std::vector<PageOutcome> outcomes;  // each page in the order handed over
};

/// In the background, one writer thread writes the pages handed over, so the caller reads and
/// fills the next pages while the kernel creates the previous ones. Pages go over in batches of
/// kBatchPages (a large page at once): every hand-over between threads costs a system call on a
/// busy machine. At most kQueuedPages pages, or kQueuedBytes bytes, wait; beyond that Write
/// waits. Otherwise Write writes before it returns.
class PageWriter {
public:
    static constexpr std::size_t kBatchPages = 8;
    static constexpr std::size_t kQueuedPages = 32;
    static constexpr std::size_t kQueuedBytes = std::size_t{16} << 20;

    /// Pages go into the open folder. Without a thread to be had, they are written at once.
    /// `compare`: the folder held entries when it was opened, so a page may find its own bytes
    /// under its name already and leave them alone; a folder that was empty has nothing to compare.
    PageWriter(platform::Folder& folder, bool background, bool compare);
    /// Writes what is still queued, then ends the thread.
    ~PageWriter();
    PageWriter(const PageWriter&) = delete;
    PageWriter& operator=(const PageWriter&) = delete;

    /// `entry` is the page's entry in the folder, `name` what a failure is reported as.
    void Write(std::filesystem::path entry, std::string page, std::string name);
    /// Counts a page that must not be written as failed, with the cause, in its place among the
    /// pages handed over.
    void Refuse(std::string name, std::error_code cause);
    /// Waits until every page handed over is on disk (or failed): after it, the folder is what
    /// writing at once would have left.
    PageTally Collect();

private:
    struct Job {
        std::filesystem::path entry;  // empty for a refused page
        std::string page;
        std::string name;
        std::error_code refusal;
    };

    void Queue(Job job);
    /// Hands the batch to the writer thread.
    void Hand();

    /// What became of the page: the cause of a failed write, or of the refusal.
    platform::FileUpdate Carry(const Job& job);
    void Record(const platform::FileUpdate& update, std::string& name);
    void WriterLoop();

    platform::Folder& folder_;
    const bool compare_;
    PageTally tally_;
    std::mutex mutex_;
    std::condition_variable jobQueued_;
    std::condition_variable jobDone_;
    std::vector<Job> batch_;  // the caller's, not yet handed over
    std::size_t batchBytes_ = 0;
    std::vector<Job> queue_;
    std::size_t queuedBytes_ = 0;
    // Written jobs go back to the caller's thread, which made them: a page freed on the writer
    // thread takes the allocator's lock from under the caller.
    std::vector<Job> spent_;
    std::vector<Job> freed_;   // the caller's, emptied outside the lock
    std::size_t pending_ = 0;  // queued or being written
    bool stopping_ = false;
    // Wakes go only to a thread that sleeps.
    bool writerWaits_ = false;
    bool callerWaits_ = false;
    std::thread writer_;  // not joinable when pages are written at once
};

}  // namespace tessivane::engine
