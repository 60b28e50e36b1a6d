#pragma once
// A small PE loader for Linux on 32-bit ARM, the stand-in for the device's
// loader: it checks a DLL's headers, maps it at an address other than its
// preferred base and applies its base relocations, binds its imports to the
// KERNEL32 functions of kernel32_stubs.h and nothing else, calls its entry,
// and finds its exports and its version resource. Thumb-2 PE (machine
// 0x1C4) only; ARM Windows and armhf Linux call functions the same way, so
// the image's functions are called directly.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace pe_loader {

// Why an image cannot be loaded, in words.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The loader's notification reasons.
inline constexpr std::uint32_t kProcessDetach = 0;
inline constexpr std::uint32_t kProcessAttach = 1;
inline constexpr std::uint32_t kThreadAttach = 2;
inline constexpr std::uint32_t kThreadDetach = 3;

struct ExportTable {
    std::uint32_t ordinalBase;
    std::uint32_t functionCount;
    std::string moduleName;
    std::vector<std::pair<std::string, std::uint32_t>> names;  // name, ordinal; sorted
};

struct Import {
    std::string module;
    std::string name;
};

struct VersionResource {
    std::uint16_t fileVersion[4];
    std::uint16_t productVersion[4];
    std::uint16_t resourceLanguage;  // of the resource directory's entry
    std::vector<std::pair<std::uint16_t, std::uint16_t>> translations;  // language, code page
    std::string stringTable;                                          // e.g. "040904B0"
    std::vector<std::pair<std::string, std::string>> strings;          // of that table, as ASCII
};

class PeImage {
public:
    // Checks, maps, relocates and binds the image in file; throws LoadError.
    explicit PeImage(const std::vector<std::uint8_t>& file);
    // Unmaps the image, after its process detach if it is attached.
    ~PeImage();
    PeImage(const PeImage&) = delete;
    PeImage& operator=(const PeImage&) = delete;

    // Calls the entry with reason on the calling thread and returns its
    // result. Process attach and detach also mark the image (un)attached.
    int Notify(std::uint32_t reason);

    // An export's address, or nullptr if there is none.
    void* ExportByName(const std::string& name) const;
    void* ExportByOrdinal(std::uint32_t ordinal) const;

    // The RT_VERSION resource, ID 1, first language; throws LoadError.
    VersionResource ReadVersion() const;

    const ExportTable& exports() const { return exports_; }
    const std::vector<Import>& imports() const { return imports_; }
    std::uintptr_t base() const { return reinterpret_cast<std::uintptr_t>(base_); }
    std::uint32_t preferredBase() const { return preferredBase_; }
    std::size_t relocationsApplied() const { return relocationsApplied_; }

private:
    struct Section {
        std::uint32_t rva, virtualSize, rawSize, rawOffset, characteristics;
    };
    struct Directory {
        std::uint32_t rva, size;
    };

    std::size_t CheckFileHeader(const std::vector<std::uint8_t>& file);
    void CheckOptionalHeader(const std::vector<std::uint8_t>& file, std::size_t optional);
    void ReadSections(const std::vector<std::uint8_t>& file);
    void Map(const std::vector<std::uint8_t>& file);
    void Relocate();
    void BindImports();
    void ReadExports();
    void Protect();
    // The image's bytes at rva, checked to lie inside it.
    const std::uint8_t* At(std::uint32_t rva, std::uint32_t size) const;
    std::uint8_t* MutableAt(std::uint32_t rva, std::uint32_t size);
    std::string StringAt(std::uint32_t rva) const;
    void* CodeAddress(std::uint32_t rva) const;

    std::uint8_t* base_ = nullptr;
    std::uint32_t imageSize_ = 0;
    std::uint32_t preferredBase_ = 0;
    std::uint32_t entryRva_ = 0;
    std::uint32_t sectionAlignment_ = 0;
    std::uint32_t headersSize_ = 0;
    std::uint16_t sectionCount_ = 0;
    std::size_t sectionTable_ = 0;
    std::vector<Section> sections_;
    std::vector<Directory> directories_;
    ExportTable exports_{};
    std::vector<Import> imports_;
    std::size_t relocationsApplied_ = 0;
    bool attached_ = false;
};

// The bytes of a file; throws LoadError if it cannot be read.
std::vector<std::uint8_t> ReadFileBytes(const std::string& path);

}  // namespace pe_loader
