#include "engine/base/Pool.h"

#include <new>

namespace kivra {
namespace {

constexpr size_t kChunk = 64 * 1024;

} // namespace

Pool::~Pool()
{
    for (void* chunk : m_chunks)
        ::operator delete(chunk);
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
        const size_t chunk = kChunk / blockSize * blockSize;
        m_chunks.reserve(m_chunks.size() + 1);
        shelf.next = static_cast<char*>(m_chunks.emplace_back(::operator new(chunk)));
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
