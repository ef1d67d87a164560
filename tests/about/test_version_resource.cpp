// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The version reader of Windows programs: a damaged program gives no version and never a crash,
// and the root block of a version resource gives the file version.
#include "ShellHelpers.h"
#include "TestRunner.h"
#include "VersionInfo.h"
#include "VersionSection.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestVersionResource : public QObject
{
    Q_OBJECT
private slots:
    void damagedPrograms_data();
    void damagedPrograms();
    void versionBlock();
};

void TestVersionResource::damagedPrograms_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("version");
    QFile program(QStringLiteral(STAMPED_0_7_0_10));
    QVERIFY(program.open(QIODevice::ReadOnly));
    const QByteArray built = program.readAll();
    QTest::newRow("built program intact") << built << "0.7.0.10";
    // Cut where its version resource begins: the resource table points past the end.
    const QByteArray signature =
        QByteArray::fromRawData(reinterpret_cast<const char*>(u"VS_VERSION_INFO"), 30);
    QVERIFY(built.indexOf(signature) > 0);
    QTest::newRow("built program cut before its version")
        << built.left(built.indexOf(signature)) << "";
    QTest::newRow("headers only") << built.left(1024) << "";
    QTest::newRow("empty") << QByteArray() << "";
    QTest::newRow("text") << QByteArray(1000, 'x') << "";
    QTest::newRow("no PE header") << QByteArray("MZ") + QByteArray(1000, '\0') << "";
}

void TestVersionResource::damagedPrograms()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, version);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("program.exe"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    file.close();
    QCOMPARE(FileVersionText(path), version);
}

// The block read from a program, and the lookup of its fixed part.
void TestVersionResource::versionBlock()
{
    const QString program = QStringLiteral(STAMPED_65535);
    std::uint32_t handle = 1;
    const std::uint32_t size = GetFileVersionInfoSizeA(program, &handle);
    QCOMPARE(handle, 0u);
    QVERIFY(size > sizeof(TFixedFileInfo));
    QByteArray block(int(size), '\0');
    QVERIFY(!GetFileVersionInfoA(QStringLiteral(UNSTAMPED), handle, size, block.data()));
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
}

ADD_TEST_CLASS(TestVersionResource);

#include "test_version_resource.moc"
