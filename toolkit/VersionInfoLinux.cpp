// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "VersionInfo.h"

#include "VersionSection.h"

#include <QFile>
#include <cstring>
#include <optional>

namespace {

// Finds a version in an ELF file by walking its section headers to the one with the agreed name.
// FindFileVersion opens the file, reads the section table, then the header of the names section,
// and compares names until one matches. A failed read or check gives an empty optional, which the
// public functions turn into 0 or false. The size and read functions each search the file anew;
// VerQueryValueA works only on the block that GetFileVersionInfoA filled.
constexpr std::uint32_t SectionNoBits = 8;
// As an index of the names section, this value means that the real index is in the first section
// header.
constexpr std::uint16_t ExtendedIndex = 0xFFFF;
constexpr char SectionName[] = OMBRISA_VERSION_SECTION;

// Where the fields the reader needs lie in the file header and in a section header of one
// ELF class; the classes differ in the width of addresses, offsets and sizes, and so in where
// the fields lie.
struct TElfLayout
{
    std::uint64_t HeaderSize;
    int Word; // bytes of an offset or a size
    std::uint64_t SectionTableAt, SectionEntrySizeAt, SectionCountAt, NamesIndexAt;
    std::uint64_t SectionHeaderSize;
    std::uint64_t OffsetAt, SizeAt, LinkAt; // within a section header
};

constexpr TElfLayout Elf32{52, 4, 0x20, 0x2E, 0x30, 0x32, 40, 16, 20, 24};
constexpr TElfLayout Elf64{64, 8, 0x28, 0x3A, 0x3C, 0x3E, 64, 24, 32, 40};

// Reads numbers of the file's byte order from a 32-bit or 64-bit ELF file, every read checked
// against the file's end, so that a truncated or hostile file only ever gives "no version".
class TElfReader
{
public:
    explicit TElfReader(const QString& fileName) : m_file(fileName) {}

    bool Open();
    bool Read(std::uint64_t offset, void* data, std::uint64_t size);
    std::optional<std::uint64_t> Number(std::uint64_t offset, int size);
    std::uint64_t Size() const { return m_size; }
    const TElfLayout& Layout() const { return *m_layout; }

private:
    QFile m_file;
    std::uint64_t m_size = 0;
    bool m_bigEndian = false;
    const TElfLayout* m_layout = &Elf64;
};

// Must succeed before the other methods are used: it sets the size, byte order and layout they
// depend on.
bool TElfReader::Open()
{
    if (!m_file.open(QIODevice::ReadOnly))
        return false;
    // Needed before the first Read, which refuses to go past m_size.
    m_size = std::uint64_t(m_file.size());
    unsigned char ident[6];
    if (!Read(0, ident, sizeof ident) || std::memcmp(ident,
                                                     "\x7f"
                                                     "ELF",
                                                     4) != 0)
        return false;
    const bool knownClass = ident[4] == 1 || ident[4] == 2;
    const bool knownOrder = ident[5] == 1 || ident[5] == 2;
    // An unknown class also selects Elf64 here, but the return value below rejects it.
    m_layout = ident[4] == 1 ? &Elf32 : &Elf64;
    m_bigEndian = ident[5] == 2;
    return knownClass && knownOrder && m_size >= m_layout->HeaderSize;
}

bool TElfReader::Read(std::uint64_t offset, void* data, std::uint64_t size)
{
    // Subtracting avoids the overflow that offset + size could have: in a 100-byte file, 20 bytes
    // at offset 90 fail because 20 > 10.
    if (offset > m_size || size > m_size - offset || !m_file.seek(qint64(offset)))
        return false;
    return m_file.read(static_cast<char*>(data), qint64(size)) == qint64(size);
}

// Builds the value from its lowest byte up, taking the bytes from the back when the file is
// big-endian: 12 34 (hex) becomes 0x1234 there and 0x3412 otherwise. The size must not exceed 8,
// the length of the buffer.
std::optional<std::uint64_t> TElfReader::Number(std::uint64_t offset, int size)
{
    unsigned char bytes[8];
    if (!Read(offset, bytes, std::uint64_t(size)))
        return std::nullopt;
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i)
        value |= std::uint64_t(bytes[m_bigEndian ? size - 1 - i : i]) << (8 * i);
    return value;
}

struct TSectionHeader
{
    std::uint32_t Name = 0;
    std::uint32_t Type = 0;
    std::uint64_t Link = 0;
    std::uint64_t Offset = 0;
    std::uint64_t Size = 0;
};

std::optional<TSectionHeader> ReadSectionHeader(TElfReader& elf, std::uint64_t at)
{
    const TElfLayout& layout = elf.Layout();
    // Name and type are the first two 4-byte fields in both classes, so they need no entry in the
    // layout.
    const auto name = elf.Number(at, 4), type = elf.Number(at + 4, 4);
    const auto offset = elf.Number(at + layout.OffsetAt, layout.Word);
    const auto size = elf.Number(at + layout.SizeAt, layout.Word);
    const auto link = elf.Number(at + layout.LinkAt, 4);
    if (!name || !type || !offset || !size || !link)
        return std::nullopt;
    return TSectionHeader{std::uint32_t(*name), std::uint32_t(*type), *link, *offset, *size};
}

// Where the section headers are, how many there are and which one holds their names; the
// two counts that do not fit the file header live in the first section header.
struct TSectionTable
{
    std::uint64_t Offset = 0;
    std::uint64_t Count = 0;
    std::uint64_t NamesIndex = 0;
};

std::optional<TSectionTable> ReadSectionTable(TElfReader& elf)
{
    const TElfLayout& layout = elf.Layout();
    const auto offset = elf.Number(layout.SectionTableAt, layout.Word);
    const auto entrySize = elf.Number(layout.SectionEntrySizeAt, 2);
    const auto count = elf.Number(layout.SectionCountAt, 2);
    const auto names = elf.Number(layout.NamesIndexAt, 2);
    // Entries of another size would not fit the layout's field positions, and an offset of 0 means
    // that the file has no section table.
    if (!offset || !entrySize || !count || !names || *entrySize != layout.SectionHeaderSize ||
        *offset == 0)
        return std::nullopt;
    TSectionTable table{*offset, *count, *names};
    // A count of 0 means that the real count is in the size field of the first header.
    if (table.Count == 0 || table.NamesIndex == ExtendedIndex) {
        const auto first = ReadSectionHeader(elf, table.Offset);
        if (!first)
            return std::nullopt;
        if (table.Count == 0)
            table.Count = first->Size;
        if (table.NamesIndex == ExtendedIndex)
            table.NamesIndex = first->Link;
    }
    // Dividing the room left avoids overflow in Count times the header size: 640 bytes after the
    // table's start hold at most ten 64-byte headers. The second test also rejects a table that is
    // still empty.
    const std::uint64_t room = elf.Size() >= table.Offset ? elf.Size() - table.Offset : 0;
    if (table.Count > room / layout.SectionHeaderSize || table.NamesIndex >= table.Count)
        return std::nullopt;
    return table;
}

bool HasName(TElfReader& elf, const TSectionHeader& names, std::uint32_t nameOffset)
{
    // The size includes the terminating zero, so a longer name that merely starts with SectionName
    // does not match.
    char name[sizeof SectionName];
    // nameOffset is compared with the size first, as the subtraction after it would otherwise wrap
    // around.
    if (names.Type == SectionNoBits || nameOffset > names.Size ||
        sizeof name > names.Size - nameOffset)
        return false;
    return elf.Read(names.Offset + nameOffset, name, sizeof name) &&
           std::memcmp(name, SectionName, sizeof name) == 0;
}

std::optional<TFixedFileInfo> ReadVersion(TElfReader& elf, const TSectionHeader& section)
{
    char tag[sizeof VersionSectionTag];
    // The two numbers go through Number rather than being copied with the structure, so a file of
    // the other byte order still gives values in this machine's order.
    const auto ms = elf.Number(section.Offset + 8, 4), ls = elf.Number(section.Offset + 12, 4);
    // A section of type SectionNoBits occupies no bytes in the file, so its offset leads to no
    // content of its own.
    if (section.Type == SectionNoBits || section.Size < sizeof(TVersionSection) ||
        !elf.Read(section.Offset, tag, sizeof tag) || !ms || !ls ||
        std::memcmp(tag, VersionSectionTag, sizeof tag) != 0)
        return std::nullopt;
    return TFixedFileInfo{std::uint32_t(*ms), std::uint32_t(*ls)};
}

std::optional<TFixedFileInfo> FindFileVersion(const QString& fileName)
{
    TElfReader elf(fileName);
    if (!elf.Open())
        return std::nullopt;
    const auto table = ReadSectionTable(elf);
    if (!table)
        return std::nullopt;
    const std::uint64_t entrySize = elf.Layout().SectionHeaderSize;
    const auto names = ReadSectionHeader(elf, table->Offset + table->NamesIndex * entrySize);
    if (!names)
        return std::nullopt;
    // Entry 0 describes no real section; it is reserved, and may hold the counts used by
    // ReadSectionTable.
    for (std::uint64_t i = 1; i < table->Count; ++i) {
        const auto section = ReadSectionHeader(elf, table->Offset + i * entrySize);
        if (!section)
            return std::nullopt;
        // The first section of that name decides: if its content is rejected, the search does not
        // go on.
        if (HasName(elf, *names, section->Name))
            return ReadVersion(elf, *section);
    }
    return std::nullopt;
}

} // namespace

std::uint32_t GetFileVersionInfoSizeA(const QString& fileName, std::uint32_t* handle)
{
    if (handle)
        *handle = 0;
    return FindFileVersion(fileName) ? sizeof(TVersionSection) : 0;
}

bool GetFileVersionInfoA(const QString& fileName, std::uint32_t, std::uint32_t length, void* data)
{
    // Searches the file itself, so it does not depend on an earlier call for the size.
    const auto fixed = FindFileVersion(fileName);
    if (!fixed || !data || length < sizeof(TVersionSection))
        return false;
    // Supplies the tag that VerQueryValueA checks; the zero version is replaced by the one found.
    TVersionSection block = MakeVersionSection(0, 0, 0, 0);
    block.Fixed = *fixed;
    std::memcpy(data, &block, sizeof block);
    return true;
}

bool VerQueryValueA(const void* block, const QString& subBlock, const void** buffer,
                    std::uint32_t* length)
{
    if (!block || !buffer || !length || subBlock != QLatin1String("\\"))
        return false;
    // The result points into the caller's block and lasts only as long as it does. No length is
    // passed for the block, so the caller must supply a whole TVersionSection.
    const auto* section = static_cast<const TVersionSection*>(block);
    if (std::memcmp(section->Tag, VersionSectionTag, sizeof VersionSectionTag) != 0)
        return false;
    *buffer = &section->Fixed;
    *length = sizeof(TFixedFileInfo);
    return true;
}
