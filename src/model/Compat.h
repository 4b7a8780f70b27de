#pragma once
// What some standard libraries the program is built with lack, behind one
// small helper each, so that the code calls the same thing in every build:
// the desktop builds get the standard library's own routine, the WebAssembly
// build (whose library has no floating-point from_chars/to_chars, no
// std::ranges::lower_bound, no file_clock::to_sys and no threads) a plain
// equivalent.

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>
#include <thread>
#if defined(__linux__)
#include <sched.h>
#endif
#include <type_traits>
#include <vector>
#include <version>

namespace mr {

// A build without threads (WebAssembly without its thread support): work
// that would share out to threads runs on the calling thread there.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool HasThreads = false;
#else
inline constexpr bool HasThreads = true;
#endif

// How many threads a piece of work uses when the caller asks for that many:
// 0 for one per core; at least one; always one in a build without threads,
// whatever was asked.
inline unsigned WorkThreads(unsigned asked) {
    if constexpr (!HasThreads) return 1;
    if (asked != 0) return asked;
#if defined(__linux__)
    // The cores this process may run on (a task set or a container's cpu
    // set gives fewer than the machine has).
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return unsigned(CPU_COUNT(&set));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

// std::ranges::lower_bound over [first, last) or a range, with the
// projection and the "<" of the projected values.
template <class It, class V, class Proj>
It LowerBound(It first, It last, const V& value, Proj proj) {
    return std::lower_bound(first, last, value, [&](const auto& e, const V& v) { return std::invoke(proj, e) < v; });
}
template <class R, class V, class Proj>
auto LowerBound(R& range, const V& value, Proj proj) {
    return LowerBound(std::begin(range), std::end(range), value, proj);
}

// std::bit_cast for types of the same size that can be copied bytewise.
template <class To, class From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>) To
    BitCast(const From& from) {
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

namespace compat {
// The length of the longest text at first that std::from_chars reads as a
// number of that format ("-", digits, ".", digits, and for general an
// exponent; "inf", "infinity", "nan", "nan(...)"), 0 for none.
inline std::size_t NumberSpan(const char* first, const char* last, std::chars_format fmt) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    const auto word = [&](const char* w) {
        const std::size_t n = std::strlen(w);
        if (std::size_t(last - p) < n) return false;
        for (std::size_t i = 0; i < n; ++i)
            if ((p[i] | 0x20) != w[i]) return false;
        p += n;
        return true;
    };
    const auto digits = [&] {
        const char* from = p;
        while (p != last && *p >= '0' && *p <= '9') ++p;
        return p != from;
    };
    if (word("infinity") || word("inf")) return std::size_t(p - first);
    if (word("nan")) {
        if (p != last && *p == '(') {
            const char* q = p + 1;
            while (q != last && (std::isalnum(static_cast<unsigned char>(*q)) || *q == '_')) ++q;
            if (q != last && *q == ')') p = q + 1;
        }
        return std::size_t(p - first);
    }
    bool any = digits();
    if (p != last && *p == '.') {
        ++p;
        any = digits() || any;
    }
    if (!any) return 0;
    if ((fmt & std::chars_format::scientific) != std::chars_format{} && p != last && (*p == 'e' || *p == 'E')) {
        const char* mark = p++;
        if (p != last && (*p == '+' || *p == '-')) ++p;
        if (!digits()) p = mark;
    }
    return std::size_t(p - first);
}

// std::from_chars of a double through strtod, for a library without it.
inline std::from_chars_result FromCharsByStrtod(const char* first, const char* last, double& value,
                                                std::chars_format fmt) {
    const std::size_t n = compat::NumberSpan(first, last, fmt);
    if (n == 0) return {first, std::errc::invalid_argument};
    // The WebAssembly build's strtod reads "." as the decimal point in every
    // locale; elsewhere this runs only in the tests, in the "C" locale.
    const std::string text(first, n);
    errno = 0;
    const double d = std::strtod(text.c_str(), nullptr);
    if (errno == ERANGE && (d == HUGE_VAL || d == -HUGE_VAL || d == 0))
        return {first + n, std::errc::result_out_of_range};
    value = d;
    return {first + n, std::errc{}};
}

// std::to_chars of a double in a format and precision through snprintf.
inline std::to_chars_result ToCharsByPrintf(char* first, char* last, double value, std::chars_format fmt,
                                            int precision) {
    const char* pattern = fmt == std::chars_format::fixed        ? "%.*f"
                          : fmt == std::chars_format::scientific ? "%.*e"
                                                                 : "%.*g";
    char buf[512];
    const int n = std::snprintf(buf, sizeof buf, pattern, precision, value);
    if (n < 0 || n >= int(sizeof buf) || n > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, buf, std::size_t(n));
    return {first + n, std::errc{}};
}
}  // namespace compat

// std::from_chars of a double in the given format.
inline std::from_chars_result FromChars(const char* first, const char* last, double& value,
                                        std::chars_format fmt = std::chars_format::general) {
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value, fmt);
#else
    return compat::FromCharsByStrtod(first, last, value, fmt);
#endif
}
// std::to_chars of a double in the given format and precision.
inline std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format fmt, int precision) {
#if defined(__cpp_lib_to_chars)
    return std::to_chars(first, last, value, fmt, precision);
#else
    return compat::ToCharsByPrintf(first, last, value, fmt, precision);
#endif
}

// A monotonic buffer in the manner of std::pmr::monotonic_buffer_resource:
// hands out memory from blocks taken from Upstream (any class with
// Allocate(bytes, alignment) and Deallocate(p, bytes, alignment)) and gives
// all of it back at once when it is destroyed. Each new block is half as
// large again as the one before, and at least as large as the request.
template <class Upstream>
class TMonotonicBuffer {
public:
    explicit TMonotonicBuffer(std::size_t firstBlock) : Next(firstBlock) {}
    TMonotonicBuffer(const TMonotonicBuffer&) = delete;
    TMonotonicBuffer& operator=(const TMonotonicBuffer&) = delete;
    ~TMonotonicBuffer() { Release(); }

    // Gives every block back; the buffer starts again with its next block.
    void Release() {
        for (auto it = Blocks.rbegin(); it != Blocks.rend(); ++it) Source.Deallocate(it->P, it->Bytes, BlockAlign);
        Blocks.clear();
        Current = End = nullptr;
    }

    // The common case in a few instructions, inlined where records are
    // made: the next aligned place in the current block.
    void* allocate(std::size_t bytes, std::size_t alignment) {
        const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(Current);
        const std::uintptr_t pad = ((at + alignment - 1) & ~(std::uintptr_t(alignment) - 1)) - at;
        if (pad + bytes > std::uintptr_t(End - Current)) return Grow(bytes, alignment);
        char* p = Current + pad;
        Current = p + bytes;
        return p;
    }

private:
    static constexpr std::size_t BlockAlign = alignof(std::max_align_t);
    struct TBlock {
        void* P;
        std::size_t Bytes;
    };

    // Out of the way of the common case: a new block. Kept out of line, so
    // that allocate stays small enough to be inlined.
#if defined(_MSC_VER)
    __declspec(noinline)
#else
    [[gnu::noinline]]
#endif
        void* Grow(std::size_t bytes, std::size_t alignment) {
        const std::size_t size = std::max(Next, bytes + alignment);
        Blocks.reserve(Blocks.size() + 1);
        char* b = static_cast<char*>(Source.Allocate(size, BlockAlign));
        Blocks.push_back({b, size});
        Next = size + size / 2;
        const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(b);
        char* p = b + (((at + alignment - 1) & ~(std::uintptr_t(alignment) - 1)) - at);
        Current = p + bytes;
        End = b + size;
        return p;
    }

    Upstream Source;
    std::vector<TBlock> Blocks;
    char* Current = nullptr;
    char* End = nullptr;
    std::size_t Next;
};

// The last-write time of a file as a time of the system clock.
inline std::chrono::system_clock::time_point FileTimeToSys(std::filesystem::file_time_type t) {
#if defined(_MSC_VER)
    return std::chrono::clock_cast<std::chrono::system_clock>(t);
#elif defined(_LIBCPP_VERSION)
    // This library's file clock counts from the system clock's epoch.
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(t.time_since_epoch()));
#else
    return std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::file_clock::to_sys(t));
#endif
}
inline std::filesystem::file_time_type SysToFileTime(std::chrono::system_clock::time_point t) {
#if defined(_MSC_VER)
    return std::chrono::clock_cast<std::chrono::file_clock>(t);
#elif defined(_LIBCPP_VERSION)
    return std::filesystem::file_time_type(
        std::chrono::duration_cast<std::filesystem::file_time_type::duration>(t.time_since_epoch()));
#else
    return std::chrono::time_point_cast<std::filesystem::file_time_type::duration>(
        std::chrono::file_clock::from_sys(t));
#endif
}

}  // namespace mr
