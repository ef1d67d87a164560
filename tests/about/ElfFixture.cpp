#include "ElfFixture.h"

namespace ElfFixture {

namespace {

void PutOrdered(QByteArray& file, int at, quint64 value, int size, bool bigEndian)
{
    for (int i = 0; i < size; ++i) {
        const int shift = 8 * (bigEndian ? size - 1 - i : i);
        file[at + i] = char((value >> shift) & 0xFF);
    }
}

} // namespace

QByteArray MinimalElf(quint32 versionMS, quint32 versionLS, bool bigEndian, bool extended)
{
    QByteArray file(304, '\0');
    const auto put = [&](int at, quint64 value, int size) {
        PutOrdered(file, at, value, size, bigEndian);
    };
    file.replace(0, 4,
                 "\x7f"
                 "ELF");
    file[4] = 2; // 64-bit
    file[5] = bigEndian ? 2 : 1;
    file[6] = 1;
    put(16, 2, 2);     // an executable
    put(52, 64, 2);    // header size
    put(0x28, 112, 8); // section headers after the data
    put(0x3A, 64, 2);  // section header size
    put(0x3C, extended ? 0 : 3, 2);
    put(0x3E, extended ? 0xFFFF : 1, 2);
    if (extended) {
        put(112 + 32, 3, 8); // the count
        put(112 + 40, 1, 4); // the names index
    }
    const QByteArray names("\0.shstrtab\0.ombrisa_version\0", 28);
    file.replace(64, names.size(), names);
    file.replace(96, 8, "OMBRVER1");
    put(104, versionMS, 4);
    put(108, versionLS, 4);
    // Section 1: the names; section 2: the version.
    put(176, 1, 4), put(176 + 4, 3, 4), put(176 + 24, 64, 8), put(176 + 32, names.size(), 8);
    put(240, 11, 4), put(240 + 4, 1, 4), put(240 + 24, 96, 8), put(240 + 32, 16, 8);
    return file;
}

void Put(QByteArray& file, int at, quint64 value, int size)
{
    PutOrdered(file, at, value, size, false);
}

QByteArray Patched(QByteArray file, int at, quint64 value, int size)
{
    Put(file, at, value, size);
    return file;
}

} // namespace ElfFixture
