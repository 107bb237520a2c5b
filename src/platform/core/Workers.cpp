/*
 * Runs queued jobs on a fixed set of threads, which sleep until a job arrives or a stop is
 * requested.
 */
#include "platform/core/Workers.hpp"

namespace larkmoor {

Workers::Workers(int count) {
    for (int i = 0; i < count; ++i) {
        threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }
}

void Workers::enqueue(std::function<void()> job, Order order) {
    // Without threads the job is dropped; the deferred future from start still makes the result
    // for whoever waits on it.
    if (!threads_.empty()) {
        const std::scoped_lock lock(mutex_);
        if (order == Order::First) {
            jobs_.push_front(std::move(job));
        } else {
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }
}

void Workers::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // The predicate also holds if a stop comes while jobs are queued, hence the second test; those
    // jobs are not run.
    while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
        const auto job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace larkmoor
