#include "model/LoadHeap.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define MR_SANITIZED_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define MR_SANITIZED_HEAP 1
#endif

// The C library's heap only; a sanitizer brings a heap of its own.
#if defined(__linux__) && defined(__GLIBC__) && !defined(MR_SANITIZED_HEAP)
#include <malloc.h>
#include <mutex>
#include <sys/mman.h>
#include <unistd.h>
#define MR_LOAD_HEAP 1
#endif

namespace mr {

#ifdef MR_LOAD_HEAP
namespace {

constexpr std::size_t kLargePage = std::size_t(2) << 20;
// The C library's own step and the size from which a block gets a mapping
// of its own, restored after the load so that the heap can shrink again
// once the database goes.
constexpr int kDefaultTopPad = 128 << 10;
constexpr int kDefaultMmapThreshold = 128 << 10;
// During the load, blocks up to this size (lists of lines, tables) come
// from the heap's large pages as well; the C library takes no larger value.
constexpr int kLoadMmapThreshold = 32 << 20;
// The size and alignment of the heap regions of other threads than the first.
constexpr std::uintptr_t kThreadHeap = std::uintptr_t(64) << 20;
// One load at a time tunes the heap (loads on two threads would undo each
// other's step); a second one simply runs with the heap as it is.
std::mutex gTuning;

}  // namespace
#endif

TLoadHeap::TLoadHeap([[maybe_unused]] std::size_t Bytes) {
#ifdef MR_LOAD_HEAP
    Bytes = std::min<std::size_t>(Bytes, std::size_t(1) << 30);
    if (Bytes < 4 * kLargePage || !gTuning.try_lock()) return;
    Active = true;
    mallopt(M_MMAP_THRESHOLD, kLoadMmapThreshold);
    mallopt(M_TOP_PAD, int(Bytes));
    MarkThreadHeap(Bytes);
#endif
}

void TLoadHeap::MarkThreadHeap([[maybe_unused]] std::size_t Bytes) {
#ifdef MR_LOAD_HEAP
    Bytes = std::min<std::size_t>(Bytes, std::size_t(1) << 30);
    // A large block makes the heap grow now by the whole step; the room
    // from the block on is what the load will use.
    const std::size_t probe = std::min<std::size_t>(Bytes, std::size_t(kLoadMmapThreshold) - kLargePage);
    if (void* p = std::malloc(probe)) {
        const auto block = reinterpret_cast<std::uintptr_t>(p);
        const auto at = (block + kLargePage - 1) & ~(kLargePage - 1);
        std::uintptr_t end = at + probe + Bytes;
        // The heap of the main thread lies below the program break and grew
        // by the whole step; the heap of another thread is a region of its
        // own of kThreadHeap bytes, and the hint stays inside it.
        const auto brk = reinterpret_cast<std::uintptr_t>(sbrk(0));
        if (block >= brk) end = std::min(end, (block & ~(kThreadHeap - 1)) + kThreadHeap);
        if (end > at)
            madvise(reinterpret_cast<void*>(at), end - at, MADV_HUGEPAGE);  // a hint; a refusal changes nothing
        std::free(p);
    }
#endif
}

TLoadHeap::~TLoadHeap() {
#ifdef MR_LOAD_HEAP
    if (!Active) return;
    mallopt(M_TOP_PAD, kDefaultTopPad);
    mallopt(M_MMAP_THRESHOLD, kDefaultMmapThreshold);
    gTuning.unlock();
#endif
}

}  // namespace mr
