#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace larkmoor {

/// Threads that read and decode ahead of the game. They only ever save time: a result that is
/// wanted before a worker has got to it is made on the spot, so the game plays the same without
/// them.
class Workers {
public:
    explicit Workers(int count);

    /// Ahead of what is only read in case it is wanted: something that will be wanted soon.
    enum class Order { Last, First };

    /// `work` must not touch the run, bar what may be painted on any thread. It is skipped if its
    /// result is dropped in time.
    template <class Work>
    auto start(Work work, Order order = Order::Last) {
        auto future = std::async(std::launch::deferred, std::move(work)).share();
        auto result = std::make_shared<const decltype(future)>(std::move(future));
        enqueue(
            [weak = std::weak_ptr(result)] {
                if (const auto wanted = weak.lock()) {
                    wanted->wait();
                }
            },
            order);
        return result;
    }

    int count() const { return int(threads_.size()); }

    /// A worker is yet to finish it. Without workers nothing is: whoever wants it makes it.
    template <class T>
    bool isUnderWay(const std::shared_ptr<const std::shared_future<T>>& result) const {
        return !threads_.empty() &&
               result->wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    }

private:
    void enqueue(std::function<void()> job, Order order);
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::jthread> threads_;
};

/// What Workers::start gives.
template <class T>
using Pending = std::shared_ptr<const std::shared_future<T>>;

} // namespace larkmoor
