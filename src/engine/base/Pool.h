#pragma once

#include "engine/base/Standard.h"

namespace kivra {

/// Memory for the scene's many objects of a few hundred bytes, grouped by size: objects of one kind lie side by side
/// instead of among the strings and lists made with them, so a pass over all the colliders or bodies of a large scene
/// reads far fewer pages. Given-back blocks are handed out again lowest address first, so a scene built after another
/// lies in the order it was made, not in the order the last one was destroyed. Chunks are cut from regions that the
/// system is asked to back with large pages, so that a pass over a large scene misses the address cache less. One
/// thread only, like the scene.
/// Under the address sanitizer every block comes from the global heap, so that it watches each one.
class Pool {
public:
    /// Larger blocks come from the global heap.
    static constexpr size_t kLargest = 1024;
    static constexpr size_t kStep = 16;
    static constexpr bool kGroups =
#if defined(__SANITIZE_ADDRESS__)
        false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
        false;
#else
        true;
#endif
#else
        true;
#endif

    Pool() = default;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    ~Pool();

    /// The scene's pool; never destroyed, since objects may be given back while statics are.
    static Pool& Shared();

    void* Take(size_t size);
    void Give(void* block, size_t size) noexcept;
    /// Blocks handed out so far, for counting what a frame asks of memory.
    int64_t Taken() const { return m_taken; }

private:
    struct Shelf {
        std::vector<void*> ready; // highest address first
        std::vector<void*> returned;
        char* next = nullptr;
        char* end = nullptr;
    };

    char* NewChunk();

    std::array<Shelf, kLargest / kStep> m_shelves;
    std::vector<void*> m_regions;
    char* m_regionNext = nullptr;
    char* m_regionEnd = nullptr;
    int64_t m_taken = 0;
};

/// A class whose objects are made in the scene's pool.
struct Pooled {
    static void* operator new(size_t size) { return Pool::Shared().Take(size); }
    static void operator delete(void* block, size_t size) noexcept { Pool::Shared().Give(block, size); }
};

/// For a container whose nodes or small arrays should lie with others of their kind.
template <class T>
struct PoolAllocator {
    using value_type = T;

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) // NOLINT(google-explicit-constructor): converts like std::allocator
    {
    }

    T* allocate(size_t count)
    {
        static_assert(alignof(T) <= alignof(std::max_align_t), "the pool's blocks are aligned for ordinary types only");
        return static_cast<T*>(Pool::Shared().Take(count * sizeof(T)));
    }
    void deallocate(T* block, size_t count) noexcept { Pool::Shared().Give(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const
    {
        return true;
    }
};

} // namespace kivra
