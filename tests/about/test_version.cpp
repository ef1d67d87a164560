// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The file version read from executables: programs built with a version, without one, and
// files that are no program.
#include "ShellHelpers.h"
#include "TestRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

// Runs each table row through two calls: FileVersionText must give the bare version, and
// VersionLine must give the same version inside its sentence. A path without a version is an
// ordinary answer here, an empty string, whatever the reason for it. Qt Test runs builtPrograms
// once per row that builtPrograms_data adds.
class TestVersion : public QObject
{
    Q_OBJECT
private slots:
    void builtPrograms_data();
    void builtPrograms();
};

void TestVersion::builtPrograms_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("line");
    QTest::newRow("0.7.0.10") << STAMPED_0_7_0_10 << "0.7.0.10"
                              << "Version 0.7.0.10 - 2007";
    QTest::newRow("all parts 65535") << STAMPED_65535 << "65535.65535.65535.65535"
                                     << "Version 65535.65535.65535.65535 - 2007";
    // An empty version leaves the words around it untouched, so the line keeps two spaces before
    // the dash.
    QTest::newRow("no version") << UNSTAMPED << ""
                                << "Version  - 2007";
    QTest::newRow("no such file") << "/nonexistent/ombrisarivodozo"
                                  << ""
                                  << "Version  - 2007";
    QTest::newRow("a folder") << QDir::tempPath() << ""
                              << "Version  - 2007";
    // This row holds only while the test program itself is stamped 0.7.0.10.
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

ADD_TEST_CLASS(TestVersion);

#include "test_version.moc"
