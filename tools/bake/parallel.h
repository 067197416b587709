#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace bake {

/// Calls `work(index)` for every index below `count`, on all cores. An exception in it reaches the caller.
template <class Work>
void ParallelFor(std::size_t count, Work work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::future<void>& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t index = next++; index < count; index = next++) work(index);
        });
    }
    for (std::future<void>& worker : workers) worker.get();
}

}  // namespace bake
