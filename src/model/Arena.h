#pragma once
// The arena of one load: every record a load creates lives here, never
// moves, and is dropped together with the database that owns the arena.

#include <cstddef>
#include <deque>
#include <memory_resource>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace mr {

class TArena {
public:
    TArena() = default;
    TArena(const TArena&) = delete;
    TArena& operator=(const TArena&) = delete;
    ~TArena() {
        for (auto it = Destroy.rbegin(); it != Destroy.rend(); ++it) it->second(it->first);
    }

    // Creates a record in the arena; the pointer stays valid as long as the arena.
    template <class T, class... Args>
    T* Neu(Args&&... args) {
        void* p = Pool.allocate(sizeof(T), alignof(T));
        T* t = ::new (p) T(std::forward<Args>(args)...);
        if constexpr (!std::is_trivially_destructible_v<T>)
            Destroy.emplace_back(t, [](void* q) { static_cast<T*>(q)->~T(); });
        return t;
    }

private:
    std::pmr::monotonic_buffer_resource Pool{1 << 16};
    // A deque grows in blocks: no copy of the whole list and no doubled
    // capacity when a large load adds its millionth record.
    std::deque<std::pair<void*, void (*)(void*)>> Destroy;
};

}  // namespace mr
