// The runtime's memory functions and its malloc and free on the process
// heap, built for armhf Linux with the PE loader's KERNEL32 stubs.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "kernel32_stubs.h"
#include "runtime.h"

namespace {

TEST(RuntimeMemory, CopiesMovesAndFillsOverlappingOrNot) {
    const struct {
        std::size_t to, from, count;
    } kMoves[] = {{0, 4, 8}, {4, 0, 8}, {2, 3, 10}, {3, 2, 10}, {5, 5, 4}, {0, 8, 0}, {0, 8, 8}};
    for (const auto& move : kMoves) {
        std::string want = "abcdefghijklmnopqrstuvwxyz";
        std::string got = want;
        std::memmove(&want[move.to], &want[move.from], move.count);
        EXPECT_EQ(dunmoral_rt_memmove(&got[move.to], &got[move.from], move.count), &got[move.to]);
        EXPECT_EQ(got, want) << move.to << " <- " << move.from << " x " << move.count;
    }
    char out[8] = "1234567";
    EXPECT_EQ(dunmoral_rt_memcpy(out + 1, "xyz", 3), out + 1);
    EXPECT_STREQ(out, "1xyz567");
    EXPECT_EQ(dunmoral_rt_memset(out, 0x2D, 7), out);
    EXPECT_STREQ(out, "-------");
    EXPECT_EQ(dunmoral_rt_memset(out, 0x141, 2), out);  // the value as unsigned char
    EXPECT_STREQ(out, "AA-----");
}

TEST(RuntimeHeap, MallocAndFreeUseTheProcessHeap) {
    const std::size_t before = pe_loader::LiveHeapBlocks();
    void* blocks[3] = {dunmoral_rt_malloc(0), dunmoral_rt_malloc(24), dunmoral_rt_malloc(4096)};
    for (void* block : blocks) {
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 8, 0u);
    }
    EXPECT_NE(blocks[0], blocks[1]);
    EXPECT_EQ(pe_loader::LiveHeapBlocks(), before + 3);
    std::memset(blocks[2], 0x5A, 4096);
    for (void* block : blocks) dunmoral_rt_free(block);
    dunmoral_rt_free(nullptr);
    EXPECT_EQ(pe_loader::LiveHeapBlocks(), before);
}

}  // namespace
