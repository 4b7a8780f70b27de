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

#include <cstddef>

namespace mr {

class TLoadHeap {
public:
    // Bytes: what the load is expected to allocate besides its arena.
    explicit TLoadHeap(std::size_t Bytes);
    ~TLoadHeap();
    TLoadHeap(const TLoadHeap&) = delete;
    TLoadHeap& operator=(const TLoadHeap&) = delete;

private:
    bool Active = false;
};

}  // namespace mr
