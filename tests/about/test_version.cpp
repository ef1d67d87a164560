// The file version read from executables: programs built with a version, without one, and
// damaged or hostile files, which must give no version and never a crash.
#include "ElfFixture.h"
#include "ShellHelpers.h"
#include "VersionInfo.h"
#include "VersionSection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace ElfFixture;

class TestVersion : public QObject
{
    Q_OBJECT
private slots:
    void builtPrograms_data();
    void builtPrograms();
    void partsAreUnsigned_data();
    void partsAreUnsigned();
    void damagedFiles_data();
    void damagedFiles();
    void versionBlock();
};

namespace {

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TestVersion::builtPrograms_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("line");
    QTest::newRow("0.7.0.10") << STAMPED_0_7_0_10 << "0.7.0.10"
                              << "Version 0.7.0.10 - 2007";
    QTest::newRow("all parts 65535") << STAMPED_65535 << "65535.65535.65535.65535"
                                     << "Version 65535.65535.65535.65535 - 2007";
    QTest::newRow("no version") << UNSTAMPED << ""
                                << "Version  - 2007";
    QTest::newRow("no such file") << "/nonexistent/ombrisarivodozo"
                                  << ""
                                  << "Version  - 2007";
    QTest::newRow("a folder") << QDir::tempPath() << ""
                              << "Version  - 2007";
    QTest::newRow("the running program") << QCoreApplication::applicationFilePath() << "0.7.0.10"
                                         << "Version 0.7.0.10 - 2007";
}

void TestVersion::builtPrograms()
{
    QFETCH(QString, program);
    QFETCH(QString, version);
    QFETCH(QString, line);
    QCOMPARE(FileVersionText(program), version);
    QCOMPARE(VersionLine(program), line);
}

void TestVersion::partsAreUnsigned_data()
{
    QTest::addColumn<quint32>("versionMS");
    QTest::addColumn<quint32>("versionLS");
    QTest::addColumn<QString>("version");
    QTest::newRow("7 and 10") << 7u << 10u << "0.7.0.10";
    QTest::newRow("each part its own") << 0x00010002u << 0x00030004u << "1.2.3.4";
    QTest::newRow("top bits set") << 0x80000000u << 0x00008000u << "32768.0.0.32768";
    QTest::newRow("all ones") << 0xFFFFFFFFu << 0xFFFFFFFFu << "65535.65535.65535.65535";
    QTest::newRow("zero") << 0u << 0u << "0.0.0.0";
}

void TestVersion::partsAreUnsigned()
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
    file.close();
    QCOMPARE(FileVersionText(path), version);
}

void TestVersion::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("version");
    const QByteArray elf = MinimalElf(0x00010002, 0x00030004);
    const QByteArray built = FileBytes(QStringLiteral(STAMPED_0_7_0_10));
    const quint64 huge = ~quint64(0) - 15;
    QTest::newRow("intact") << elf << "1.2.3.4";
    QTest::newRow("big-endian") << MinimalElf(0x00010002, 0x00030004, true) << "1.2.3.4";
    QTest::newRow("counts in the first section")
        << MinimalElf(0x00010002, 0x00030004, false, true) << "1.2.3.4";
    QTest::newRow("built program intact") << built << "0.7.0.10";
    QTest::newRow("built program cut in half") << built.left(built.size() / 2) << "";
    QTest::newRow("built program, last byte cut") << built.left(built.size() - 1) << "";
    QTest::newRow("empty") << QByteArray() << "";
    QTest::newRow("text") << QByteArray(1000, 'x') << "";
    QTest::newRow("header only") << elf.left(64) << "";
    QTest::newRow("short of the header") << elf.left(40) << "";
    QTest::newRow("cut in the section table") << elf.left(200) << "";
    QTest::newRow("32-bit class") << Patched(elf, Class, 1, 1) << "";
    QTest::newRow("unknown byte order") << Patched(elf, ByteOrder, 3, 1) << "";
    QTest::newRow("section table past the end")
        << Patched(elf, SectionTableOffset, 0x7FFFFFFF, 8) << "";
    QTest::newRow("section table offset wraps") << Patched(elf, SectionTableOffset, huge, 8) << "";
    QTest::newRow("no section table") << Patched(elf, SectionTableOffset, 0, 8) << "";
    QTest::newRow("section entry size 0") << Patched(elf, SectionEntrySize, 0, 2) << "";
    QTest::newRow("more sections than fit") << Patched(elf, SectionCount, 0xFFFE, 2) << "";
    QTest::newRow("names index out of range") << Patched(elf, NamesIndex, 7, 2) << "";
    QTest::newRow("first-section count beyond the file")
        << Patched(MinimalElf(1, 2, false, true), FirstSectionSize, huge, 8) << "";
    QTest::newRow("names past the end") << Patched(elf, NamesOffset, huge, 8) << "";
    QTest::newRow("name runs off the names") << Patched(elf, NamesSize, 20, 8) << "";
    QTest::newRow("version past the end") << Patched(elf, VersionOffset, 300, 8) << "";
    QTest::newRow("version offset wraps") << Patched(elf, VersionOffset, huge, 8) << "";
    QTest::newRow("version section too small") << Patched(elf, VersionSize, 8, 8) << "";
    QTest::newRow("version section without bytes") << Patched(elf, VersionType, 8, 4) << "";
    QTest::newRow("wrong tag") << Patched(elf, VersionTag, 'X', 1) << "";
}

void TestVersion::damagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, version);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("program"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    file.close();
    std::uint32_t handle = 1;
    const std::uint32_t size = GetFileVersionInfoSizeA(path, &handle);
    QCOMPARE(size, version.isEmpty() ? 0u : std::uint32_t(sizeof(TVersionSection)));
    QCOMPARE(handle, 0u);
    QCOMPARE(FileVersionText(path), version);
}

// The block read from a file, and the lookup of its fixed part.
void TestVersion::versionBlock()
{
    const QString program = QStringLiteral(STAMPED_65535);
    std::uint32_t handle = 0;
    const std::uint32_t size = GetFileVersionInfoSizeA(program, &handle);
    QCOMPARE(size, std::uint32_t(sizeof(TVersionSection)));
    QByteArray block(int(size), '\0');
    QVERIFY(!GetFileVersionInfoA(program, handle, size - 1, block.data()));
    QVERIFY(!GetFileVersionInfoA(UNSTAMPED, handle, size, block.data()));
    QVERIFY(GetFileVersionInfoA(program, handle, size, block.data()));

    const void* fixed = nullptr;
    std::uint32_t length = 0;
    QVERIFY(
        !VerQueryValueA(block.constData(), QStringLiteral("\\StringFileInfo"), &fixed, &length));
    QVERIFY(VerQueryValueA(block.constData(), QStringLiteral("\\"), &fixed, &length));
    QCOMPARE(length, std::uint32_t(sizeof(TFixedFileInfo)));
    const auto* info = static_cast<const TFixedFileInfo*>(fixed);
    QCOMPARE(info->FileVersionMS, 0xFFFFFFFFu);
    QCOMPARE(info->FileVersionLS, 0xFFFFFFFFu);

    block[0] = 'X'; // not a version block
    QVERIFY(!VerQueryValueA(block.constData(), QStringLiteral("\\"), &fixed, &length));
}

int RunVersionTests(int argc, char** argv)
{
    TestVersion test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_version.moc"
