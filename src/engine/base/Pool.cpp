/*
 * Serves small blocks from shelves by size and passes other requests to the global heap. A shelf
 * tries its sorted blocks first, then sorts those given back since, and only then cuts new ones
 * from a chunk of a region. Give must get the size that Take got, since the size alone picks the
 * shelf.
 */
#include "engine/base/Pool.h"

#include <sys/mman.h>

#include <cstdlib>
#include <new>

namespace kivra {
namespace {

constexpr size_t kChunk = 64 * 1024;
/// One large page.
constexpr size_t kRegion = 2 * 1024 * 1024;
static_assert(kRegion % kChunk == 0, "a region holds whole chunks");

} // namespace

Pool::~Pool()
{
    for (void* region : m_regions)
        std::free(region);
}

char* Pool::NewChunk()
{
    if (m_regionNext == m_regionEnd) {
        // Room is made before the region exists, so the push below cannot throw and leak it.
        m_regions.reserve(m_regions.size() + 1);
        auto* region = static_cast<char*>(std::aligned_alloc(kRegion, kRegion));
        if (!region)
            throw std::bad_alloc();
        m_regions.push_back(region);
        // Only advice: without large pages the region works as well, with more misses.
        madvise(region, kRegion, MADV_HUGEPAGE);
        m_regionNext = region;
        m_regionEnd = region + kRegion;
    }
    return std::exchange(m_regionNext, m_regionNext + kChunk);
}

Pool& Pool::Shared()
{
    static auto* shared = new Pool();
    return *shared;
}

void* Pool::Take(size_t size)
{
    ++m_taken;
    if (!kGroups || size == 0 || size > kLargest)
        return ::operator new(size);
    // Sizes 1 to 16 give shelf 0 and 17 gives shelf 1, whose blocks have 32 bytes.
    const size_t index = (size - 1) / kStep;
    Shelf& shelf = m_shelves[index];
    if (shelf.ready.empty() && !shelf.returned.empty()) {
        std::ranges::sort(shelf.returned, std::greater());
        std::swap(shelf.ready, shelf.returned);
    }
    if (!shelf.ready.empty()) {
        void* block = shelf.ready.back();
        shelf.ready.pop_back();
        return block;
    }
    const size_t blockSize = (index + 1) * kStep;
    if (shelf.next == shelf.end) {
        // Rounded down to whole blocks, so that `next` meets `end` exactly: 48-byte blocks use
        // 65520 of 65536 bytes.
        const size_t chunk = kChunk / blockSize * blockSize;
        shelf.next = NewChunk();
        shelf.end = shelf.next + chunk;
    }
    return std::exchange(shelf.next, shelf.next + blockSize);
}

void Pool::Give(void* block, size_t size) noexcept
{
    if (!block)
        return;
    if (!kGroups || size == 0 || size > kLargest) {
        ::operator delete(block);
        return;
    }
    try {
        m_shelves[(size - 1) / kStep].returned.push_back(block);
    } catch (const std::bad_alloc&) {
        // With no room to note it, the block is lost rather than the program.
    }
}

} // namespace kivra
