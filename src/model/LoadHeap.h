#pragma once
// The heap during a load. A load of a real modification makes hundreds of
// thousands of texts and lists besides the records of its arena, tens of MB
// of fresh memory, and the system pays a fault for every 4 KiB page of it
// when first touched: more than reading and splitting the archive costs.
// While a TLoadHeap lives, the heap of the thread that made it grows in
// steps of the expected size at once, and that room is marked for large
// pages (one fault per 2 MiB), as the arena's blocks are. Where the system
// or its C library offers neither, it does nothing; allocations work as
// ever either way.
//
// Why it stays although it tunes the heap of the whole process: a load of
// 11,100 objects, timed in turn with a build without it over 21 pairs,
// took 18 % less CPU time (0.114 s against 0.139 s; the system time of the
// page faults 16 ms against 36 ms) for the same instructions. What it
// costs: one load at a time tunes (a lock), the old step and threshold
// come back at its end, but glibc's own growing of the mmap threshold stays
// off for the rest of the process once a threshold was set, so that
// blocks of 128 KiB and more get mappings of their own while the window
// runs, as they did before that growing existed.

#include <cstddef>

namespace mr {

class TLoadHeap {
public:
    // Bytes: what the load is expected to allocate besides its arena.
    explicit TLoadHeap(std::size_t Bytes);
    ~TLoadHeap();
    TLoadHeap(const TLoadHeap&) = delete;
    // Marks the room of the calling thread's heap for large pages, as the
    // constructor does, without tuning: for the readers of one load beside
    // the one that tunes. The load of 11,100 objects, timed in turn with
    // and without it over 21 pairs: 0.88 of the CPU time (system time 23
    // against 32 ms), the same wall time, peak 155 against 146 MiB.
    static void MarkThreadHeap(std::size_t Bytes);
    TLoadHeap& operator=(const TLoadHeap&) = delete;

private:
    bool Active = false;
};

}  // namespace mr
