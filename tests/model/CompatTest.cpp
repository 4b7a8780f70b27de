/*
 * Tests the portability helpers against a reference that is at hand at run time. The two number
 * conversions run beside std::from_chars and std::to_chars on the same input, and both tests skip
 * where the library lacks the floating-point forms. The monotonic buffer is judged by the memory
 * it hands out and by a counting allocator, the search by known positions, and the thread count by
 * the process's own CPU mask. That last test changes the mask and must put it back, since later
 * tests run in the same process.
 */
#include "model/Compat.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

namespace mr {
namespace {

// The reading through strtod that a library without floating-point
// from_chars uses must read what the standard routine reads: the same
// value to the last bit, the same end, the same error.
TEST(Compat, FromCharsByStrtodReadsAsTheStandardLibrary) {
#if !defined(__cpp_lib_to_chars)
    GTEST_SKIP() << "this standard library has no floating-point from_chars to compare with";
#else
    const std::chars_format fixed = std::chars_format::fixed, general = std::chars_format::general;
    // The format decides where reading stops: "1e5" gives 1 and ends at offset 1 as fixed, but
    // 100000 at offset 3 as general. An exponent without digits is left unread, so "2e+" gives 2
    // and also ends at offset 1.
    const struct {
        const char* Text;
        std::chars_format Format;
    } cases[] = {
        {"0", fixed},
        {"-0", fixed},
        {"12.5", fixed},
        {".5", fixed},
        {"5.", fixed},
        {"-.25x", fixed},
        {"0.1", fixed},
        {"1e5", fixed},
        {"1e5", general},
        {"1E-3", general},
        {"2e", general},
        {"2e+", general},
        {"+1", fixed},
        {" 1", fixed},
        {"", fixed},
        {"-", fixed},
        {".", fixed},
        {"abc", general},
        {"inf", general},
        {"-Infinity", fixed},
        {"nan", general},
        {"nan(12)", fixed},
        {"1e999", general},
        {"-1e999", general},
        {"0x1p3", general},
        {"123456789012345678901234567890", fixed},
        {"0.30000000000000004", fixed},
        {"1,5", fixed},
        {"4.9406564584124654e-324", general},
        {"1.7976931348623157e308", general},
    };
    for (const auto& c : cases) {
        const std::string t = c.Text;
        // Both start at -7 because from_chars leaves its target alone on failure; a value written
        // for "abc" or "1e999" would show up as a difference.
        double want = -7, got = -7;
        const auto a = std::from_chars(t.data(), t.data() + t.size(), want, c.Format);
        const auto b = compat::FromCharsByStrtod(t.data(), t.data() + t.size(), got, c.Format);
        EXPECT_EQ(b.ec, a.ec) << t;
        EXPECT_EQ(b.ptr - t.data(), a.ptr - t.data()) << t;
        // Only a NaN differs from itself. Its bits may vary between routines, so just being NaN is
        // required; other values are compared by bits, which also tells -0 from 0.
        if (want == want)
            EXPECT_EQ(BitCast<std::uint64_t>(got), BitCast<std::uint64_t>(want)) << t;
        else
            EXPECT_NE(got, got) << t;
    }
#endif
}

// The writing through snprintf gives the standard routine's text.
TEST(Compat, ToCharsByPrintfWritesAsTheStandardLibrary) {
#if !defined(__cpp_lib_to_chars)
    GTEST_SKIP() << "this standard library has no floating-point to_chars to compare with";
#else
    const double values[] = {0, -0.0, 1, 0.1, 2.675, 1e21, 1e-7, 123456789.125, -33.33, 1.0 / 3};
    const std::pair<std::chars_format, int> formats[] = {
        {std::chars_format::general, 15}, {std::chars_format::fixed, 2}, {std::chars_format::scientific, 4}};
    for (const double v : values)
        for (const auto& [fmt, precision] : formats) {
            char a[128], b[128];
            const auto ra = std::to_chars(a, a + sizeof a, v, fmt, precision);
            const auto rb = compat::ToCharsByPrintf(b, b + sizeof b, v, fmt, precision);
            // Neither routine promises a terminating zero, so the text ends at the returned
            // pointer.
            EXPECT_EQ(std::string(b, rb.ptr), std::string(a, ra.ptr)) << v;
        }
    // "1234.5" needs six characters, so three must give an error instead of a cut-off text.
    char small[3];
    EXPECT_EQ(compat::ToCharsByPrintf(small, small + sizeof small, 1234.5, std::chars_format::general, 15).ec,
              std::errc::value_too_large);
#endif
}

// The monotonic buffer hands out aligned, distinct memory, also for a
// request larger than its blocks and for an alignment above the usual.
struct TCount {
    // Blocks allocated and not yet given back.
    static inline int Live = 0;
    static void* Allocate(std::size_t bytes, std::size_t alignment) {
        ++Live;
        return ::operator new(bytes, std::align_val_t(alignment));
    }
    // Memory from the aligned operator new must be freed with the same alignment, so the buffer
    // has to hand back the one it asked with.
    static void Deallocate(void* p, std::size_t, std::size_t alignment) {
        --Live;
        ::operator delete(p, std::align_val_t(alignment));
    }
};
TEST(Compat, MonotonicBufferHandsOutAlignedDistinctMemory) {
    {
        TMonotonicBuffer<TCount> pool(64);
        std::vector<std::pair<char*, std::size_t>> got;
        const std::pair<std::size_t, std::size_t> asks[] = {{1, 1},  {8, 8}, {3, 1},     {16, 16}, {100, 8},
                                                            {1, 64}, {7, 2}, {1000, 16}, {5, 4}};
        for (const auto& [bytes, alignment] : asks) {
            char* p = static_cast<char*>(pool.allocate(bytes, alignment));
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % alignment, 0u) << bytes << " " << alignment;
            // Fills each piece with its index in the list; an overlap would let a later piece
            // overwrite an earlier one, which the check after the loop finds.
            for (std::size_t i = 0; i < bytes; ++i) p[i] = char(got.size());
            got.emplace_back(p, bytes);
        }
        for (std::size_t k = 0; k < got.size(); ++k)
            for (std::size_t i = 0; i < got[k].second; ++i) ASSERT_EQ(got[k].first[i], char(k)) << k;
        EXPECT_GT(TCount::Live, 1);
    }
    // The inner scope has destroyed the buffer by now, so each block must have been returned.
    EXPECT_EQ(TCount::Live, 0);
}

// A list sorted by a projected key: the first element not below the value.
TEST(Compat, LowerBoundByProjection) {
    const std::vector<std::pair<int, std::string>> v = {{0, "a"}, {1, "c"}, {2, "c"}, {3, "e"}};
    // The parameter matches the element type exactly; a converted temporary would leave the
    // returned view dangling.
    const auto key = [](const std::pair<int, std::string>& p) { return std::string_view(p.second); };
    const std::pair<const char*, int> cases[] = {{"", 0}, {"a", 0}, {"b", 1}, {"c", 1}, {"d", 3}, {"f", 4}};
    for (const auto& [value, at] : cases)
        EXPECT_EQ(LowerBound(v, std::string_view(value), key) - v.begin(), at) << value;
    // With the search starting at the second "c", the first one at index 1 is out of reach.
    EXPECT_EQ(LowerBound(v.begin() + 2, v.end(), std::string_view("c"), key) - v.begin(), 2);
}

// Work shared out to threads uses the cores the process may run on: on
// one core of a task set, one thread.
TEST(Compat, WorkThreadsFollowTheCoresTheProcessMayUse) {
    EXPECT_EQ(WorkThreads(3), HasThreads ? 3u : 1u);
#if defined(__linux__)
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    // Core 0 may be outside the permitted set: with cores 4 to 7 allowed, this stops at 4.
    int first = 0;
    while (!CPU_ISSET(first, &all)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    // Kept in a variable so that the full mask is restored before the result is checked.
    const unsigned onOne = WorkThreads(0);
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(onOne, 1u);
    EXPECT_EQ(WorkThreads(0), unsigned(CPU_COUNT(&all)));
#endif
}

}  // namespace
}  // namespace mr
