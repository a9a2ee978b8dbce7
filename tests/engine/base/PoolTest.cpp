#include "engine/base/Pool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace kivra {
namespace {

uintptr_t At(const void* block)
{
    return reinterpret_cast<uintptr_t>(block);
}

TEST(Pool, KeepsObjectsOfOneSizeSideBySideWhenMadeAmongOthers)
{
    if (!Pool::kGroups)
        GTEST_SKIP() << "the sanitizer's heap is in use";
    Pool pool;
    std::vector<void*> large;
    for (int i = 0; i < 300; ++i) {
        large.push_back(pool.Take(200));
        pool.Take(40);
    }
    // 208 bytes apart, but where a chunk ends.
    int jumps = 0;
    for (size_t i = 1; i < large.size(); ++i)
        jumps += At(large[i]) - At(large[i - 1]) != 208;
    EXPECT_LE(jumps, 1);
}

TEST(Pool, HandsGivenBackBlocksOutLowestFirst)
{
    if (!Pool::kGroups)
        GTEST_SKIP() << "the sanitizer's heap is in use";
    Pool pool;
    std::vector<void*> blocks;
    for (int i = 0; i < 100; ++i)
        blocks.push_back(pool.Take(64));
    std::vector<void*> shuffled = blocks;
    std::ranges::shuffle(shuffled, std::mt19937(7));
    for (void* block : shuffled)
        pool.Give(block, 64);
    std::vector<void*> again;
    for (int i = 0; i < 100; ++i)
        again.push_back(pool.Take(64));
    std::ranges::sort(blocks);
    EXPECT_EQ(again, blocks);
    // A block given back meanwhile waits for the ones already sorted.
    pool.Give(again[50], 64);
    pool.Give(again[10], 64);
    EXPECT_EQ(pool.Take(64), again[10]);
    EXPECT_EQ(pool.Take(64), again[50]);
}

TEST(Pool, GivesAlignedBlocksOfEverySizeThatDoNotOverlap)
{
    Pool pool;
    std::vector<std::pair<unsigned char*, size_t>> blocks;
    for (size_t size = 0; size <= Pool::kLargest + 100; size += 1 + size / 8) {
        auto* block = static_cast<unsigned char*>(pool.Take(size));
        EXPECT_EQ(At(block) % alignof(std::max_align_t), 0u) << size;
        std::memset(block, static_cast<int>(size & 0xff), size);
        blocks.emplace_back(block, size);
    }
    for (const auto& [block, size] : blocks) {
        for (size_t i = 0; i < size; ++i)
            ASSERT_EQ(block[i], size & 0xff) << size;
        pool.Give(block, size);
    }
}

} // namespace
} // namespace kivra
