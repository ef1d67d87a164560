// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The installed game as the desktop meets it: every file where the desktop looks for it, the
// desktop entry and AppStream data as their validators and the installed files see them, the
// game started from the menu in the player's data folder, the icons, the manual against the
// game's own keys, the help file found from the installed program, and the Debian package.
// RunInstalled.cmake installs the build and runs this program from the installed program
// folder.
#include "GameDriver.h"
#include "ShellHelpers.h"
#include "THelpViewer.h"
#include "TestRunner.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <QtEndian>
#include <csignal>

namespace {

const QString AppId = QStringLiteral(OMBRISA_APP_ID);
const QString HelpFile = QStringLiteral("share/ombrisarivodozo/ombrisarivodozo.hlp");
const QString ItalianHelpFile = QStringLiteral("share/ombrisarivodozo/ombrisarivodozo_it.hlp");
const QString ManualPage = QStringLiteral("share/man/man6/ombrisarivodozo.6.gz");
const QString ItalianManualPage = QStringLiteral("share/man/it/man6/ombrisarivodozo.6.gz");
const QString Program = QStringLiteral(OMBRISA_BINDIR "/ombrisarivodozo");
const QString Launcher = QStringLiteral(OMBRISA_LIBEXECDIR "/ombrisarivodozo/start-in-data-folder");
const QString DesktopEntry = QStringLiteral("share/applications/%1.desktop").arg(AppId);

// The installed prefix: the test program runs from the program's folder.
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
    QStringList files = {Program,
                         Launcher,
                         DesktopEntry,
                         QStringLiteral("share/metainfo/%1.metainfo.xml").arg(AppId),
                         QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(AppId),
                         HelpFile,
                         ItalianHelpFile,
                         ManualPage,
                         ItalianManualPage,
                         QStringLiteral("share/doc/ombrisarivodozo/copyright"),
                         QStringLiteral("share/doc/ombrisarivodozo/changelog.gz")};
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

// The command line of a desktop entry's Exec value, as a desktop reads it: first the escapes
// of every string value ("\\" is a backslash), then arguments split at blanks, where double
// quotes keep an argument whole and \", \`, \$ and \\ inside them stand for the character
// alone; "%%" is a percent sign.
QStringList ExecArguments(const QString& value)
{
    static const QMap<QChar, QChar> Escapes = {
        {u's', u' '}, {u'n', u'\n'}, {u't', u'\t'}, {u'r', u'\r'}, {u'\\', u'\\'}};
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'\\' && i + 1 < value.size() && Escapes.contains(value[i + 1]))
            text += Escapes[value[++i]];
        else
            text += value[i];
    }
    QStringList arguments;
    QString argument;
    bool inArgument = false, quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u' ' && !quoted) {
            if (inArgument)
                arguments << argument;
            argument.clear();
            inArgument = false;
            continue;
        }
        inArgument = true;
        if (c == u'"')
            quoted = !quoted;
        else if (quoted && c == u'\\' && i + 1 < text.size() &&
                 QStringLiteral("\"`$\\").contains(text[i + 1]))
            argument += text[++i];
        else
            argument += c;
    }
    if (inArgument)
        arguments << argument;
    for (QString& each : arguments)
        each.replace(QStringLiteral("%%"), QStringLiteral("%"));
    return arguments;
}

// Whether a process has its own handler for SIGTERM yet: the game sets it up once its window
// is made, so from then on a SIGTERM closes the window and saves the statistics.
bool CatchesTermination(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
    return false;
}

// A statistics record of a few games, as its file holds it.
QByteArray StatisticsOfAFewGames()
{
    QByteArray bytes(172, '\0');
    for (const auto& [entry, value] : {std::pair{0, 3}, std::pair{1, 2}, std::pair{42, 3}})
        qToLittleEndian<qint32>(value, bytes.data() + 4 * entry);
    return bytes;
}

// The text of each element of a metainfo file by its name, "element[it]" for one in Italian,
// and the attributes of note (launchable type, release version) as "element@attribute".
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
        QString name = xml.name().toString();
        if (const auto language = xml.attributes().value(QStringLiteral("xml:lang"));
            !language.isEmpty())
            name += QLatin1Char('[') + language.toString() + QLatin1Char(']');
        for (const QXmlStreamAttribute& attribute : xml.attributes())
            values.insert(name + QLatin1Char('@') + attribute.name().toString(),
                          attribute.value().toString());
        if (name == QStringLiteral("component") || name == QStringLiteral("description") ||
            name == QStringLiteral("screenshots") || name == QStringLiteral("screenshot") ||
            name == QStringLiteral("releases") || name == QStringLiteral("provides") ||
            name == QStringLiteral("languages"))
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
    void menuEntryStartsGameInDataFolder_data();
    void menuEntryStartsGameInDataFolder();
    void metainfoDescribesThisRelease();
    void icons_data();
    void icons();
    void manualPage_data();
    void manualPage();
    void italianOutsideTheProgram();
    void helpFoundFromInstalledProgram();
    void debianPackage();
};

void TestDesktop::initTestCase()
{
    QVERIFY2(QFileInfo(Installed(Program)).isFile(),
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
    QCOMPARE(file.isExecutable(), path == Program || path == Launcher);
}

void TestDesktop::validatorsAcceptTheInstall_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    const QString entry = Installed(DesktopEntry);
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
    const auto entry = ReadDesktopEntry(Installed(DesktopEntry));
    QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(entry.value(QStringLiteral("Name")), QStringLiteral("Ombrisa Rivodozo"));
    const QStringList categories =
        entry.value(QStringLiteral("Categories")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QVERIFY(categories.contains(QStringLiteral("Game")));
    QVERIFY(categories.contains(QStringLiteral("CardGame")));

    // The menu starts the installed launcher by its full path, which has characters the
    // entry must quote (RunInstalled.cmake installs into such a folder).
    QCOMPARE(ExecArguments(entry.value(QStringLiteral("Exec"))), QStringList{Installed(Launcher)});

    // The icon is a theme name (no path, no extension), and the theme has it at every size.
    const QString icon = entry.value(QStringLiteral("Icon"));
    QCOMPARE(icon, AppId);
    for (const char* size : {"16x16", "32x32", "48x48"})
        QVERIFY(QFileInfo::exists(Installed(
            QStringLiteral("share/icons/hicolor/%1/apps/%2.png").arg(QLatin1String(size), icon))));
    QVERIFY(QFileInfo::exists(
        Installed(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(icon))));
}

void TestDesktop::menuEntryStartsGameInDataFolder_data()
{
    // Where the game is expected to start, under the fresh home folder or a temporary folder.
    QTest::addColumn<bool>("dataHomeSet");
    QTest::addColumn<QString>("dataHome");
    QTest::addColumn<QString>("startFolder");
    QTest::addColumn<bool>("statisticsThere");
    const QString inHome = QStringLiteral("<home>/.local/share/ombrisarivodozo");
    QTest::newRow("XDG_DATA_HOME unset") << false << QString() << inHome << false;
    QTest::newRow("XDG_DATA_HOME empty") << true << QString() << inHome << false;
    QTest::newRow("XDG_DATA_HOME relative") << true << QStringLiteral("data") << inHome << false;
    const QString odd = QStringLiteral("<tmp>/it's \"my\" $HOME data");
    QTest::newRow("XDG_DATA_HOME with blanks, quotes and a dollar sign")
        << true << odd << odd + QStringLiteral("/ombrisarivodozo") << false;
    QTest::newRow("statistics already there") << false << QString() << inHome << true;
}

// The command of the installed menu entry, run as a desktop runs it for a player with a
// fresh home folder; the game is closed as at log-off, which saves its statistics.
void TestDesktop::menuEntryStartsGameInDataFolder()
{
    QFETCH(bool, dataHomeSet);
    QFETCH(QString, dataHome);
    QFETCH(QString, startFolder);
    QFETCH(bool, statisticsThere);
    QTemporaryDir tmp;
    const QString home = tmp.filePath(QStringLiteral("home"));
    const QString desktopFolder = tmp.filePath(QStringLiteral("desktop"));
    QVERIFY(QDir().mkpath(home) && QDir().mkpath(desktopFolder));
    const auto fill = [&](QString path) {
        return path.replace(QStringLiteral("<home>"), home)
            .replace(QStringLiteral("<tmp>"), tmp.path());
    };
    startFolder = fill(startFolder);
    const QString statistics = startFolder + QStringLiteral("/statistiche.dat");
    if (statisticsThere) {
        QVERIFY(QDir().mkpath(startFolder));
        QFile file(statistics);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(StatisticsOfAFewGames()) == 172);
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.remove(QStringLiteral("XDG_DATA_HOME"));
    if (dataHomeSet)
        environment.insert(QStringLiteral("XDG_DATA_HOME"), fill(dataHome));
    const QStringList command =
        ExecArguments(ReadDesktopEntry(Installed(DesktopEntry)).value(QStringLiteral("Exec")));
    QVERIFY(!command.isEmpty());
    QProcess game;
    game.setProcessEnvironment(environment);
    game.setWorkingDirectory(desktopFolder);
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    game.start(command.first(), command.mid(1));
    QVERIFY(game.waitForStarted());
    const QString proc = QStringLiteral("/proc/%1/").arg(game.processId());
    QTRY_VERIFY_WITH_TIMEOUT(CatchesTermination(game.processId()), 60000);
    QCOMPARE(QFileInfo(proc + QStringLiteral("exe")).canonicalFilePath(),
             QFileInfo(Installed(Program)).canonicalFilePath());
    QCOMPARE(QFileInfo(proc + QStringLiteral("cwd")).canonicalFilePath(),
             QFileInfo(startFolder).canonicalFilePath());
    game.terminate();
    QVERIFY(game.waitForFinished(60000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);

    // The statistics file is in the start folder, and nowhere else; the home folder holds
    // no file of its own, and the folder the desktop started the command in stays empty.
    QFile file(statistics);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(statistics));
    const QByteArray saved = file.readAll();
    QCOMPARE(saved, statisticsThere ? StatisticsOfAFewGames() : QByteArray(172, '\0'));
    QStringList found;
    for (QDirIterator it(tmp.path(), {QStringLiteral("statistiche.dat")},
                         QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         it.hasNext();)
        found << it.next();
    QCOMPARE(found, QStringList{statistics});
    QCOMPARE(QDir(home).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(QDir(desktopFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

void TestDesktop::metainfoDescribesThisRelease()
{
    const auto metainfo =
        ReadMetainfo(Installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(AppId)));
    QCOMPARE(metainfo.value(QStringLiteral("id")), AppId);
    QCOMPARE(metainfo.value(QStringLiteral("launchable")), AppId + QStringLiteral(".desktop"));
    QCOMPARE(metainfo.value(QStringLiteral("binary")), QStringLiteral("ombrisarivodozo"));
    QCOMPARE(metainfo.value(QStringLiteral("project_license")), QStringLiteral("GPL-3.0-or-later"));
    QCOMPARE(metainfo.value(QStringLiteral("metadata_license")), QStringLiteral("CC0-1.0"));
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

void TestDesktop::manualPage_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("English") << ManualPage;
    QTest::newRow("Italian") << ItalianManualPage;
}

void TestDesktop::manualPage()
{
    QFETCH(QString, path);
    const TRun unzipped = RunTool(QStringLiteral("gzip"), {QStringLiteral("-dc"), Installed(path)});
    QVERIFY2(unzipped.ExitCode == 0, unzipped.Output.constData());
    const QString page = QString::fromUtf8(unzipped.Output);
    QVERIFY(page.contains(QStringLiteral("\n.TH OMBRISARIVODOZO 6 ")));
    QVERIFY(page.contains(QStringLiteral(OMBRISA_VERSION)));
    // Where the statistics live: the start folder; from the menu, the player's data folder.
    for (const char* text :
         {"statistiche.dat", "$XDG_DATA_HOME/ombrisarivodozo", "~/.local/share/ombrisarivodozo"})
        QVERIFY2(page.contains(QLatin1String(text)), text);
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

// The menu entry, the software centre's text and the help in Italian beside the English.
void TestDesktop::italianOutsideTheProgram()
{
    const auto entry = ReadDesktopEntry(Installed(DesktopEntry));
    for (const char* key : {"Name[it]", "GenericName[it]", "Comment[it]", "Keywords[it]"})
        QVERIFY2(!entry.value(QLatin1String(key)).isEmpty(), key);
    QCOMPARE(entry.value(QStringLiteral("Name[it]")), QStringLiteral("Ombrisa Rivodozo"));
    QVERIFY(entry.value(QStringLiteral("Keywords[it]")).contains(QStringLiteral("solitario")));

    const auto metainfo =
        ReadMetainfo(Installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(AppId)));
    QVERIFY(
        metainfo.value(QStringLiteral("summary[it]")).contains(QStringLiteral("carte italiane")));
    QCOMPARE(metainfo.values(QStringLiteral("p[it]")).size(),
             metainfo.values(QStringLiteral("p")).size());
    QCOMPARE(metainfo.value(QStringLiteral("lang")), QStringLiteral("it"));

    QFile file(Installed(ItalianHelpFile));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const THelpFile help = THelpFile::Parse(QString::fromUtf8(file.readAll()));
    QCOMPARE(help.Title, QStringLiteral("Guida di Ombrisa Rivodozo"));
    QFile english(Installed(HelpFile));
    QVERIFY(english.open(QIODevice::ReadOnly | QIODevice::Text));
    const THelpFile original = THelpFile::Parse(QString::fromUtf8(english.readAll()));
    QCOMPARE(help.Topics.size(), original.Topics.size());
    for (const auto& topic : original.Topics)
        QVERIFY2(help.IndexOf(topic.Id) >= 0, qPrintable(topic.Id));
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
    // Qt's Wayland plugin is recommended, not required: without it the game runs on XWayland.
    const QString recommends =
        control.section(QStringLiteral("Recommends: "), 1).section('\n', 0, 0);
    QVERIFY2(recommends.split(QStringLiteral(", ")).contains(QStringLiteral("qt6-wayland")),
             qPrintable(recommends));
    QVERIFY(!depends.contains(QStringLiteral("wayland")));

    // The package holds the installed files under /usr, the program in /usr/games; its
    // stripped program still carries the file version the About window shows.
    QTemporaryDir root;
    const TRun extract = RunTool(QStringLiteral("dpkg-deb"), {"-x", deb, root.path()});
    QVERIFY2(extract.ExitCode == 0, extract.Output.constData());
    for (const QString& path : InstalledFiles())
        QVERIFY2(QFileInfo(root.filePath(QStringLiteral("usr/") + path)).isFile(),
                 qPrintable(path + " is not in the package"));
    QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("usr")});
    QCOMPARE(FileVersionText(root.filePath(QStringLiteral("usr/games/ombrisarivodozo"))),
             QStringLiteral(OMBRISA_VERSION));
    const auto entry = ReadDesktopEntry(root.filePath(QStringLiteral("usr/") + DesktopEntry));
    QCOMPARE(ExecArguments(entry.value(QStringLiteral("Exec"))),
             QStringList{QStringLiteral("/usr/libexec/ombrisarivodozo/start-in-data-folder")});
    QFile launcher(
        root.filePath(QStringLiteral("usr/libexec/ombrisarivodozo/start-in-data-folder")));
    QVERIFY(launcher.open(QIODevice::ReadOnly));
    QVERIFY(launcher.readAll().contains("\nexec '/usr/games/ombrisarivodozo' \"$@\"\n"));

    // Debian's documents of the package: the changelog of this version, and the copyright
    // file in its machine-readable form, naming the licence.
    const TRun changelog =
        RunTool(QStringLiteral("gzip"),
                {QStringLiteral("-dc"),
                 root.filePath(QStringLiteral("usr/share/doc/ombrisarivodozo/changelog.gz"))});
    QVERIFY2(changelog.Output.startsWith("ombrisarivodozo (" OMBRISA_VERSION ") "),
             changelog.Output.constData());
    QFile copyright(root.filePath(QStringLiteral("usr/share/doc/ombrisarivodozo/copyright")));
    QVERIFY(copyright.open(QIODevice::ReadOnly));
    const QByteArray copyrightText = copyright.readAll();
    QVERIFY(copyrightText.startsWith(
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
    QVERIFY(copyrightText.contains("\nFiles: *\nCopyright: 2026 Tavrek"));
    QVERIFY(copyrightText.contains("\nLicense: GPL-3+\n"));
}

ADD_TEST_CLASS(TestDesktop);
#include "test_desktop.moc"
