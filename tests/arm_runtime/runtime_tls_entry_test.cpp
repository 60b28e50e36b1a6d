// The runtime's emulated thread_local storage and its DLL entry, built for
// armhf Linux with the PE loader's KERNEL32 stubs: each thread its own
// objects, made from the initial value and aligned, freed at its detach; and
// the order of the entry's steps around DllMain, with atexit's functions.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <thread>

#include "kernel32_stubs.h"
#include "runtime.h"

// What the compiler emits for a thread_local variable under -femulated-tls.
struct DunmoralEmulatedTlsControl {
    std::size_t size;
    std::size_t align;
    std::uintptr_t index;
    const void* initialValue;
};

extern "C" int DllMainCRTStartup(void* module, std::uint32_t reason, void* reserved);

namespace {

std::string gLog;
int gDllMainResult = 1;

void Constructor1() { gLog += "ctor1 "; }
void Constructor2() { gLog += "ctor2 "; }
void Destructor1() { gLog += "dtor1 "; }
void AtExit1() { gLog += "atexit1 "; }
void AtExit2() { gLog += "atexit2 "; }

}  // namespace

extern "C" {
// The lists as lld lays them out: -1, the functions, 0.
using StaticFunction = void (*)();
StaticFunction __CTOR_LIST__[] = {reinterpret_cast<StaticFunction>(-1), Constructor2, Constructor1, nullptr};
StaticFunction __DTOR_LIST__[] = {reinterpret_cast<StaticFunction>(-1), Destructor1, nullptr};

// Registers two exit functions at each process attach, as static objects do.
int DllMain(void*, std::uint32_t reason, void*) {
    gLog += "DllMain" + std::to_string(reason) + " ";
    if (reason == 1) {
        EXPECT_EQ(dunmoral_rt_atexit(AtExit1), 0);
        EXPECT_EQ(dunmoral_rt_atexit(AtExit2), 0);
    }
    return gDllMainResult;
}
}

namespace {

constexpr std::uint32_t kProcessDetach = 0, kProcessAttach = 1, kThreadAttach = 2, kThreadDetach = 3;

TEST(RuntimeEmulatedTls, EachThreadHasItsOwnObjectsFreedAtItsDetach) {
    const std::size_t heapBefore = pe_loader::LiveHeapBlocks();
    ASSERT_EQ(DunmoralTlsAttachProcess(), 1);
    static const char kInitial[6] = "hello";
    DunmoralEmulatedTlsControl text{sizeof kInitial, 1, 0, kInitial};
    DunmoralEmulatedTlsControl aligned{8, 64, 0, nullptr};

    auto* mine = static_cast<char*>(__emutls_get_address(&text));
    EXPECT_STREQ(mine, "hello");
    mine[0] = 'j';
    EXPECT_EQ(__emutls_get_address(&text), mine);
    auto* zeros = static_cast<std::uint64_t*>(__emutls_get_address(&aligned));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(zeros) % 64, 0u);
    EXPECT_EQ(*zeros, 0u);
    EXPECT_NE(text.index, aligned.index);

    const std::size_t heapWithMine = pe_loader::LiveHeapBlocks();
    std::thread([&] {
        auto* theirs = static_cast<char*>(__emutls_get_address(&text));
        EXPECT_NE(theirs, mine);
        EXPECT_STREQ(theirs, "hello");  // not this thread's "jello"
        DunmoralTlsDetachThread();
    }).join();
    EXPECT_EQ(pe_loader::LiveHeapBlocks(), heapWithMine);
    EXPECT_STREQ(mine, "jello");

    DunmoralTlsDetachProcess();
    EXPECT_EQ(pe_loader::LiveHeapBlocks(), heapBefore);
}

TEST(RuntimeDllEntry, WrapsDllMainWithTheConstructorsDestructorsAndTls) {
    const std::size_t slotsBefore = pe_loader::AllocatedTlsSlots();
    const std::size_t heapBefore = pe_loader::LiveHeapBlocks();
    const struct {
        std::uint32_t reason;
        int dllMainResult;
        int result;
        const char* log;
        std::size_t slots;  // allocated afterwards, beyond those before
    } kSteps[] = {
        {kProcessAttach, 1, 1, "ctor1 ctor2 DllMain1 ", 1},
        {kThreadAttach, 1, 1, "DllMain2 ", 1},
        {kThreadDetach, 1, 1, "DllMain3 ", 1},
        {kProcessDetach, 1, 1, "DllMain0 atexit2 atexit1 dtor1 ", 0},
        // A failed DllMain fails the attach, after its detach and the clean-up.
        {kProcessAttach, 0, 0, "ctor1 ctor2 DllMain1 DllMain0 atexit2 atexit1 dtor1 ", 0},
    };
    for (const auto& step : kSteps) {
        gLog.clear();
        gDllMainResult = step.dllMainResult;
        EXPECT_EQ(DllMainCRTStartup(nullptr, step.reason, nullptr), step.result) << step.reason;
        EXPECT_EQ(gLog, step.log) << step.reason;
        EXPECT_EQ(pe_loader::AllocatedTlsSlots(), slotsBefore + step.slots) << step.reason;
    }
    EXPECT_EQ(pe_loader::LiveHeapBlocks(), heapBefore);  // the exit functions' entries freed
}

}  // namespace
