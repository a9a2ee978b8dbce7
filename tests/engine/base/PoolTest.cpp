/*
 * Takes and gives back raw blocks and judges the Pool by their addresses and contents. Tests that
 * rely on the layout skip themselves when Pool::kGroups is off, as blocks then come from another
 * heap. The others fill each block with a byte made from its index and read it back later, so that
 * an overlap shows as a wrong byte.
 */
#include "engine/base/Pool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <set>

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
    // 200 rounded up to a multiple of 16 is 208. Had the blocks of 40 been cut from the same run,
    // they would widen the gaps.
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
    std::ranges::sort(blocks);
    std::vector<void*> again{pool.Take(64)};
    // One given back meanwhile waits for those already in order, however low it lies.
    pool.Give(again.front(), 64);
    for (int i = 0; i < 100; ++i)
        again.push_back(pool.Take(64));
    // The first Take gave the lowest block, which went back behind the 99 still waiting. The next
    // 100 therefore give the second lowest to the highest and then the lowest again.
    std::vector<void*> expected = blocks;
    expected.push_back(blocks.front());
    EXPECT_EQ(again, expected);
}

TEST(Pool, GivesAlignedBlocksOfEverySizeThatDoNotOverlap)
{
    Pool pool;
    std::vector<size_t> sizes{16, Pool::kLargest, Pool::kLargest + 1};
    // Goes up by 1 as far as 8, then by ever larger steps: 10, 12, 14, 16, 19. Size 0 is among
    // them and must still give an aligned block.
    for (size_t size = 0; size <= Pool::kLargest + 100; size += 1 + size / 8)
        sizes.push_back(size);
    std::vector<std::pair<unsigned char*, size_t>> blocks;
    for (const size_t size : sizes) {
        for (int copy = 0; copy < 2; ++copy) {
            auto* block = static_cast<unsigned char*>(pool.Take(size));
            EXPECT_EQ(At(block) % alignof(std::max_align_t), 0u) << size;
            // The count before the block is added is the index it will have, which the check below
            // relies on.
            std::memset(block, static_cast<int>(blocks.size() & 0xff), size);
            blocks.emplace_back(block, size);
        }
    }
    for (size_t index = 0; index < blocks.size(); ++index) {
        const auto& [block, size] = blocks[index];
        for (size_t i = 0; i < size; ++i)
            ASSERT_EQ(block[i], index & 0xff) << size;
        // Given back only after its own check, while later blocks are still held and would show a
        // stray write.
        pool.Give(block, size);
    }
    // Taken does not go down when blocks are given back.
    EXPECT_EQ(pool.Taken(), static_cast<int64_t>(blocks.size()));
}

TEST(Pool, CutsChunksFromOneLargePageRegionAfterAnother)
{
    if (!Pool::kGroups)
        GTEST_SKIP() << "the sanitizer's heap is in use";
    constexpr uintptr_t kRegion = 2 * 1024 * 1024;
    Pool pool;
    // Every size class takes a chunk of its own: as many chunks as two regions hold.
    std::vector<std::pair<unsigned char*, size_t>> blocks;
    for (int copy = 0; copy < 2; ++copy) {
        for (size_t size = Pool::kStep; size <= Pool::kLargest; size += Pool::kStep) {
            auto* block = static_cast<unsigned char*>(pool.Take(size));
            std::memset(block, static_cast<int>(blocks.size() & 0xff), size);
            blocks.emplace_back(block, size);
        }
    }
    std::set<uintptr_t> regions;
    for (size_t index = 0; index < blocks.size(); ++index) {
        const auto& [block, size] = blocks[index];
        regions.insert(At(block) / kRegion);
        // Compares the regions of the first and the last byte, hence the 1 taken off.
        EXPECT_EQ(At(block) / kRegion, (At(block) + size - 1) / kRegion) << "a block crosses a region's end";
        for (size_t i = 0; i < size; ++i)
            ASSERT_EQ(block[i], index & 0xff) << size;
    }
    EXPECT_GE(regions.size(), 2u);
}

} // namespace
} // namespace kivra
