#include "pe_image.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "kernel32_stubs.h"

namespace pe_loader {
namespace {

constexpr std::uint16_t kMachineArmThumb2 = 0x1C4;
constexpr std::uint16_t kOptionalHeaderPe32 = 0x10B;
// COFF characteristics.
constexpr std::uint16_t kRelocationsStripped = 0x0001;
constexpr std::uint16_t kExecutableImage = 0x0002;
constexpr std::uint16_t kMachine32Bit = 0x0100;
constexpr std::uint16_t kDll = 0x2000;
constexpr std::uint16_t kDynamicBase = 0x0040;  // DLL characteristics
// Section characteristics.
constexpr std::uint32_t kSectionExecute = 0x20000000;
constexpr std::uint32_t kSectionRead = 0x40000000;
constexpr std::uint32_t kSectionWrite = 0x80000000;
// Data directories.
constexpr std::size_t kExportDirectory = 0, kImportDirectory = 1, kResourceDirectory = 2,
                      kSecurityDirectory = 4, kRelocationDirectory = 5, kTlsDirectory = 9;
const char* const kDirectoryNames[16] = {
    "export", "import", "resource", "exception", "security", "base relocation",
    "debug", "architecture", "global pointer", "TLS", "load configuration",
    "bound import", "import address table", "delay import", "CLR header", "reserved"};
// Base relocation types.
constexpr unsigned kRelocationAbsolute = 0, kRelocationHighLow = 3, kRelocationThumbMov32 = 7;

std::string Hex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

template <class T>
T ReadAt(const std::uint8_t* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// A field of the file, checked to lie inside it.
template <class T>
T FileField(const std::vector<std::uint8_t>& file, std::size_t offset) {
    if (offset > file.size() || file.size() - offset < sizeof(T)) {
        throw LoadError("the file ends at " + std::to_string(file.size()) +
                        " bytes, inside its headers");
    }
    return ReadAt<T>(file.data() + offset);
}

bool PowerOfTwo(std::uint32_t value) { return value != 0 && (value & (value - 1)) == 0; }

// The 16 bits of a Thumb-2 MOVW or MOVT (imm4:i:imm3:imm8), and back.
std::uint32_t MoveImmediate(std::uint16_t first, std::uint16_t second) {
    return ((first & 0xFu) << 12) | (((first >> 10) & 1u) << 11) | (((second >> 12) & 7u) << 8) |
           (second & 0xFFu);
}

void SetMoveImmediate(std::uint8_t* instruction, std::uint32_t value) {
    auto first = ReadAt<std::uint16_t>(instruction);
    auto second = ReadAt<std::uint16_t>(instruction + 2);
    first = static_cast<std::uint16_t>((first & 0xFBF0u) | ((value >> 12) & 0xFu) |
                                       (((value >> 11) & 1u) << 10));
    second = static_cast<std::uint16_t>((second & 0x8F00u) | (((value >> 8) & 7u) << 12) |
                                        (value & 0xFFu));
    std::memcpy(instruction, &first, 2);
    std::memcpy(instruction + 2, &second, 2);
}

bool IsMovw(std::uint16_t first, std::uint16_t second) {
    return (first & 0xFBF0u) == 0xF240u && (second & 0x8000u) == 0;
}
bool IsMovt(std::uint16_t first, std::uint16_t second) {
    return (first & 0xFBF0u) == 0xF2C0u && (second & 0x8000u) == 0;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x >= 'a' && x <= 'z' ? x - 32 : x) == (y >= 'a' && y <= 'z' ? y - 32 : y);
           });
}

}  // namespace

std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw LoadError("cannot open " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

PeImage::PeImage(const std::vector<std::uint8_t>& file) {
    CheckOptionalHeader(file, CheckFileHeader(file));
    ReadSections(file);
    Map(file);
    try {
        Relocate();
        BindImports();
        ReadExports();
        Protect();
    } catch (...) {
        munmap(base_, imageSize_);
        throw;
    }
}

PeImage::~PeImage() {
    if (attached_) Notify(kProcessDetach);
    munmap(base_, imageSize_);
}

// The COFF header: a PE signature, the machine, and the flags of a movable
// 32-bit DLL. Returns the offset of the optional header.
std::size_t PeImage::CheckFileHeader(const std::vector<std::uint8_t>& file) {
    if (FileField<std::uint16_t>(file, 0) != 0x5A4D) throw LoadError("no MZ header");
    const auto pe = FileField<std::uint32_t>(file, 0x3C);
    if (FileField<std::uint32_t>(file, pe) != 0x00004550) throw LoadError("no PE signature");
    const auto machine = FileField<std::uint16_t>(file, pe + 4);
    if (machine != kMachineArmThumb2) {
        throw LoadError("machine " + Hex(machine) + " is not ARM Thumb-2 (0x1C4)");
    }
    sectionCount_ = FileField<std::uint16_t>(file, pe + 6);
    sectionTable_ = pe + 24 + FileField<std::uint16_t>(file, pe + 20);
    const auto characteristics = FileField<std::uint16_t>(file, pe + 22);
    const std::uint16_t wanted = kExecutableImage | kMachine32Bit | kDll;
    if ((characteristics & wanted) != wanted) {
        throw LoadError("characteristics " + Hex(characteristics) +
                        " lack executable image, 32-bit machine or DLL (" + Hex(wanted) + ")");
    }
    if (characteristics & kRelocationsStripped) throw LoadError("relocations are stripped");
    return pe + 24;
}

// The PE32 optional header: entry, bases, alignments, sizes, and each data
// directory aligned to 4 bytes inside the image.
void PeImage::CheckOptionalHeader(const std::vector<std::uint8_t>& file, std::size_t optional) {
    if (FileField<std::uint16_t>(file, optional) != kOptionalHeaderPe32) {
        throw LoadError("the optional header is not PE32");
    }
    entryRva_ = FileField<std::uint32_t>(file, optional + 16);
    preferredBase_ = FileField<std::uint32_t>(file, optional + 28);
    sectionAlignment_ = FileField<std::uint32_t>(file, optional + 32);
    const auto fileAlignment = FileField<std::uint32_t>(file, optional + 36);
    imageSize_ = FileField<std::uint32_t>(file, optional + 56);
    headersSize_ = FileField<std::uint32_t>(file, optional + 60);
    const auto dllCharacteristics = FileField<std::uint16_t>(file, optional + 70);
    const auto directoryCount = FileField<std::uint32_t>(file, optional + 92);
    if (!PowerOfTwo(sectionAlignment_) || !PowerOfTwo(fileAlignment) ||
        fileAlignment > sectionAlignment_ || fileAlignment < 512) {
        throw LoadError("section alignment " + Hex(sectionAlignment_) + " and file alignment " +
                        Hex(fileAlignment) + " are not powers of two, 512 or more, file <= section");
    }
    if (!(dllCharacteristics & kDynamicBase)) throw LoadError("the image cannot be moved (no DYNAMIC_BASE)");
    if (headersSize_ > file.size() || headersSize_ > imageSize_) throw LoadError("headers beyond the file");

    directories_.assign(16, Directory{0, 0});
    for (std::uint32_t i = 0; i < directoryCount && i < 16; ++i) {
        directories_[i] = {FileField<std::uint32_t>(file, optional + 96 + 8 * i),
                           FileField<std::uint32_t>(file, optional + 100 + 8 * i)};
        const Directory& d = directories_[i];
        if (d.size == 0 || i == kSecurityDirectory) continue;  // security: a file offset
        if (d.rva % 4 != 0) {
            throw LoadError(std::string("the ") + kDirectoryNames[i] + " directory at RVA " +
                            Hex(d.rva) + " is not aligned to 4 bytes");
        }
        if (d.rva > imageSize_ || imageSize_ - d.rva < d.size) {
            throw LoadError(std::string("the ") + kDirectoryNames[i] + " directory lies outside the image");
        }
    }
    if (directories_[kTlsDirectory].size != 0) throw LoadError("a TLS directory, which this loader does not run");
}

// The section table: each section aligned, after the headers, inside the
// image, and its data inside the file.
void PeImage::ReadSections(const std::vector<std::uint8_t>& file) {
    for (std::uint16_t i = 0; i < sectionCount_; ++i) {
        const std::size_t header = sectionTable_ + 40u * i;
        const Section s{FileField<std::uint32_t>(file, header + 12), FileField<std::uint32_t>(file, header + 8),
                        FileField<std::uint32_t>(file, header + 16), FileField<std::uint32_t>(file, header + 20),
                        FileField<std::uint32_t>(file, header + 36)};
        if (s.rva % sectionAlignment_ != 0 || s.rva < headersSize_ || s.rva > imageSize_ ||
            imageSize_ - s.rva < s.virtualSize) {
            throw LoadError("section " + std::to_string(i) + " at RVA " + Hex(s.rva) + " is misplaced");
        }
        if (s.rawSize != 0 && (s.rawOffset > file.size() || file.size() - s.rawOffset < s.rawSize)) {
            throw LoadError("section " + std::to_string(i) + " has data beyond the file");
        }
        sections_.push_back(s);
    }
}

void PeImage::Map(const std::vector<std::uint8_t>& file) {
    // Any address but the preferred one: while the system offers that one,
    // keep it and ask again, so that relocation always applies.
    void* taken = nullptr;
    for (;;) {
        void* address = mmap(nullptr, imageSize_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (address == MAP_FAILED) throw LoadError("cannot map " + std::to_string(imageSize_) + " bytes");
        if (reinterpret_cast<std::uintptr_t>(address) != preferredBase_) {
            base_ = static_cast<std::uint8_t*>(address);
            break;
        }
        taken = address;
    }
    if (taken != nullptr) munmap(taken, imageSize_);
    std::memcpy(base_, file.data(), headersSize_);
    for (const Section& s : sections_) {
        std::memcpy(base_ + s.rva, file.data() + s.rawOffset, std::min(s.rawSize, s.virtualSize));
    }
}

const std::uint8_t* PeImage::At(std::uint32_t rva, std::uint32_t size) const {
    if (rva > imageSize_ || imageSize_ - rva < size) {
        throw LoadError("RVA " + Hex(rva) + " (+" + std::to_string(size) + ") lies outside the image");
    }
    return base_ + rva;
}

std::uint8_t* PeImage::MutableAt(std::uint32_t rva, std::uint32_t size) {
    return const_cast<std::uint8_t*>(At(rva, size));
}

std::string PeImage::StringAt(std::uint32_t rva) const {
    const auto* begin = reinterpret_cast<const char*>(At(rva, 1));
    const auto* end = static_cast<const char*>(std::memchr(begin, '\0', imageSize_ - rva));
    if (end == nullptr) throw LoadError("a name at RVA " + Hex(rva) + " runs off the image");
    return std::string(begin, end);
}

void PeImage::Relocate() {
    const std::uint32_t delta = static_cast<std::uint32_t>(base()) - preferredBase_;
    const Directory d = directories_[kRelocationDirectory];
    for (std::uint32_t offset = 0; offset < d.size;) {
        const auto page = ReadAt<std::uint32_t>(At(d.rva + offset, 8));
        const auto blockSize = ReadAt<std::uint32_t>(At(d.rva + offset + 4, 4));
        if (blockSize < 8 || blockSize % 2 != 0 || blockSize > d.size - offset) {
            throw LoadError("a base relocation block at " + Hex(d.rva + offset) + " is malformed");
        }
        for (std::uint32_t entry = 8; entry < blockSize; entry += 2) {
            const auto word = ReadAt<std::uint16_t>(At(d.rva + offset + entry, 2));
            const unsigned type = word >> 12;
            const std::uint32_t rva = page + (word & 0xFFFu);
            if (type == kRelocationAbsolute) continue;
            if (type == kRelocationHighLow) {
                std::uint8_t* target = MutableAt(rva, 4);
                const std::uint32_t value = ReadAt<std::uint32_t>(target) + delta;
                std::memcpy(target, &value, 4);
            } else if (type == kRelocationThumbMov32) {
                std::uint8_t* target = MutableAt(rva, 8);
                const auto w0 = ReadAt<std::uint16_t>(target), w1 = ReadAt<std::uint16_t>(target + 2);
                const auto t0 = ReadAt<std::uint16_t>(target + 4), t1 = ReadAt<std::uint16_t>(target + 6);
                if (!IsMovw(w0, w1) || !IsMovt(t0, t1)) {
                    throw LoadError("no MOVW/MOVT pair at RVA " + Hex(rva) + " for its relocation");
                }
                const std::uint32_t value = (MoveImmediate(w0, w1) | (MoveImmediate(t0, t1) << 16)) + delta;
                SetMoveImmediate(target, value & 0xFFFFu);
                SetMoveImmediate(target + 4, value >> 16);
            } else {
                throw LoadError("base relocation type " + std::to_string(type) + " at RVA " + Hex(rva) +
                                " is not one this loader applies (3 HIGHLOW, 7 THUMB_MOV32)");
            }
            ++relocationsApplied_;
        }
        offset += blockSize;
    }
}

void PeImage::BindImports() {
    const Directory d = directories_[kImportDirectory];
    for (std::uint32_t descriptor = d.rva; d.size != 0; descriptor += 20) {
        const std::uint8_t* fields = At(descriptor, 20);
        const auto lookup = ReadAt<std::uint32_t>(fields);
        const auto nameRva = ReadAt<std::uint32_t>(fields + 12);
        const auto addresses = ReadAt<std::uint32_t>(fields + 16);
        if (lookup == 0 && nameRva == 0 && addresses == 0) break;
        const std::string module = StringAt(nameRva);
        if (!SameIgnoringCase(module, "KERNEL32.dll")) {
            throw LoadError("the image imports from " + module + "; this loader provides KERNEL32.dll only");
        }
        for (std::uint32_t i = 0;; ++i) {
            const auto thunk = ReadAt<std::uint32_t>(At((lookup != 0 ? lookup : addresses) + 4 * i, 4));
            if (thunk == 0) break;
            if (thunk & 0x80000000u) {
                throw LoadError("the image imports " + module + " ordinal " + std::to_string(thunk & 0xFFFFu) +
                                "; this loader binds by name only");
            }
            const std::string name = StringAt(thunk + 2);
            const void* function = FindKernel32Function(name);
            if (function == nullptr) {
                throw LoadError("the image imports " + module + "!" + name +
                                ", which this loader does not provide");
            }
            const auto address = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(function));
            std::memcpy(MutableAt(addresses + 4 * i, 4), &address, 4);
            imports_.push_back({module, name});
        }
    }
}

void PeImage::ReadExports() {
    const Directory d = directories_[kExportDirectory];
    if (d.size == 0) return;
    const std::uint8_t* directory = At(d.rva, 40);
    exports_.moduleName = StringAt(ReadAt<std::uint32_t>(directory + 12));
    exports_.ordinalBase = ReadAt<std::uint32_t>(directory + 16);
    exports_.functionCount = ReadAt<std::uint32_t>(directory + 20);
    const auto nameCount = ReadAt<std::uint32_t>(directory + 24);
    At(ReadAt<std::uint32_t>(directory + 28), 4 * exports_.functionCount);
    const auto names = ReadAt<std::uint32_t>(directory + 32);
    const auto nameOrdinals = ReadAt<std::uint32_t>(directory + 36);
    for (std::uint32_t i = 0; i < nameCount; ++i) {
        const std::string name = StringAt(ReadAt<std::uint32_t>(At(names + 4 * i, 4)));
        const auto index = ReadAt<std::uint16_t>(At(nameOrdinals + 2 * i, 2));
        if (index >= exports_.functionCount) throw LoadError("the export " + name + " has no address");
        // Loaders search the names by halves: they must be in order.
        if (!exports_.names.empty() && !(exports_.names.back().first < name)) {
            throw LoadError("the export names are not in ascending order at " + name);
        }
        exports_.names.emplace_back(name, exports_.ordinalBase + index);
    }
}

void PeImage::Protect() {
    const auto page = static_cast<std::uint32_t>(sysconf(_SC_PAGESIZE));
    __builtin___clear_cache(reinterpret_cast<char*>(base_), reinterpret_cast<char*>(base_ + imageSize_));
    if (sectionAlignment_ < page) return;  // sections share pages: left writable
    mprotect(base_, headersSize_, PROT_READ);
    for (const Section& s : sections_) {
        const int protection = ((s.characteristics & kSectionRead) ? PROT_READ : 0) |
                               ((s.characteristics & kSectionWrite) ? PROT_WRITE : 0) |
                               ((s.characteristics & kSectionExecute) ? PROT_EXEC : 0);
        if (s.virtualSize != 0 && mprotect(base_ + s.rva, s.virtualSize, protection) != 0) {
            throw LoadError("cannot protect the section at RVA " + Hex(s.rva));
        }
    }
}

// All the code of a Thumb-2 image is Thumb: an address of it that is called
// has bit 0 set, as the linker writes it and as BLX needs it.
void* PeImage::CodeAddress(std::uint32_t rva) const {
    return const_cast<std::uint8_t*>(At(rva & ~1u, 2)) + 1;
}

int PeImage::Notify(std::uint32_t reason) {
    using Entry = int (*)(void* module, std::uint32_t reason, void* reserved);
    if (entryRva_ == 0) throw LoadError("the image has no entry");
    const auto entry = reinterpret_cast<Entry>(CodeAddress(entryRva_));
    const int result = entry(base_, reason, nullptr);
    if (reason == kProcessAttach) attached_ = result != 0;
    if (reason == kProcessDetach) attached_ = false;
    return result;
}

void* PeImage::ExportByOrdinal(std::uint32_t ordinal) const {
    if (ordinal < exports_.ordinalBase || ordinal - exports_.ordinalBase >= exports_.functionCount) return nullptr;
    const Directory d = directories_[kExportDirectory];
    const auto table = ReadAt<std::uint32_t>(At(d.rva + 28, 4));
    const auto rva = ReadAt<std::uint32_t>(At(table + 4 * (ordinal - exports_.ordinalBase), 4));
    if (rva == 0) return nullptr;
    if (rva >= d.rva && rva < d.rva + d.size) {
        throw LoadError("the export at ordinal " + std::to_string(ordinal) + " is forwarded");
    }
    return CodeAddress(rva);
}

void* PeImage::ExportByName(const std::string& name) const {
    const auto& names = exports_.names;
    const auto found = std::lower_bound(names.begin(), names.end(), name,
                                        [](const auto& entry, const std::string& key) { return entry.first < key; });
    if (found == names.end() || found->first != name) return nullptr;
    return ExportByOrdinal(found->second);
}

}  // namespace pe_loader
