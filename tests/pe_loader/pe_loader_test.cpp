// Dunmoral.dll for 32-bit ARM Windows in the project's own PE loader, under
// qemu-arm: its headers, its move to another base, its imports, its entry
// with the load hooks behind it (and their order, in the hooks probe), its one
// export, its reports beside those of the same sources built for armhf
// Linux, two threads, and its version.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "expected_reports.h"
#include "kernel32_stubs.h"
#include "pe_image.h"
#include "report/season_report.h"

namespace {

using pe_loader::PeImage;
using SeasonYearFunction = const char16_t* (*)(std::int32_t year);

const std::vector<std::uint8_t>& DllBytes() {
    static const std::vector<std::uint8_t> bytes = pe_loader::ReadFileBytes(DUNMORAL_DLL);
    return bytes;
}

std::uint32_t Field32(const std::vector<std::uint8_t>& file, std::size_t offset) {
    std::uint32_t value;
    std::memcpy(&value, file.data() + offset, 4);
    return value;
}

std::size_t PeOffset(const std::vector<std::uint8_t>& file) { return Field32(file, 0x3C); }

// The file offset of the first occurrence of text, terminator included.
std::size_t Find(const std::vector<std::uint8_t>& file, const std::string& text) {
    const auto found = std::search(file.begin(), file.end(), text.c_str(), text.c_str() + text.size() + 1);
    return static_cast<std::size_t>(found - file.begin());
}

// The raw data of a section, by name.
std::size_t SectionData(const std::vector<std::uint8_t>& file, const char* name) {
    const std::size_t pe = PeOffset(file);
    std::uint16_t count, optional;
    std::memcpy(&count, file.data() + pe + 6, 2);
    std::memcpy(&optional, file.data() + pe + 20, 2);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t header = pe + 24 + optional + 40 * i;
        if (std::strncmp(reinterpret_cast<const char*>(file.data() + header), name, 8) == 0) {
            return Field32(file, header + 20);
        }
    }
    return file.size();
}

std::u16string Widened(const dunmoral::SeasonReport& report) {
    return AsUtf16(report.text);
}

// The image attached on this thread, detached and unmapped at the end.
struct AttachedDll {
    PeImage image{DllBytes()};
    SeasonYearFunction seasonYear = nullptr;
    AttachedDll() {
        EXPECT_EQ(image.Notify(pe_loader::kProcessAttach), 1);
        seasonYear = reinterpret_cast<SeasonYearFunction>(image.ExportByName("SeasonYear"));
    }
};

// Runs body on a new thread between the thread attach and detach, as a
// loader does for a thread a process starts.
void OnNewThread(PeImage& image, const std::function<void()>& body) {
    std::thread thread([&] {
        EXPECT_EQ(image.Notify(pe_loader::kThreadAttach), 1);
        body();
        EXPECT_EQ(image.Notify(pe_loader::kThreadDetach), 1);
    });
    thread.join();
}

TEST(PeLoaderHeaders, RefusesAnImageItCannotLoadAndSaysWhy) {
    using Patch = std::function<void(std::vector<std::uint8_t>&)>;
    const auto optional = [](const std::vector<std::uint8_t>& file) { return PeOffset(file) + 24; };
    const struct {
        const char* what;
        Patch patch;
        const char* message;
    } kCases[] = {
        {"the device's ARM-mode machine", [](auto& f) { f[PeOffset(f) + 4] = 0xC0; }, "machine 0x1C0 is not ARM Thumb-2"},
        {"an executable, not a DLL", [](auto& f) { f[PeOffset(f) + 23] &= 0xDF; }, "lack executable image, 32-bit machine or DLL"},
        {"an image that cannot move", [&](auto& f) { f[optional(f) + 70] &= 0xBF; }, "cannot be moved"},
        {"an unaligned export directory", [&](auto& f) { f[optional(f) + 96] += 2; }, "export directory at RVA"},
        {"an unaligned import directory", [&](auto& f) { f[optional(f) + 104] += 1; }, "import directory at RVA"},
        {"a file cut inside its headers", [](auto& f) { f.resize(0x90); }, "the file ends"},
        {"an import from another DLL", [](auto& f) { std::memcpy(&f[Find(f, "KERNEL32.dll")], "KERNEL64", 8); },
         "imports from KERNEL64.dll; this loader provides KERNEL32.dll only"},
        {"a KERNEL32 function it lacks", [](auto& f) { f[Find(f, "TlsAlloc") + 7] = 'x'; },
         "imports KERNEL32.dll!TlsAllox, which this loader does not provide"},
        {"an ARM-mode relocation", [](auto& f) { f[SectionData(f, ".reloc") + 9] = 0x50; },
         "base relocation type 5"},
    };
    for (const auto& c : kCases) {
        std::vector<std::uint8_t> file = DllBytes();
        c.patch(file);
        try {
            PeImage image(file);
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const pe_loader::LoadError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.what << ": " << error.what();
        }
    }
}

TEST(PeLoader, MapsTheDllAwayFromItsPreferredBaseAndRelocatesIt) {
    AttachedDll dll;
    EXPECT_NE(dll.image.base(), dll.image.preferredBase());
    EXPECT_GT(dll.image.relocationsApplied(), 0u);
    ASSERT_NE(dll.seasonYear, nullptr);
    EXPECT_EQ(std::u16string(dll.seasonYear(2000)), AsUtf16(kExpectedReports[0].text));
}

TEST(PeLoader, BindsKernel32FunctionsAndNothingElse) {
    PeImage image(DllBytes());
    std::vector<std::string> names;
    for (const pe_loader::Import& import : image.imports()) {
        EXPECT_EQ(import.module, "KERNEL32.dll");
        names.push_back(import.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"GetProcessHeap", "HeapAlloc", "HeapFree",
                                               "MultiByteToWideChar", "TlsAlloc", "TlsFree",
                                               "TlsGetValue", "TlsSetValue"}));
}

TEST(PeLoader, ExportsSeasonYearAloneByNameAndAtOrdinalOne) {
    PeImage image(DllBytes());
    const pe_loader::ExportTable& exports = image.exports();
    EXPECT_EQ(exports.moduleName, "Dunmoral.dll");
    EXPECT_EQ(exports.ordinalBase, 1u);
    EXPECT_EQ(exports.functionCount, 1u);
    ASSERT_EQ(exports.names.size(), 1u);
    EXPECT_EQ(exports.names[0], std::make_pair(std::string("SeasonYear"), 1u));
    EXPECT_NE(image.ExportByName("SeasonYear"), nullptr);
    EXPECT_EQ(image.ExportByName("SeasonYear"), image.ExportByOrdinal(1));
    EXPECT_EQ(image.ExportByOrdinal(0), nullptr);
    EXPECT_EQ(image.ExportByOrdinal(2), nullptr);
    EXPECT_EQ(image.ExportByName("seasonyear"), nullptr);
}

// The hooks register the module with the class library at attach, in a
// block of the process heap, and free it at detach; the runtime takes a TLS
// slot at attach and gives it back, with the thread's objects, at detach.
TEST(PeLoader, TheEntryRunsTheLoadHooksAndTheRuntimeAndUndoesThem) {
    const std::size_t heapBefore = pe_loader::LiveHeapBlocks();
    const std::size_t slotsBefore = pe_loader::AllocatedTlsSlots();
    {
        PeImage image(DllBytes());
        ASSERT_EQ(image.Notify(pe_loader::kProcessAttach), 1);
        EXPECT_EQ(pe_loader::LiveHeapBlocks(), heapBefore + 1);  // the registration
        EXPECT_EQ(pe_loader::AllocatedTlsSlots(), slotsBefore + 1);
        const auto seasonYear = reinterpret_cast<SeasonYearFunction>(image.ExportByOrdinal(1));
        seasonYear(2000);
        const std::size_t withThisThread = pe_loader::LiveHeapBlocks();
        EXPECT_GT(withThisThread, heapBefore + 1);  // this thread's result
        OnNewThread(image, [&] {
            seasonYear(2022);
            EXPECT_GT(pe_loader::LiveHeapBlocks(), withThisThread);
        });
        EXPECT_EQ(pe_loader::LiveHeapBlocks(), withThisThread);  // freed at its detach
        EXPECT_EQ(image.Notify(pe_loader::kProcessDetach), 1);
    }
    EXPECT_EQ(pe_loader::LiveHeapBlocks(), heapBefore);
    EXPECT_EQ(pe_loader::AllocatedTlsSlots(), slotsBefore);
}

// The hooks probe, wired to the loader as the DLL is: the hooks around the
// runtime's static initialisation and clean-up, in the order of every build.
TEST(PeLoader, TheHooksRunAroundStaticInitialisationAndCleanUp) {
    PeImage image(pe_loader::ReadFileBytes(DUNMORAL_HOOKS_PROBE));
    const auto log = reinterpret_cast<const char* (*)()>(image.ExportByName("HooksProbeLog"));
    ASSERT_NE(log, nullptr);
    const std::string loaded =
        "current module state\nstatic initialisation\ninitialise extension module\n"
        "allocate\nconstruct registration\n";
    ASSERT_EQ(image.Notify(pe_loader::kProcessAttach), 1);
    EXPECT_EQ(log(), loaded);
    OnNewThread(image, [] {});
    EXPECT_EQ(log(), loaded);  // threads reach the hooks, which do nothing for them
    ASSERT_EQ(image.Notify(pe_loader::kProcessDetach), 1);
    EXPECT_EQ(log(), loaded + "terminate extension module\nstatic clean-up\n");
}

TEST(PeLoader, SeasonYearGivesTheReportsOfTheSameSourcesBuiltForLinux) {
    AttachedDll dll;
    ASSERT_NE(dll.seasonYear, nullptr);
    for (const ExpectedReport& expected : kExpectedReports) {
        EXPECT_EQ(std::u16string(dll.seasonYear(expected.year)), AsUtf16(expected.text)) << expected.year;
    }
    for (const std::int32_t year : {2000, 1, 0, -1, -4712, 1582, 1752, 2024, 3000, -808252, 759189,
                                    INT_MIN, INT_MIN + 1, INT_MAX - 1, INT_MAX}) {
        EXPECT_EQ(std::u16string(dll.seasonYear(year)), Widened(dunmoral::ComposeSeasonReport(year))) << year;
    }
}

TEST(PeLoader, EachOfTwoThreadsKeepsItsOwnReport) {
    AttachedDll dll;
    ASSERT_NE(dll.seasonYear, nullptr);
    const char16_t* texts[2] = {nullptr, nullptr};
    int failures[2] = {0, 0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 2; ++i) {
        threads.emplace_back([&, i] {
            EXPECT_EQ(dll.image.Notify(pe_loader::kThreadAttach), 1);
            const std::u16string want = AsUtf16(kExpectedReports[i].text);
            for (int call = 0; call < 500; ++call) {
                const char16_t* text = dll.seasonYear(kExpectedReports[i].year);
                if (std::u16string(text) != want) ++failures[i];
                std::this_thread::yield();
                if (std::u16string(text) != want) ++failures[i];
                texts[i] = text;
            }
            EXPECT_EQ(dll.image.Notify(pe_loader::kThreadDetach), 1);
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(failures[0], 0);
    EXPECT_EQ(failures[1], 0);
    EXPECT_NE(texts[0], texts[1]);
}

TEST(PeLoader, ReadsTheVersionResource) {
    PeImage image(DllBytes());
    const pe_loader::VersionResource version = image.ReadVersion();
    const std::uint16_t expected[4] = {1, 0, 0, 1};
    EXPECT_TRUE(std::equal(expected, expected + 4, version.fileVersion));
    EXPECT_TRUE(std::equal(expected, expected + 4, version.productVersion));
    EXPECT_EQ(version.resourceLanguage, 0x0409);
    EXPECT_EQ(version.translations, (std::vector<std::pair<std::uint16_t, std::uint16_t>>{{0x0409, 1200}}));
    EXPECT_EQ(version.stringTable, "040904B0");
    const auto has = [&](const std::string& key, const std::string& value) {
        return std::find(version.strings.begin(), version.strings.end(), std::make_pair(key, value)) !=
               version.strings.end();
    };
    EXPECT_TRUE(has("FileVersion", "1.0.0.1"));
    EXPECT_TRUE(has("ProductVersion", "1.0.0.1"));
    EXPECT_TRUE(has("OriginalFilename", "Dunmoral.dll"));
    EXPECT_TRUE(has("ProductName", "Dunmoral"));
}

// The stubs stand for KERNEL32 in every test above: they must behave as it does.
TEST(Kernel32Stubs, MultiByteToWideCharConvertsTheAnsiCodePageAsWindowsDoes) {
    char16_t out[8];
    EXPECT_EQ(MultiByteToWideChar(0, 0, "A\x80\xFF", -1, out, 8), 4);
    EXPECT_EQ(std::u16string(out, 4), (std::u16string{u'A', u'\u20AC', u'\u00FF', u'\0'}));
    EXPECT_EQ(MultiByteToWideChar(0, 0, "abc", 3, nullptr, 0), 3);  // the length it needs
    EXPECT_EQ(MultiByteToWideChar(0, 0, "abc", 3, out, 2), 0);
    EXPECT_EQ(GetLastError(), 122u);  // ERROR_INSUFFICIENT_BUFFER
    EXPECT_EQ(MultiByteToWideChar(65001, 0, "abc", 3, out, 8), 0);  // no UTF-8 here
    EXPECT_EQ(MultiByteToWideChar(0, 8, "abc", 3, out, 8), 0);
    EXPECT_EQ(GetLastError(), 1004u);  // ERROR_INVALID_FLAGS
}

TEST(Kernel32Stubs, TlsSlotsAndTheHeapBehaveAsWindowsDoes) {
    const std::uint32_t slot = TlsAlloc();
    ASSERT_NE(slot, DUNMORAL_TLS_OUT_OF_INDEXES);
    int mine = 0, theirs = 0;
    ASSERT_EQ(TlsSetValue(slot, &mine), 1);
    std::thread([&] {
        EXPECT_EQ(TlsGetValue(slot), nullptr);
        TlsSetValue(slot, &theirs);
        EXPECT_EQ(TlsGetValue(slot), &theirs);
    }).join();
    EXPECT_EQ(TlsGetValue(slot), &mine);
    ASSERT_EQ(TlsFree(slot), 1);
    EXPECT_EQ(TlsFree(slot), 0);
    const std::uint32_t again = TlsAlloc();
    EXPECT_EQ(TlsGetValue(again), nullptr);  // a new allocation starts at zero
    TlsFree(again);
    void* block = HeapAlloc(GetProcessHeap(), DUNMORAL_HEAP_ZERO_MEMORY, 16);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(HeapFree(GetProcessHeap(), 0, block), 1);
    EXPECT_EQ(HeapFree(GetProcessHeap(), 0, block), 0);  // freed twice
}

}  // namespace
