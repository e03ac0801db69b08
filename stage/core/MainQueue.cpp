/*
 * Passes functions between threads through one locked vector, swapped out whole before its
 * contents are run or destroyed.
 */
#include "stage/core/MainQueue.h"

namespace stage {

void MainQueue::post(std::function<void()> fn) {
    // An empty function would throw when drain calls it.
    if (!fn) return;
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(fn));
}

size_t MainQueue::drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        batch.swap(queue_);
    }
    // Runs unlocked, since a function that posts would otherwise lock mutex_ twice on one thread.
    for (auto& fn : batch) fn();
    return batch.size();
}

size_t MainQueue::size() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.size();
}

void MainQueue::clear() {
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        dropped.swap(queue_);
    }
    // Destroyed outside the lock: captured objects may post from their destructors.
}

}  // namespace stage
