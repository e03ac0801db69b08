/*
 * Decodes sound files on a worker thread and hands the chunks to whoever asks. Each job sits in
 * jobs_, where callers find it by path, and in queue_, from which the worker pops it. The worker
 * decodes without the lock, then publishes the result under mutex_ and wakes take().
 */
#include "stage/audio/EffectDecoder.h"

namespace stage {

EffectDecoder::~EffectDecoder() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // With the queue emptied, the worker exits after its current decode. The lock must be
        // released before the join, since work() needs it to finish.
        queue_.clear();
    }
    if (worker_.joinable()) worker_.join();
    for (auto& [path, job] : jobs_)
        if (job->chunk) Mix_FreeChunk(job->chunk);
}

void EffectDecoder::queue(const std::string& path, const std::string& full) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (jobs_.count(path)) return;
    auto job = std::make_shared<Job>();
    job->full = full;
    jobs_[path] = job;
    queue_.push_back(job);
    if (running_) return;
    // The last worker has seen an empty queue and is ending (or has ended).
    if (worker_.joinable()) worker_.join();
    running_ = true;
    worker_ = std::thread([this] { work(); });
}

bool EffectDecoder::isPending(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return jobs_.count(path) != 0;
}

Mix_Chunk* EffectDecoder::take(const std::string& path, std::string* error) {
    std::unique_lock<std::mutex> lock(mutex_);
    const auto it = jobs_.find(path);
    if (it == jobs_.end()) {
        *error = "not queued";
        return nullptr;
    }
    // This copy keeps the job alive after its map entry is erased.
    std::shared_ptr<Job> job = it->second;
    finished_.wait(lock, [&job] { return job->done; });
    jobs_.erase(path);
    *error = job->error;
    return job->chunk;
}

void EffectDecoder::work() {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (queue_.empty()) {
                // Cleared under the same lock as the empty check, so queue() cannot add a job that
                // no worker will pick up.
                running_ = false;
                return;
            }
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // SDL keeps its error text per thread: read it here.
        Mix_Chunk* chunk = Mix_LoadWAV(job->full.c_str());
        const std::string error = chunk ? "" : Mix_GetError();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            job->chunk = chunk;
            job->error = error;
            job->done = true;
        }
        finished_.notify_all();
    }
}

}  // namespace stage
