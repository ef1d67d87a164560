// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The version reader of ELF files: the four parts of a version, damaged or hostile files, which
// must give no version and never a crash, and the block it reads, which holds the fixed file
// information alone.
#include "ElfFixture.h"
#include "ShellHelpers.h"
#include "TestRunner.h"
#include "VersionInfo.h"
#include "VersionSection.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace ElfFixture;

// Feeds ELF images, generated or taken from a built program and then cut or patched, to the
// version reader through a temporary file, since the reader takes a path and not bytes. The first
// two tests are tables: one checks the number format alone and then through a file, the other
// checks that the block size and the version text agree on whether a version is there. The last
// test makes the calls in the order they depend on each other: size and handle, then the block,
// then a lookup inside it.
class TestVersionElf : public QObject
{
    Q_OBJECT
private slots:
    void partsAreUnsigned_data();
    void partsAreUnsigned();
    void damagedFiles_data();
    void damagedFiles();
    void versionBlock();

private:
    // Not a slot, so Qt Test doesn't run it as a test of its own; damagedFiles_data calls it once
    // for each class.
    static void AddDamagedFiles(int bits);
};

namespace {

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TestVersionElf::partsAreUnsigned_data()
{
    QTest::addColumn<quint32>("versionMS");
    QTest::addColumn<quint32>("versionLS");
    QTest::addColumn<QString>("version");
    QTest::newRow("7 and 10") << 7u << 10u << "0.7.0.10";
    // Each number holds two parts, the high 16 bits first: 0x00010002 gives 1.2 and 0x00030004
    // gives 3.4.
    QTest::newRow("each part its own") << 0x00010002u << 0x00030004u << "1.2.3.4";
    // A part read as a signed 16-bit number would come out as -32768 here.
    QTest::newRow("top bits set") << 0x80000000u << 0x00008000u << "32768.0.0.32768";
    QTest::newRow("all ones") << 0xFFFFFFFFu << 0xFFFFFFFFu << "65535.65535.65535.65535";
    QTest::newRow("zero") << 0u << 0u << "0.0.0.0";
}

void TestVersionElf::partsAreUnsigned()
{
    QFETCH(quint32, versionMS);
    QFETCH(quint32, versionLS);
    QFETCH(QString, version);
    QCOMPARE(FormatFileVersion(versionMS, versionLS), version);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("program"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(MinimalElf(versionMS, versionLS));
    // Closing writes out what is still buffered, so the reader, which opens the path itself, finds
    // the whole file.
    file.close();
    QCOMPARE(FileVersionText(path), version);
}

void TestVersionElf::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("version");
    const QByteArray built = FileBytes(QStringLiteral(STAMPED_0_7_0_10));
    QTest::newRow("built program intact") << built << "0.7.0.10";
    QTest::newRow("built program cut in half") << built.left(built.size() / 2) << "";
    QTest::newRow("built program, last byte cut") << built.left(built.size() - 1) << "";
    QTest::newRow("empty") << QByteArray() << "";
    QTest::newRow("text") << QByteArray(1000, 'x') << "";
    // Only the class byte changes, so the header's fields are still laid out for the other class.
    QTest::newRow("64-bit file marked 32-bit")
        << Patched(MinimalElf(1, 2), Fields(64).Class, 1, 1) << "";
    QTest::newRow("32-bit file marked 64-bit")
        << Patched(MinimalElf(1, 2, {.Bits = 32}), Fields(32).Class, 2, 1) << "";
    for (const int bits : {64, 32})
        AddDamagedFiles(bits);
}

// The same damage to a file of either class.
void TestVersionElf::AddDamagedFiles(int bits)
{
    // The class in front keeps the row names apart, as the same rows are added for 64 and for 32
    // bits.
    const auto row = [bits](const char* name) -> QTestData& {
        return QTest::addRow("%d-bit, %s", bits, name);
    };
    // The places of the fields differ between the classes, and so does the width of an offset or
    // size, at.Word bytes; patches of such fields pass it as their last argument.
    const TFields at = Fields(bits);
    const QByteArray elf = MinimalElf(0x00010002, 0x00030004, {.Bits = bits});
    const QByteArray extended = MinimalElf(1, 2, {.Bits = bits, .Extended = true});
    // For a Word of 4 the shift by 32 leaves 0xFFFFFFFF, and less 15 that is 0xFFFFFFF0. Adding 16
    // or more wraps round in that width, so a bounds check that adds offset and size could take
    // the sum for a small, valid one.
    const quint64 huge = (~quint64(0) >> (64 - 8 * at.Word)) - 15; // the top of the range
    row("intact") << elf << "1.2.3.4";
    row("big-endian") << MinimalElf(0x00010002, 0x00030004, {.Bits = bits, .BigEndian = true})
                      << "1.2.3.4";
    row("counts in the first section")
        << MinimalElf(0x00010002, 0x00030004, {.Bits = bits, .Extended = true}) << "1.2.3.4";
    row("big-endian, counts in the first section")
        << MinimalElf(0x00010002, 0x00030004, {.Bits = bits, .BigEndian = true, .Extended = true})
        << "1.2.3.4";
    row("header only") << elf.left(at.HeaderSize) << "";
    row("a byte short of the header") << elf.left(at.HeaderSize - 1) << "";
    // NamesSize is the place of a field inside the section table, so the cut leaves the table's
    // start in the file and loses its end.
    row("cut in the section table") << elf.left(at.NamesSize) << "";
    row("last byte cut") << elf.left(elf.size() - 1) << "";
    row("unknown class") << Patched(elf, at.Class, 3, 1) << "";
    row("unknown byte order") << Patched(elf, at.ByteOrder, 3, 1) << "";
    row("section table past the end")
        << Patched(elf, at.SectionTableOffset, 0x7FFFFFFF, at.Word) << "";
    row("section table at the top") << Patched(elf, at.SectionTableOffset, huge, at.Word) << "";
    row("no section table") << Patched(elf, at.SectionTableOffset, 0, at.Word) << "";
    row("section entry size 0") << Patched(elf, at.SectionEntrySize, 0, 2) << "";
    // ELF section entries take 64 bytes in a 64-bit file and 40 in a 32-bit one; each class gets
    // the other's size.
    row("section entry size of the other class")
        << Patched(elf, at.SectionEntrySize, bits == 64 ? 40 : 64, 2) << "";
    row("more sections than fit") << Patched(elf, at.SectionCount, 0xFFFE, 2) << "";
    row("names index out of range") << Patched(elf, at.NamesIndex, 7, 2) << "";
    // Needs the extended image, where the section count is read from the first section's size
    // field and not from the header.
    row("first-section count beyond the file")
        << Patched(extended, at.FirstSectionSize, huge, at.Word) << "";
    row("names past the end") << Patched(elf, at.NamesOffset, huge, at.Word) << "";
    row("name runs off the names") << Patched(elf, at.NamesSize, 20, at.Word) << "";
    // The section starts inside the file but has only four bytes left there, so checking its
    // offset alone would not catch it.
    row("version past the end") << Patched(elf, at.VersionOffset, elf.size() - 4, at.Word) << "";
    row("version at the top") << Patched(elf, at.VersionOffset, huge, at.Word) << "";
    row("version section too small") << Patched(elf, at.VersionSize, 8, at.Word) << "";
    // Type 8 marks an ELF section that takes up no space in the file, so its offset and size lead
    // to no data of its own.
    row("version section without bytes") << Patched(elf, at.VersionType, 8, 4) << "";
    row("wrong tag") << Patched(elf, at.VersionTag, 'X', 1) << "";
}

void TestVersionElf::damagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, version);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("program"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A short write would damage the file in a way the row doesn't describe.
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    file.close();
    // Starts at 1 so that the check for 0 below proves the call set it, also when it finds no
    // version.
    std::uint32_t handle = 1;
    const std::uint32_t size = GetFileVersionInfoSizeA(path, &handle);
    QCOMPARE(size, version.isEmpty() ? 0u : std::uint32_t(sizeof(TVersionSection)));
    QCOMPARE(handle, 0u);
    QCOMPARE(FileVersionText(path), version);
}

// The block read from a file, and the lookup of its fixed part.
void TestVersionElf::versionBlock()
{
    const QString program = QStringLiteral(STAMPED_65535);
    std::uint32_t handle = 0;
    const std::uint32_t size = GetFileVersionInfoSizeA(program, &handle);
    QCOMPARE(size, std::uint32_t(sizeof(TVersionSection)));
    QByteArray block(int(size), '\0');
    // One byte less than the size reported is refused.
    QVERIFY(!GetFileVersionInfoA(program, handle, size - 1, block.data()));
    // The size is large enough here, so the refusal comes from the program having no version.
    QVERIFY(!GetFileVersionInfoA(UNSTAMPED, handle, size, block.data()));
    QVERIFY(GetFileVersionInfoA(program, handle, size, block.data()));

    const void* fixed = nullptr;
    std::uint32_t length = 0;
    // The block has no string table, so this lookup fails while the root, a lone backslash, is
    // found.
    QVERIFY(
        !VerQueryValueA(block.constData(), QStringLiteral("\\StringFileInfo"), &fixed, &length));
    QVERIFY(VerQueryValueA(block.constData(), QStringLiteral("\\"), &fixed, &length));
    QCOMPARE(length, std::uint32_t(sizeof(TFixedFileInfo)));
    const auto* info = static_cast<const TFixedFileInfo*>(fixed);
    // Four parts of 65535 fill both numbers with ones.
    QCOMPARE(info->FileVersionMS, 0xFFFFFFFFu);
    QCOMPARE(info->FileVersionLS, 0xFFFFFFFFu);

    // Done last, as the lookups above need the block intact; one wrong byte at its start is enough
    // for the root lookup to fail.
    block[0] = 'X'; // not a version block
    QVERIFY(!VerQueryValueA(block.constData(), QStringLiteral("\\"), &fixed, &length));
}

ADD_TEST_CLASS(TestVersionElf);

#include "test_version_elf.moc"
