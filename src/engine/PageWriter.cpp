// Article pages written in the order they are handed over, at once or on one writer thread.
#include "engine/PageWriter.h"

#include <system_error>
#include <utility>

namespace tessivane::engine {

// With background false, or when no thread can be started, writer_ stays unjoinable and Queue then
// writes each page before it returns.
PageWriter::PageWriter(platform::Folder& folder, bool background, bool compare)
    : folder_(folder), compare_(compare) {
    if (!background) {
        return;
    }
    try {
        writer_ = std::thread([this] { WriterLoop(); });
    } catch (const std::system_error&) {
        // No thread: the pages are written at once, which gives the same site.
    }
}

// Without a thread nothing is ever queued. Otherwise the unhanded batch goes over first, and
// stopping_ is set under the lock so the writer's wait sees it; the writer empties the queue
// before it returns.
PageWriter::~PageWriter() {
    if (!writer_.joinable()) {
        return;
    }
    Hand();
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    jobQueued_.notify_one();
    writer_.join();
}

void PageWriter::Write(std::filesystem::path entry, std::string page, std::string name) {
    Queue({std::move(entry), std::move(page), std::move(name), {}});
}

void PageWriter::Refuse(std::string name, std::error_code cause) {
    Queue({{}, {}, std::move(name), cause});
}

// A refused job carries its refusal as the error with unchanged false, so Record counts it as
// failed. Only with compare_ can a page come back unchanged.
platform::FileUpdate PageWriter::Carry(const Job& job) {
    if (job.entry.empty()) {
        return {job.refusal, false};
    }
    return compare_
               ? platform::UpdateFile(folder_, job.entry, job.page, platform::kPagePolicy)
               : platform::FileUpdate{folder_.WriteFile(job.entry, job.page, platform::kPagePolicy), false};
}

void PageWriter::Queue(Job job) {
    if (!writer_.joinable()) {
        Record(Carry(job), job.name);
        return;
    }
    batchBytes_ += job.page.size();
    batch_.push_back(std::move(job));
    // A batch goes over at 8 pages or at 4 MiB, a quarter of kQueuedBytes: a single 5 MB page is
    // handed over on its own at once.
    if (batch_.size() >= kBatchPages || batchBytes_ >= kQueuedBytes / 4) {
        Hand();
    }
}

void PageWriter::Hand() {
    if (batch_.empty()) {
        return;
    }
    bool wake = false;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        callerWaits_ = true;
        jobDone_.wait(lock, [this] {
            // An empty queue always admits the batch, so a batch beyond the limits still goes
            // through instead of waiting forever.
            return queue_.empty() || (queue_.size() < kQueuedPages && queuedBytes_ < kQueuedBytes);
        });
        callerWaits_ = false;
        pending_ += batch_.size();
        queuedBytes_ += batchBytes_;
        for (Job& job : batch_) {
            queue_.push_back(std::move(job));
        }
        wake = writerWaits_;
        // The writer's finished jobs become freed_ and are destroyed on this thread after the lock
        // is released; spent_ gets the emptied vector back.
        freed_.swap(spent_);
    }
    freed_.clear();
    batch_.clear();
    batchBytes_ = 0;
    if (wake) {
        jobQueued_.notify_one();
    }
}

PageTally PageWriter::Collect() {
    Hand();
    std::unique_lock<std::mutex> lock(mutex_);
    callerWaits_ = true;
    // pending_ counts jobs queued or being written, so zero means every handed page is recorded.
    // The exchange resets the tally, so each Collect reports only the pages since the last one.
    jobDone_.wait(lock, [this] { return pending_ == 0; });
    callerWaits_ = false;
    return std::exchange(tally_, PageTally{});
}

// Called with the mutex held, or without a writer thread.
void PageWriter::Record(const platform::FileUpdate& update, std::string& name) {
    // Outcomes keep the order handed over because one thread records each swapped-out queue in job
    // order.
    if (update.error) {
        tally_.outcomes.push_back(PageOutcome::Failed);
        tally_.failures.push_back({std::move(name), update.error});
    } else if (update.unchanged) {
        tally_.outcomes.push_back(PageOutcome::Unchanged);
        ++tally_.unchanged;
    } else {
        tally_.outcomes.push_back(PageOutcome::Written);
        ++tally_.written;
    }
}

void PageWriter::WriterLoop() {
    std::vector<Job> jobs;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // Stopping waits for the queue to empty: every page handed over is written.
        writerWaits_ = true;
        jobQueued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        writerWaits_ = false;
        if (queue_.empty()) {
            return;
        }
        // jobs is empty here, so the swap leaves queue_ empty and frees all its bytes for the
        // caller at once.
        jobs.swap(queue_);
        queuedBytes_ = 0;
        if (callerWaits_) {
            jobDone_.notify_one();  // room in the queue
        }
        // Pages are written without the lock, so the caller can queue the next batch meanwhile.
        lock.unlock();
        std::vector<platform::FileUpdate> updates;
        updates.reserve(jobs.size());
        for (const Job& job : jobs) {
            updates.push_back(Carry(job));
        }
        lock.lock();
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            Record(updates[i], jobs[i].name);
            spent_.push_back(std::move(jobs[i]));
        }
        pending_ -= jobs.size();
        jobs.clear();
        if (pending_ == 0 && callerWaits_) {
            jobDone_.notify_one();
        }
    }
}

}  // namespace tessivane::engine
