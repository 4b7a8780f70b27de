#pragma once
// Pieces of work of one load that share nothing, run at once: the first on
// the calling thread, each other one on a thread of its own. In a build
// without threads, or when Together is false, they run one after another
// in their order, which gives the same result, as they share nothing. A
// failure of any is raised here once all have ended.

#include <cstddef>
#include <exception>
#include <functional>
#include <system_error>
#include <thread>
#include <vector>

#include "model/Compat.h"

namespace mr {

inline void RunTogether(const std::vector<std::function<void()>>& Tasks, bool Together = true) {
    std::vector<std::exception_ptr> failures(Tasks.size());
    const auto run = [&](std::size_t i) {
        try {
            Tasks[i]();
        } catch (...) {
            failures[i] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    std::size_t started = 1;
    if (HasThreads && Together) {
        try {
            for (; started < Tasks.size(); ++started) threads.emplace_back(run, started);
        } catch (const std::system_error&) {
            // No more threads to be had: the rest runs here.
        }
    }
    for (std::size_t i = started; i < Tasks.size(); ++i) run(i);
    if (!Tasks.empty()) run(0);
    for (std::thread& t : threads) t.join();
    for (const std::exception_ptr& f : failures)
        if (f) std::rethrow_exception(f);
}

}  // namespace mr
