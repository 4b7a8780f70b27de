#include "model/Arena.h"

#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace mr {

namespace {

// Every page of memory costs the system a fault when it is first touched,
// and a load of tens of thousands of objects fills some 150 MB of arena:
// nearly 40,000 pages of 4 KiB, which take longer than reading the data.
// Blocks of 2 MiB and more are therefore aligned to 2 MiB and, where the
// system offers it (Linux with transparent huge pages on request), marked
// for large pages, which it backs with one fault per 2 MiB. Elsewhere, or
// when the system declines, the block is used with ordinary pages.
constexpr std::size_t kLargePage = std::size_t(2) << 20;

[[maybe_unused]] bool Large(std::size_t bytes, std::size_t alignment) {
    return bytes >= kLargePage && alignment <= kLargePage;
}

}  // namespace

void* TArena::TBlockSource::Allocate(std::size_t bytes, std::size_t alignment) {
#if defined(__linux__)
    if (Large(bytes, alignment)) {
        const std::size_t size = (bytes + kLargePage - 1) & ~(kLargePage - 1);
        void* p = std::aligned_alloc(kLargePage, size);
        if (p == nullptr) throw std::bad_alloc();
        madvise(p, size, MADV_HUGEPAGE);  // a hint; its failure changes nothing
        return p;
    }
#endif
    return ::operator new(bytes, std::align_val_t(alignment));
}

void TArena::TBlockSource::Deallocate(void* p, [[maybe_unused]] std::size_t bytes, std::size_t alignment) {
#if defined(__linux__)
    if (Large(bytes, alignment)) {
        std::free(p);
        return;
    }
#endif
    // Unsized: sized deallocation is not on in every compiler by default.
    ::operator delete(p, std::align_val_t(alignment));
}

}  // namespace mr
