#include "kernel32_stubs.h"

#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_set>

namespace {

// Windows error codes the stubs set.
constexpr std::uint32_t kErrorInvalidParameter = 87;
constexpr std::uint32_t kErrorInsufficientBuffer = 122;
constexpr std::uint32_t kErrorNoMoreItems = 259;
constexpr std::uint32_t kErrorInvalidFlags = 1004;

thread_local std::uint32_t tLastError = 0;

// The process heap: one handle, and the blocks it has given out.
int gProcessHeap;
std::mutex gHeapMutex;
std::unordered_set<void*> gLiveBlocks;

constexpr std::uint32_t kHeapNoSerialize = 0x1;

// TLS: the generation of each slot is odd while the slot is allocated. A
// thread's value counts only if it was set in the slot's current generation,
// so every allocation starts at zero in every thread, as on Windows.
constexpr std::size_t kTlsSlots = 64;  // TLS_MINIMUM_AVAILABLE
std::mutex gTlsMutex;
std::array<std::atomic<std::uint32_t>, kTlsSlots> gTlsGeneration{};
struct ThreadSlots {
    std::array<std::uint32_t, kTlsSlots> generation{};
    std::array<void*, kTlsSlots> value{};
};
thread_local ThreadSlots tTlsSlots;

bool SlotInUse(std::uint32_t index, std::uint32_t* generation) {
    if (index >= kTlsSlots) return false;
    *generation = gTlsGeneration[index].load(std::memory_order_acquire);
    return (*generation & 1u) != 0;
}

// Windows-1252 from 0x80 to 0x9F; every other byte is the code point of its
// value. The five bytes the code page leaves undefined map to C1 controls, as
// Windows maps them.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

extern "C" {

std::uint32_t GetLastError(void) { return tLastError; }
void SetLastError(std::uint32_t error) { tLastError = error; }

DunmoralHandle GetProcessHeap(void) { return &gProcessHeap; }

void* HeapAlloc(DunmoralHandle heap, std::uint32_t flags, std::size_t size) {
    if (heap != &gProcessHeap || (flags & ~(DUNMORAL_HEAP_ZERO_MEMORY | kHeapNoSerialize)) != 0) {
        SetLastError(kErrorInvalidParameter);
        return nullptr;
    }
    // A block of its own even for size 0, as HeapAlloc gives.
    void* block = (flags & DUNMORAL_HEAP_ZERO_MEMORY) ? std::calloc(1, size + 1) : std::malloc(size + 1);
    if (block == nullptr) return nullptr;
    const std::lock_guard<std::mutex> lock(gHeapMutex);
    gLiveBlocks.insert(block);
    return block;
}

int HeapFree(DunmoralHandle heap, std::uint32_t flags, void* block) {
    if (heap != &gProcessHeap || (flags & ~kHeapNoSerialize) != 0) {
        SetLastError(kErrorInvalidParameter);
        return 0;
    }
    if (block == nullptr) return 1;
    {
        const std::lock_guard<std::mutex> lock(gHeapMutex);
        if (gLiveBlocks.erase(block) == 0) {  // never given, or freed already
            SetLastError(kErrorInvalidParameter);
            return 0;
        }
    }
    std::free(block);
    return 1;
}

std::uint32_t TlsAlloc(void) {
    const std::lock_guard<std::mutex> lock(gTlsMutex);
    for (std::uint32_t index = 0; index < kTlsSlots; ++index) {
        if ((gTlsGeneration[index].load() & 1u) == 0) {
            gTlsGeneration[index].fetch_add(1, std::memory_order_release);
            return index;
        }
    }
    SetLastError(kErrorNoMoreItems);
    return DUNMORAL_TLS_OUT_OF_INDEXES;
}

int TlsFree(std::uint32_t index) {
    const std::lock_guard<std::mutex> lock(gTlsMutex);
    std::uint32_t generation;
    if (!SlotInUse(index, &generation)) {
        SetLastError(kErrorInvalidParameter);
        return 0;
    }
    gTlsGeneration[index].fetch_add(1, std::memory_order_release);
    return 1;
}

void* TlsGetValue(std::uint32_t index) {
    std::uint32_t generation;
    if (!SlotInUse(index, &generation)) {
        SetLastError(kErrorInvalidParameter);
        return nullptr;
    }
    SetLastError(0);  // so that a stored NULL can be told from a failure
    return tTlsSlots.generation[index] == generation ? tTlsSlots.value[index] : nullptr;
}

int TlsSetValue(std::uint32_t index, void* value) {
    std::uint32_t generation;
    if (!SlotInUse(index, &generation)) {
        SetLastError(kErrorInvalidParameter);
        return 0;
    }
    tTlsSlots.generation[index] = generation;
    tTlsSlots.value[index] = value;
    return 1;
}

// The ANSI code page (0) or Windows-1252 by number; flags 0 or
// MB_PRECOMPOSED, which changes nothing for this code page. bytes -1 takes
// the text through its NUL. units 0 asks for the length; too few units is an
// error, as on Windows.
int MultiByteToWideChar(std::uint32_t codePage, std::uint32_t flags, const char* text, int bytes,
                        char16_t* out, int units) {
    if (codePage != 0 && codePage != 1252) {
        SetLastError(kErrorInvalidParameter);
        return 0;
    }
    if ((flags & ~1u) != 0) {
        SetLastError(kErrorInvalidFlags);
        return 0;
    }
    if (text == nullptr || bytes == 0 || bytes < -1 || units < 0 || (units > 0 && out == nullptr)) {
        SetLastError(kErrorInvalidParameter);
        return 0;
    }
    const std::size_t length = bytes == -1 ? std::strlen(text) + 1 : static_cast<std::size_t>(bytes);
    if (units == 0) return static_cast<int>(length);
    if (static_cast<std::size_t>(units) < length) {
        SetLastError(kErrorInsufficientBuffer);
        return 0;
    }
    for (std::size_t i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        out[i] = (byte >= 0x80 && byte < 0xA0) ? kWindows1252High[byte - 0x80] : char16_t{byte};
    }
    return static_cast<int>(length);
}

}  // extern "C"

namespace pe_loader {

const void* FindKernel32Function(const std::string& name) {
    struct Function {
        const char* name;
        const void* address;
    };
    static const Function kFunctions[] = {
        {"GetLastError", reinterpret_cast<const void*>(&GetLastError)},
        {"GetProcessHeap", reinterpret_cast<const void*>(&GetProcessHeap)},
        {"HeapAlloc", reinterpret_cast<const void*>(&HeapAlloc)},
        {"HeapFree", reinterpret_cast<const void*>(&HeapFree)},
        {"MultiByteToWideChar", reinterpret_cast<const void*>(&MultiByteToWideChar)},
        {"SetLastError", reinterpret_cast<const void*>(&SetLastError)},
        {"TlsAlloc", reinterpret_cast<const void*>(&TlsAlloc)},
        {"TlsFree", reinterpret_cast<const void*>(&TlsFree)},
        {"TlsGetValue", reinterpret_cast<const void*>(&TlsGetValue)},
        {"TlsSetValue", reinterpret_cast<const void*>(&TlsSetValue)},
    };
    for (const Function& function : kFunctions) {
        if (name == function.name) return function.address;
    }
    return nullptr;
}

std::size_t LiveHeapBlocks() {
    const std::lock_guard<std::mutex> lock(gHeapMutex);
    return gLiveBlocks.size();
}

std::size_t AllocatedTlsSlots() {
    std::size_t count = 0;
    for (const auto& generation : gTlsGeneration) count += generation.load() & 1u;
    return count;
}

}  // namespace pe_loader
