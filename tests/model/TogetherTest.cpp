// Work of a load run at once: every piece runs once, the first on the
// calling thread, and a failure comes out only after every piece has ended.

#include "model/Together.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace mr {
namespace {

TEST(Together, EveryPieceRunsOnceAndTheFirstOnTheCallingThread) {
    for (const bool together : {true, false}) {
        SCOPED_TRACE(together);
        std::vector<int> runs(4, 0);
        std::vector<std::thread::id> on(4);
        std::vector<std::function<void()>> tasks;
        for (std::size_t i = 0; i < runs.size(); ++i)
            tasks.emplace_back([&, i] {
                ++runs[i];
                on[i] = std::this_thread::get_id();
            });
        RunTogether(tasks, together);
        EXPECT_EQ(runs, std::vector<int>(4, 1));
        EXPECT_EQ(on[0], std::this_thread::get_id());
        // One after another, all of them run here.
        if (!together) {
            for (const std::thread::id id : on) EXPECT_EQ(id, std::this_thread::get_id());
        }
    }
}

TEST(Together, AFailureIsRaisedOnceEveryPieceHasEnded) {
    for (const bool together : {true, false}) {
        SCOPED_TRACE(together);
        std::atomic<int> ended{0};
        const std::vector<std::function<void()>> tasks = {
            [&] { ++ended; }, [&] { throw std::runtime_error("second"); },
            [&] {
                // Slower than the failure beside it: the call still waits for it.
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                ++ended;
            }};
        try {
            RunTogether(tasks, together);
            ADD_FAILURE() << "no failure raised";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "second");
        }
        EXPECT_EQ(ended.load(), 2);
    }
}

TEST(Together, NoPiecesIsNothingToDo) { EXPECT_NO_THROW(RunTogether({})); }

}  // namespace
}  // namespace mr
