// PeImage::ReadVersion: the version resource, through the resource
// directory (type, name, language) to the VS_VERSIONINFO block, and that
// block's tree of nodes: each node its length, its value's length and type,
// its UTF-16 key, then its value and its children, each aligned to 4 bytes.

#include <cstring>

#include "pe_image.h"

namespace pe_loader {
namespace {

constexpr std::uint32_t kResourceTypeVersion = 16;  // RT_VERSION
constexpr std::uint32_t kFixedFileInfoSignature = 0xFEEF04BD;

template <class T>
T ReadAt(const std::uint8_t* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// One node of a VS_VERSIONINFO tree, over the bytes [begin, begin + length).
struct Node {
    const std::uint8_t* begin;
    std::uint16_t length;
    std::uint16_t valueLength;  // bytes for binary values, UTF-16 units for text
    std::uint16_t type;         // 0 binary, 1 text
    std::string key;            // as ASCII
    const std::uint8_t* value;
    const std::uint8_t* children;
};

std::size_t AlignedTo4(std::size_t offset) { return (offset + 3) & ~std::size_t{3}; }

// The ASCII of NUL-terminated UTF-16 at text, at most limit bytes; sets
// *units to the units read, terminator included.
std::string Narrow(const std::uint8_t* text, std::size_t limit, std::size_t* units) {
    std::string out;
    for (std::size_t i = 0; 2 * i + 1 < limit; ++i) {
        const auto unit = ReadAt<std::uint16_t>(text + 2 * i);
        if (unit == 0) {
            *units = i + 1;
            return out;
        }
        if (unit > 0x7F) throw LoadError("a version string that is not ASCII");
        out += static_cast<char>(unit);
    }
    throw LoadError("a version key runs off its node");
}

Node ReadNode(const std::uint8_t* begin, std::size_t room) {
    if (room < 6) throw LoadError("a version node runs off its parent");
    Node node{begin, ReadAt<std::uint16_t>(begin), ReadAt<std::uint16_t>(begin + 2),
              ReadAt<std::uint16_t>(begin + 4), "", nullptr, nullptr};
    if (node.length < 6 || node.length > room) throw LoadError("a version node's length is wrong");
    std::size_t units = 0;
    node.key = Narrow(begin + 6, node.length - 6, &units);
    node.value = begin + AlignedTo4(6 + 2 * units);
    const std::size_t valueBytes = node.type == 1 ? 2u * node.valueLength : node.valueLength;
    node.children = begin + AlignedTo4(static_cast<std::size_t>(node.value - begin) + valueBytes);
    if (node.children > begin + node.length + 3) throw LoadError("a version value runs off its node");
    return node;
}

std::vector<Node> Children(const Node& parent) {
    std::vector<Node> children;
    const std::uint8_t* end = parent.begin + parent.length;
    for (const std::uint8_t* at = parent.children; at + 6 <= end;) {
        children.push_back(ReadNode(at, static_cast<std::size_t>(end - at)));
        at += AlignedTo4(children.back().length);
    }
    return children;
}

void ReadFixedInfo(const Node& root, VersionResource& version) {
    if (root.key != "VS_VERSION_INFO" || root.valueLength < 52) throw LoadError("no VS_VERSION_INFO");
    if (ReadAt<std::uint32_t>(root.value) != kFixedFileInfoSignature) throw LoadError("no VS_FIXEDFILEINFO");
    const auto pair = [&](std::size_t offset, std::uint16_t out[4]) {
        const auto high = ReadAt<std::uint32_t>(root.value + offset);
        const auto low = ReadAt<std::uint32_t>(root.value + offset + 4);
        out[0] = static_cast<std::uint16_t>(high >> 16);
        out[1] = static_cast<std::uint16_t>(high);
        out[2] = static_cast<std::uint16_t>(low >> 16);
        out[3] = static_cast<std::uint16_t>(low);
    };
    pair(8, version.fileVersion);
    pair(16, version.productVersion);
}

void ReadBlocks(const Node& root, VersionResource& version) {
    for (const Node& block : Children(root)) {
        if (block.key == "VarFileInfo") {
            for (const Node& var : Children(block)) {
                if (var.key != "Translation") continue;
                for (std::size_t i = 0; i + 4 <= var.valueLength; i += 4) {
                    version.translations.emplace_back(ReadAt<std::uint16_t>(var.value + i),
                                                      ReadAt<std::uint16_t>(var.value + i + 2));
                }
            }
        } else if (block.key == "StringFileInfo") {
            const std::vector<Node> tables = Children(block);
            if (tables.empty()) throw LoadError("a StringFileInfo without a table");
            version.stringTable = tables.front().key;
            for (const Node& entry : Children(tables.front())) {
                std::size_t units = 0;
                const std::string value = entry.valueLength == 0
                    ? std::string()
                    : Narrow(entry.value, 2u * entry.valueLength, &units);
                version.strings.emplace_back(entry.key, value);
            }
        }
    }
}

}  // namespace

VersionResource PeImage::ReadVersion() const {
    const Directory d = directories_[2];
    if (d.size == 0) throw LoadError("the image has no resources");
    // A directory's entries: named ones, then by ID; each an ID and an offset
    // from the root, with the top bit set for a subdirectory.
    const auto entryFor = [&](std::uint32_t directoryOffset, bool anyId, std::uint32_t id,
                              std::uint32_t* foundId) -> std::uint32_t {
        const std::uint8_t* directory = At(d.rva + directoryOffset, 16);
        const auto named = ReadAt<std::uint16_t>(directory + 12);
        const auto ids = ReadAt<std::uint16_t>(directory + 14);
        for (std::uint32_t i = named; i < std::uint32_t{named} + ids; ++i) {
            const std::uint8_t* entry = At(d.rva + directoryOffset + 16 + 8 * i, 8);
            if (anyId || ReadAt<std::uint32_t>(entry) == id) {
                if (foundId != nullptr) *foundId = ReadAt<std::uint32_t>(entry);
                return ReadAt<std::uint32_t>(entry + 4);
            }
        }
        throw LoadError("no version resource");
    };
    const std::uint32_t names = entryFor(0, false, kResourceTypeVersion, nullptr);
    const std::uint32_t languages = entryFor(names & 0x7FFFFFFFu, false, 1, nullptr);
    std::uint32_t language = 0;
    const std::uint32_t leaf = entryFor(languages & 0x7FFFFFFFu, true, 0, &language);
    if (!(names & languages & 0x80000000u) || (leaf & 0x80000000u)) throw LoadError("a malformed resource tree");
    const std::uint8_t* data = At(d.rva + leaf, 16);
    const auto rva = ReadAt<std::uint32_t>(data);
    const auto size = ReadAt<std::uint32_t>(data + 4);

    VersionResource version{};
    version.resourceLanguage = static_cast<std::uint16_t>(language);
    const Node root = ReadNode(At(rva, size), size);
    ReadFixedInfo(root, version);
    ReadBlocks(root, version);
    return version;
}

}  // namespace pe_loader
