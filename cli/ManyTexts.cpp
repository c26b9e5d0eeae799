/*
 * Runs a loop body over indices on a pool of threads that each take the next index from a shared
 * atomic counter, so uneven bodies balance out.
 */
#include "cli/ManyTexts.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <exception>
#include <mutex>
#include <thread>

namespace quendry::cli {

void parallelFor(std::size_t count, int threads, const std::function<void(std::size_t)>& body)
{
    std::size_t workers
        = threads > 0 ? static_cast<std::size_t>(threads) : std::max(1u, std::thread::hardware_concurrency());
    // There are never more workers than indices, and a count of 0 runs the plain loop, which does
    // nothing.
    workers = std::min(workers, count);
    if (workers <= 1) {
        for (std::size_t i = 0; i < count; ++i)
            body(i);
        return;
    }
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr failure;
    std::mutex failureMutex;
    auto work = [&] {
        // After a failure no thread takes a new index, so some indices may never run. Only the
        // first exception is kept.
        for (std::size_t i = next++; i < count && !failed; i = next++) {
            try {
                body(i);
            } catch (...) {
                const std::lock_guard lock(failureMutex);
                if (!failure)
                    failure = std::current_exception();
                failed = true;
            }
        }
    };
    std::vector<std::thread> pool;
    pool.reserve(workers - 1);
    for (std::size_t w = 1; w < workers; ++w)
        pool.emplace_back(work);
    // The calling thread works too, which is why only workers - 1 threads are started.
    work();
    for (std::thread& thread : pool)
        thread.join();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace quendry::cli
