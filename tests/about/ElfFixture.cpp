// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ElfFixture.h"

namespace ElfFixture {

namespace {

// Builds a small ELF image in memory and lets a test damage single fields of it. Fields works out
// the offsets for one class, MinimalElf fills a zeroed buffer through them in the chosen byte
// order, and Patched then changes a copy at one of the same offsets. The section table follows the
// 16 version bytes at 96, hence 112.
constexpr int TableAt = 112;

// The bytes must already lie inside the file. Big-endian 0x0102 in two bytes shifts by 8 first, so
// 01 comes before 02.
void PutOrdered(QByteArray& file, int at, quint64 value, int size, bool bigEndian)
{
    for (int i = 0; i < size; ++i) {
        const int shift = 8 * (bigEndian ? size - 1 - i : i);
        file[at + i] = char((value >> shift) & 0xFF);
    }
}

int EntrySize(int bits)
{
    return bits == 64 ? 64 : 40;
}

// Where a section header keeps its link.
int LinkAt(int bits)
{
    return bits == 64 ? 40 : 24;
}

} // namespace

TFields Fields(int bits)
{
    const bool elf64 = bits == 64;
    const int entry = EntrySize(bits);
    const int offsetAt = elf64 ? 24 : 16, sizeAt = elf64 ? 32 : 20;
    // Entry 0 is the reserved first section; for 64 bits the names header is at 176 and the
    // version header at 240.
    const int names = TableAt + entry, version = TableAt + 2 * entry;
    // The braces keep the defaults of Class, ByteOrder and VersionTag and zero the rest.
    TFields fields{};
    fields.HeaderSize = elf64 ? 64 : 52;
    fields.Word = elf64 ? 8 : 4;
    fields.SectionTableOffset = elf64 ? 0x28 : 0x20;
    fields.SectionEntrySize = elf64 ? 0x3A : 0x2E;
    fields.SectionCount = elf64 ? 0x3C : 0x30;
    fields.NamesIndex = elf64 ? 0x3E : 0x32;
    fields.FirstSectionSize = TableAt + sizeAt;
    fields.NamesOffset = names + offsetAt;
    fields.NamesSize = names + sizeAt;
    fields.VersionType = version + 4;
    fields.VersionOffset = version + offsetAt;
    fields.VersionSize = version + sizeAt;
    return fields;
}

QByteArray MinimalElf(quint32 versionMS, quint32 versionLS, TElfShape shape)
{
    const TFields at = Fields(shape.Bits);
    const int entry = EntrySize(shape.Bits);
    QByteArray file(TableAt + 3 * entry, '\0');
    const auto put = [&](int offset, quint64 value, int size) {
        PutOrdered(file, offset, value, size, shape.BigEndian);
    };
    // The literal is split because \x would take the E as another hex digit.
    file.replace(0, 4,
                 "\x7f"
                 "ELF");
    file[at.Class] = shape.Bits == 64 ? 2 : 1;
    file[at.ByteOrder] = shape.BigEndian ? 2 : 1;
    file[6] = 1;
    put(16, 2, 2);                                              // an executable
    put(at.SectionTableOffset + at.Word + 4, at.HeaderSize, 2); // the header size, after the flags
    put(at.SectionTableOffset, TableAt, at.Word);
    put(at.SectionEntrySize, entry, 2);
    put(at.SectionCount, shape.Extended ? 0 : 3, 2);
    put(at.NamesIndex, shape.Extended ? 0xFFFF : 1, 2);
    // Count 0 and index 0xFFFF send a reader to section 0, whose size holds the count and whose
    // link holds the names index.
    if (shape.Extended) {
        put(at.FirstSectionSize, 3, at.Word);
        put(TableAt + LinkAt(shape.Bits), 1, 4);
    }
    // The length is explicit because the text starts with a zero byte; the two names start at 1
    // and 11, the numbers the section headers store.
    const QByteArray names("\0.shstrtab\0.ombrisa_version\0", 28);
    file.replace(64, names.size(), names);
    file.replace(at.VersionTag, 8, "OMBRVER1");
    put(at.VersionTag + 8, versionMS, 4);
    put(at.VersionTag + 12, versionLS, 4);
    // Section 1: the names; section 2: the version.
    put(TableAt + entry, 1, 4), put(TableAt + entry + 4, 3, 4);
    put(at.NamesOffset, 64, at.Word), put(at.NamesSize, names.size(), at.Word);
    put(TableAt + 2 * entry, 11, 4), put(at.VersionType, 1, 4);
    put(at.VersionOffset, at.VersionTag, at.Word), put(at.VersionSize, 16, at.Word);
    return file;
}

void Put(QByteArray& file, int at, quint64 value, int size)
{
    PutOrdered(file, at, value, size, false);
}

// The file comes by value, so the caller's bytes stay as they were.
QByteArray Patched(QByteArray file, int at, quint64 value, int size)
{
    Put(file, at, value, size);
    return file;
}

} // namespace ElfFixture
