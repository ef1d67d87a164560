// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// Small ELF files for the version reader's tests: a minimal 32-bit or 64-bit file with a
// names section and a version section, and the offsets of the fields that the damaged
// variants change.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace ElfFixture {

struct TElfShape
{
    int Bits = 64;          // the file's class: 32 or 64
    bool BigEndian = false; // the byte order of every number in the file
    bool Extended = false;  // the section count and the names index kept in the first section
};

// Where fields of the minimal file of one class lie, and how wide its addresses are.
struct TFields
{
    int Class = 4;
    int ByteOrder = 5;
    int HeaderSize;
    int Word; // bytes of an offset or a size
    int SectionTableOffset;
    int SectionEntrySize;
    int SectionCount;
    int NamesIndex;
    int FirstSectionSize;
    int NamesOffset;
    int NamesSize;
    int VersionType;
    int VersionOffset;
    int VersionSize;
    int VersionTag = 96;
};

TFields Fields(int bits);

// An ELF file of the given shape whose version section holds the two numbers: the header,
// the section names at 64, the version at 96 and three section headers from 112.
QByteArray MinimalElf(quint32 versionMS, quint32 versionLS, TElfShape shape = {});

// Writes a little-endian number of `size` bytes at `at`.
void Put(QByteArray& file, int at, quint64 value, int size);
// The file with one little-endian field changed.
QByteArray Patched(QByteArray file, int at, quint64 value, int size);

} // namespace ElfFixture
