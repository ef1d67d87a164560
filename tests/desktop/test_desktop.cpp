// The installed game as the desktop meets it: every file where the desktop looks for it, the
// desktop entry and AppStream data as their validators and the installed files see them, the
// icons, the manual against the game's own keys, the help file found from the installed
// program, and the Debian package. RunInstalled.cmake installs the build and runs this
// program from the installed bin folder.
#include "GameDriver.h"
#include "ShellHelpers.h"
#include "THelpViewer.h"
#include "TestRunner.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

const QString AppId = QStringLiteral(OMBRISA_APP_ID);
const QString HelpFile = QStringLiteral("share/ombrisarivodozo/ombrisarivodozo.hlp");

// The installed prefix: the test program runs from its bin folder.
QString Prefix()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
}

QString Installed(const QString& path)
{
    return Prefix() + QLatin1Char('/') + path;
}

// Every file the install puts under the prefix.
QStringList InstalledFiles()
{
    QStringList files = {QStringLiteral("bin/ombrisarivodozo"),
                         QStringLiteral("share/applications/%1.desktop").arg(AppId),
                         QStringLiteral("share/metainfo/%1.metainfo.xml").arg(AppId),
                         QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(AppId),
                         HelpFile,
                         QStringLiteral("share/man/man6/ombrisarivodozo.6.gz")};
    for (int size : {16, 32, 48})
        files << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(AppId);
    return files;
}

struct TRun
{
    int ExitCode = -1;
    QByteArray Output; // standard output and error together
};

// Runs a tool of the system; a tool that is not there fails with a hint where it comes from.
TRun RunTool(const QString& program, const QStringList& arguments)
{
    TRun run;
    if (QStandardPaths::findExecutable(program).isEmpty()) {
        run.Output = program.toUtf8() + " is not installed; scripts/deps.sh installs it";
        return run;
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit)
        run.ExitCode = process.exitCode();
    run.Output = process.readAll();
    return run;
}

// The keys of a desktop entry's main group.
QMap<QString, QString> ReadDesktopEntry(const QString& path)
{
    QFile file(path);
    QMap<QString, QString> keys;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inMainGroup = false;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inMainGroup = line == QStringLiteral("[Desktop Entry]");
        else if (inMainGroup && line.contains(QLatin1Char('=')) &&
                 !line.startsWith(QLatin1Char('#')))
            keys.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    }
    return keys;
}

// The text of each element of a metainfo file by its name, and the attributes of note
// (launchable type, release version) as "element@attribute".
QMultiMap<QString, QString> ReadMetainfo(const QString& path)
{
    QFile file(path);
    QMultiMap<QString, QString> values;
    if (!file.open(QIODevice::ReadOnly))
        return values;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        for (const QXmlStreamAttribute& attribute : xml.attributes())
            values.insert(name + QLatin1Char('@') + attribute.name().toString(),
                          attribute.value().toString());
        if (name == QStringLiteral("component") || name == QStringLiteral("description") ||
            name == QStringLiteral("screenshots") || name == QStringLiteral("screenshot") ||
            name == QStringLiteral("releases") || name == QStringLiteral("provides"))
            continue; // elements with elements inside: read on into them
        values.insert(name, xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    return values;
}

// The shortcuts of the main window's menu commands, as a player reads them ("F2", "Esc").
QStringList MenuKeys()
{
    TGameDriver game(false);
    QStringList keys;
    for (QAction* menu : game.Form().menuBar()->actions())
        for (QAction* item : menu->menu()->actions())
            if (!item->shortcut().isEmpty())
                keys << item->shortcut().toString(QKeySequence::PortableText);
    return keys;
}

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void installedFiles_data();
    void installedFiles();
    void validatorsAcceptTheInstall_data();
    void validatorsAcceptTheInstall();
    void desktopEntryLeadsToInstalledFiles();
    void metainfoDescribesThisRelease();
    void icons_data();
    void icons();
    void manualPage();
    void helpFoundFromInstalledProgram();
    void debianPackage();
};

void TestDesktop::initTestCase()
{
    QVERIFY2(QFileInfo(Installed(QStringLiteral("bin/ombrisarivodozo"))).isFile(),
             "run through RunInstalled.cmake (ctest -R test_desktop): it installs the game first");
}

void TestDesktop::installedFiles_data()
{
    QTest::addColumn<QString>("path");
    for (const QString& path : InstalledFiles())
        QTest::newRow(qPrintable(path)) << path;
}

void TestDesktop::installedFiles()
{
    QFETCH(QString, path);
    const QFileInfo file(Installed(path));
    QVERIFY2(file.isFile(), qPrintable(file.filePath() + " is missing"));
    QVERIFY(file.size() > 0);
    QVERIFY(file.permissions() & QFile::ReadOther);
    QCOMPARE(file.isExecutable(), path.startsWith(QStringLiteral("bin/")));
}

void TestDesktop::validatorsAcceptTheInstall_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    const QString entry = Installed(QStringLiteral("share/applications/%1.desktop").arg(AppId));
    const QString metainfo = Installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(AppId));
    QTest::newRow("desktop entry") << "desktop-file-validate" << QStringList{entry};
    QTest::newRow("metainfo") << "appstreamcli"
                              << QStringList{"validate", "--no-net", "--pedantic", metainfo};
    // The whole tree: the metainfo's launchable, its desktop entry and the icons together.
    QTest::newRow("installed tree")
        << "appstreamcli" << QStringList{"validate-tree", "--no-net", Prefix()};
}

void TestDesktop::validatorsAcceptTheInstall()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    const TRun run = RunTool(program, arguments);
    QVERIFY2(run.ExitCode == 0, run.Output.constData());
    // desktop-file-validate passes an entry with warnings and hints; none are wanted.
    if (program == QStringLiteral("desktop-file-validate"))
        QVERIFY2(run.Output.trimmed().isEmpty(), run.Output.constData());
}

void TestDesktop::desktopEntryLeadsToInstalledFiles()
{
    const auto entry =
        ReadDesktopEntry(Installed(QStringLiteral("share/applications/%1.desktop").arg(AppId)));
    QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(entry.value(QStringLiteral("Name")), QStringLiteral("Ombrisa Rivodozo"));
    const QStringList categories =
        entry.value(QStringLiteral("Categories")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QVERIFY(categories.contains(QStringLiteral("Game")));
    QVERIFY(categories.contains(QStringLiteral("CardGame")));

    // The menu starts the installed program, found on the PATH by its bare name.
    const QString command = entry.value(QStringLiteral("Exec")).section(QLatin1Char(' '), 0, 0);
    QVERIFY2(!command.contains(QLatin1Char('/')), qPrintable(command));
    QVERIFY(QFileInfo(Installed(QStringLiteral("bin/") + command)).isExecutable());

    // The icon is a theme name (no path, no extension), and the theme has it at every size.
    const QString icon = entry.value(QStringLiteral("Icon"));
    QCOMPARE(icon, AppId);
    for (const char* size : {"16x16", "32x32", "48x48"})
        QVERIFY(QFileInfo::exists(Installed(
            QStringLiteral("share/icons/hicolor/%1/apps/%2.png").arg(QLatin1String(size), icon))));
    QVERIFY(QFileInfo::exists(
        Installed(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(icon))));
}

void TestDesktop::metainfoDescribesThisRelease()
{
    const auto metainfo =
        ReadMetainfo(Installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(AppId)));
    QCOMPARE(metainfo.value(QStringLiteral("id")), AppId);
    QCOMPARE(metainfo.value(QStringLiteral("launchable")), AppId + QStringLiteral(".desktop"));
    QCOMPARE(metainfo.value(QStringLiteral("binary")), QStringLiteral("ombrisarivodozo"));
    QCOMPARE(metainfo.values(QStringLiteral("release@version")),
             QStringList{QStringLiteral(OMBRISA_VERSION)});
    QVERIFY(
        metainfo.values(QStringLiteral("p")).join(' ').contains(QStringLiteral("40-card deck")));
    // The screenshot is the README's picture, published on the maker's site.
    QCOMPARE(metainfo.value(QStringLiteral("image")),
             QStringLiteral("https://tavrek.example.org/ombrisarivodozo/screenshot.png"));
}

void TestDesktop::icons_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 48})
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

void TestDesktop::icons()
{
    QFETCH(int, size);
    const QImage icon(
        Installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(AppId)));
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    // The drawing on a clear background: a transparent corner, an opaque middle.
    QCOMPARE(qAlpha(icon.pixel(size - 1, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
}

void TestDesktop::manualPage()
{
    const TRun unzipped = RunTool(
        QStringLiteral("gzip"),
        {QStringLiteral("-dc"), Installed(QStringLiteral("share/man/man6/ombrisarivodozo.6.gz"))});
    QVERIFY2(unzipped.ExitCode == 0, unzipped.Output.constData());
    const QString page = QString::fromUtf8(unzipped.Output);
    QVERIFY(page.contains(QStringLiteral("\n.TH OMBRISARIVODOZO 6 ")));
    QVERIFY(page.contains(QStringLiteral(OMBRISA_VERSION)));
    // Where the statistics live: the start folder, the home folder from the menu.
    QVERIFY(page.contains(QStringLiteral("statistiche.dat")));
    QVERIFY(page.contains(QStringLiteral("home folder")));
    // Every key of the game's menu has its own entry in the manual.
    const QStringList keys = MenuKeys();
    QVERIFY(keys.contains(QStringLiteral("Esc")));
    for (const QString& key : keys)
        QVERIFY2(page.contains(QStringLiteral("\n.B ") + key + QLatin1Char('\n')),
                 qPrintable(key + " is not in the manual"));

    // groff reads it without a warning.
    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("ombrisarivodozo.6"));
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(unzipped.Output) > 0);
    file.close();
    const TRun groff = RunTool(QStringLiteral("groff"), {"-man", "-ww", "-z", "-Tutf8", source});
    QVERIFY2(groff.ExitCode == 0 && groff.Output.isEmpty(), groff.Output.constData());
}

void TestDesktop::helpFoundFromInstalledProgram()
{
    // This program sits where the game is installed and runs from an empty folder, so the
    // help file can only come from the installed data folder.
    QVERIFY(QDir::current().isEmpty());
    const QString found = THelpViewer::FindHelpFile(QStringLiteral("ombrisarivodozo.hlp"));
    QCOMPARE(found, Installed(HelpFile));
    QFile file(found);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const THelpFile help = THelpFile::Parse(QString::fromUtf8(file.readAll()));
    QCOMPARE(help.Title, QStringLiteral("Ombrisa Rivodozo Help"));
    QVERIFY(help.IndexOf(QStringLiteral("keys")) >= 0);
}

void TestDesktop::debianPackage()
{
    const QDir packages(Prefix() + QStringLiteral("/../package"));
    const QStringList debs = packages.entryList({QStringLiteral("ombrisarivodozo_*.deb")});
    QCOMPARE(debs.size(), 1);
    const QString deb = packages.filePath(debs.first());

    const TRun fields = RunTool(QStringLiteral("dpkg-deb"), {"-f", deb});
    QVERIFY2(fields.ExitCode == 0, fields.Output.constData());
    const QString control = QString::fromUtf8(fields.Output);
    for (const QString& field :
         {QStringLiteral("Package: ombrisarivodozo\n"), QStringLiteral("Section: games\n"),
          QStringLiteral("Version: " OMBRISA_VERSION "\n"),
          QStringLiteral("Maintainer: Tavrek <ombrisarivodozo@tavrek.example.org>\n"),
          QStringLiteral("Description: pyramid patience")})
        QVERIFY2(control.contains(field), qPrintable(field + " is not in\n" + control));
    const QString depends = control.section(QStringLiteral("Depends: "), 1).section('\n', 0, 0);
    for (const char* package :
         {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6svg6", "fonts-liberation2"})
        QVERIFY2(depends.contains(QLatin1String(package)),
                 qPrintable(QLatin1String(package) + " missing from: " + depends));

    // The package holds the installed files under /usr, and its stripped program still
    // carries the file version the About window shows.
    QTemporaryDir root;
    const TRun extract = RunTool(QStringLiteral("dpkg-deb"), {"-x", deb, root.path()});
    QVERIFY2(extract.ExitCode == 0, extract.Output.constData());
    for (const QString& path : InstalledFiles())
        QVERIFY2(QFileInfo(root.filePath(QStringLiteral("usr/") + path)).isFile(),
                 qPrintable(path + " is not in the package"));
    QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("usr")});
    QCOMPARE(FileVersionText(root.filePath(QStringLiteral("usr/bin/ombrisarivodozo"))),
             QStringLiteral(OMBRISA_VERSION));
}

ADD_TEST_CLASS(TestDesktop);
#include "test_desktop.moc"
