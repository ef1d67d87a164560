// Small ELF files for the version reader's tests: a minimal 64-bit file with a names section
// and a version section, and the offsets of the fields that the damaged variants change.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace ElfFixture {

// Where fields of the minimal file lie.
enum TField : int {
    Class = 4,
    ByteOrder = 5,
    SectionTableOffset = 0x28,
    SectionEntrySize = 0x3A,
    SectionCount = 0x3C,
    NamesIndex = 0x3E,
    FirstSectionSize = 112 + 32,
    NamesOffset = 176 + 24,
    NamesSize = 176 + 32,
    VersionType = 240 + 4,
    VersionOffset = 240 + 24,
    VersionSize = 240 + 32,
    VersionTag = 96,
};

// A 64-bit ELF file of 304 bytes whose version section holds the two numbers. With
// `extended`, the section count and the names index are kept in the first section header.
QByteArray MinimalElf(quint32 versionMS, quint32 versionLS, bool bigEndian = false,
                      bool extended = false);

// Writes a little-endian number of `size` bytes at `at`.
void Put(QByteArray& file, int at, quint64 value, int size);
// The file with one little-endian field changed.
QByteArray Patched(QByteArray file, int at, quint64 value, int size);

} // namespace ElfFixture
