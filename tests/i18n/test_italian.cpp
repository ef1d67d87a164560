// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The game as an Italian player starts it, under LANG=it_IT.UTF-8: the catalogues are those of
// the system's language, and every window, panel, message and card name is Italian, while the
// window's title and the record's name stay as they are. Every text fits its control: this
// program runs at 1x and at 2x (QT_SCALE_FACTOR).
#include "CardAccessible.h"
#include "Cards.h"
#include "GameDriver.h"
#include "IoError.h"
#include "Seams.h"
#include "Stats.h"
#include "StatusText.h"
#include "SystemFacts.h"
#include "TForm1.h"
#include "TFormAbout.h"
#include "TFormStatistiche.h"
#include "THelpViewer.h"
#include "TLabel.h"
#include "TNarrator.h"
#include "TShadowLabel.h"
#include "TSpeedButton.h"
#include "TStatusBar.h"
#include "TestRunner.h"
#include "Translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QXmlStreamReader>
#include <algorithm>
#include <functional>

namespace {

// Opens a modal window with `open` and runs `check` on it once it is up; closes it afterwards
// if the check has not, so that a failing test never hangs.
void WithModal(const std::function<void()>& open, const std::function<void(QWidget*)>& check)
{
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        // Stopped before `check` runs, because a check that processes events would let the timer
        // fire again and start a second check on the same window.
        poll.stop();
        seen = true;
        check(modal);
        // A failed QVERIFY or QCOMPARE inside `check` returns from that function only, so this
        // line is still reached and can close the dialog. A check that has closed the dialog
        // itself leaves it hidden, and it is not rejected again.
        if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog->isVisible())
            dialog->reject();
    });
    // Has to start before `open`: a modal dialog run with exec() holds the caller inside `open`,
    // and the timer fires from the dialog's own event loop.
    poll.start();
    open();
    // Reached once `open` has returned. A failure here leaves only this helper, so the calling
    // test goes on with its next statement.
    QVERIFY2(seen, "no modal window came up");
}

// Gives one flat list in menu order, each menu's title followed by its own items, such as
// "Partita", "Nuova partita", "Chiudi". It reads one level of items and leaves out separators, so
// a new command changes the list that mainWindow() expects.
QStringList MenuTexts(QMenuBar* bar)
{
    QStringList texts;
    for (QAction* menu : bar->actions()) {
        texts << menu->text();
        for (QAction* item : menu->menu()->actions())
            if (!item->isSeparator())
                texts << item->text();
    }
    return texts;
}

// Every text the fit checks measured, as shown.
QStringList Measured;

// The room a control gives its text, and whether the text needs more than that.
QString Overflow(QWidget* control)
{
    QString text;
    QRect room = control->contentsRect();
    int flags = Qt::TextSingleLine;
    if (auto* label = qobject_cast<QLabel*>(control)) {
        text = label->text();
        if (label->wordWrap())
            flags = Qt::TextWordWrap;
        room.adjust(label->margin(), label->margin(), -label->margin(), -label->margin());
    } else if (auto* button = qobject_cast<QToolButton*>(control)) {
        text = button->text();
        room.adjust(2, 2, -2, -2); // the button's bevel
    } else if (auto* field = qobject_cast<QLineEdit*>(control); field && field->text().isEmpty()) {
        // The hint an empty field shows, inside its frame and the margin it keeps by its text.
        text = field->placeholderText();
        const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
        room = room.marginsRemoved(field->textMargins())
                   .adjusted(frame + 2, frame, -frame - 2, -frame);
    }
    if (text.isEmpty() || text.contains(QLatin1Char('<')))
        return {};
    Measured << text;
    const QRect needed = control->fontMetrics().boundingRect(room, flags | Qt::AlignLeft, text);
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return {};
    return QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
        .arg(control->objectName().isEmpty() ? QLatin1String(control->metaObject()->className())
                                             : control->objectName(),
             text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// Every label, button and field's hint of a window whose text does not fit.
QStringList Overflows(QWidget* window)
{
    QStringList found;
    for (QWidget* control : window->findChildren<QWidget*>())
        if (const QString overflow = Overflow(control); !overflow.isEmpty())
            found << overflow;
    for (auto* grid : window->findChildren<QTableWidget*>())
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c)
                if (QTableWidgetItem* item = grid->item(r, c); item) {
                    Measured << item->text();
                    if (grid->fontMetrics().horizontalAdvance(item->text()) + 6 >
                        grid->columnWidth(c))
                        found << QStringLiteral("cell \"%1\" is wider than its column")
                                     .arg(item->text());
                }
    return found;
}

// A text of the catalogue: its context, its English and its translated forms.
struct TCatalogueText
{
    QString Context;
    QString Source;
    QStringList Forms;
};

QList<TCatalogueText> CatalogueTexts(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<TCatalogueText> texts;
    QString context;
    bool numerus = false;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            texts.append({context, {}, {}});
            numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
        } else if (xml.name() == u"source") {
            texts.last().Source = xml.readElementText();
        } else if ((xml.name() == u"translation" && !numerus) || xml.name() == u"numerusform") {
            texts.last().Forms << xml.readElementText();
        }
    }
    return texts;
}

// A translated text as a pattern of the texts it shows, its placeholders filled with anything.
QRegularExpression Shape(const QString& form)
{
    static const QRegularExpression placeholder(QStringLiteral("%(?:\\d+|n)"));
    QStringList pieces;
    for (const QString& piece : form.split(placeholder))
        pieces << QRegularExpression::escape(piece);
    return QRegularExpression(
        QRegularExpression::anchoredPattern(pieces.join(QStringLiteral(".*"))));
}

} // namespace

class TestItalian : public QObject
{
    Q_OBJECT
private slots:
    void catalogueOfTheSystemsLanguage();
    void mainWindow();
    void cardNames_data();
    void cardNames();
    void statisticsWindow();
    void resetConfirmation();
    void aboutWindow();
    void textsFit();
    void help();
    void errorTexts();
    void recordKeepsItsName();
};

// The runner installs the catalogues as the game does, from the system's locale: this program
// runs under LANG=it_IT.UTF-8.
void TestItalian::catalogueOfTheSystemsLanguage()
{
    // Qt Test runs the slots in the order they are declared, so a wrong locale is reported here,
    // before the comparisons of Italian texts fail one after another.
    QCOMPARE(QLocale::system().language(), QLocale::Italian);
    QCOMPARE(TranslationLanguage(), QStringLiteral("it"));
}

void TestItalian::mainWindow()
{
    TGameDriver game;
    TForm1& form = game.Form();
    QCOMPARE(form.windowTitle(), QStringLiteral("Ombrisa Rivodozo"));
    QCOMPARE(MenuTexts(form.menuBar()),
             (QStringList{"Partita", "Nuova partita", "Esci", "Statistiche", "Mostra statistiche",
                          "Azzera statistiche", "?", "Guida", "Informazioni"}));
    QCOMPARE(form.Narrator->News(), QString());
    game.Deal(1);
    QCOMPARE(game.Panel(0), QStringLiteral(" Eliminate: 0"));
    QCOMPARE(game.Panel(1), QStringLiteral(" Coperte: 33"));
    QCOMPARE(game.Panel(2), QStringLiteral(" Nel mazzo: 12"));
    QCOMPARE(game.Panel(3), QStringLiteral(" Giri: 0"));
    QVERIFY2(game.Panel(4).startsWith(QStringLiteral(" Tempo: ")), qPrintable(game.Panel(4)));
    QCOMPARE(form.Narrator->News(), QStringLiteral("Nuova partita: carte distribuite"));
    QCOMPARE(form.BtnGiraMazzo->text(), QStringLiteral("Gira!"));
    QCOMPARE(form.LbVinto->text(), QStringLiteral("Hai vinto!!!"));
    QCOMPARE(StockText(1), QStringLiteral("Mazzo, 1 carta"));
    QCOMPARE(StockText(12), QStringLiteral("Mazzo, 12 carte"));
}

void TestItalian::cardNames_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("inText");
    QTest::newRow("asso") << 1 << "Asso di denari"
                          << "l'asso di denari";
    QTest::newRow("due") << 2 << "2 di denari"
                         << "il 2 di denari";
    QTest::newRow("sette") << 17 << "7 di spade"
                           << "il 7 di spade";
    QTest::newRow("fante") << 18 << "Fante di spade"
                           << "il fante di spade";
    QTest::newRow("cavallo") << 29 << "Cavallo di coppe"
                             << "il cavallo di coppe";
    QTest::newRow("re") << 40 << "Re di bastoni"
                        << "il re di bastoni";
}

// A card begins a label with a capital and no article; inside a sentence it has its article.
void TestItalian::cardNames()
{
    QFETCH(int, card);
    QFETCH(QString, name);
    QFETCH(QString, inText);
    QCOMPARE(CardAccessibleName(card), name);
    QCOMPARE(CardNameInText(card), inText);
    QCOMPARE(TNarrator::PickedUp(card), QStringLiteral("Preso ") + inText);
    QCOMPARE(TNarrator::MoveNews({.Kind = TMoveKind::CardTurned, .Card = card}),
             QStringLiteral("Scoperto ") + inText);
    QCOMPARE(
        TNarrator::MoveNews({.Kind = TMoveKind::Eliminated, .Gone = {card}, .EliminatedSoFar = 1}),
        QStringLiteral("Eliminato %1, 1 su 40").arg(inText));
}

void TestItalian::statisticsWindow()
{
    TGameDriver game;
    WithModal([&] { game.Key(Qt::Key_F3); },
              [](QWidget* modal) {
                  auto* window = qobject_cast<TFormStatistiche*>(modal);
                  QVERIFY(window);
                  QCOMPARE(window->windowTitle(), QStringLiteral("Statistiche"));
                  QCOMPARE(window->Label1->text(), QStringLiteral("Vittorie:"));
                  QCOMPARE(window->Label2->text(), QStringLiteral("Sconfitte:"));
                  QCOMPARE(window->Label3->text(), QStringLiteral("Carte eliminate:"));
                  QCOMPARE(window->StringGrid->item(0, 0)->text(), QStringLiteral("40 eliminate"));
                  QCOMPARE(window->StringGrid->item(39, 0)->text(), QStringLiteral("1 eliminata"));
                  QCOMPARE(window->StringGrid->item(39, 1)->text(), QStringLiteral("-"));
                  QCOMPARE(window->StringGrid->item(39, 1)->data(Qt::AccessibleTextRole).toString(),
                           QStringLiteral("nessuna volta"));
                  QCOMPARE(window->accessibleDescription(),
                           QStringLiteral("Vittorie: 0, sconfitte: 0"));
              });
}

// The confirmation of a reset, with Qt's own buttons in Italian from Qt's catalogue.
void TestItalian::resetConfirmation()
{
    TGameDriver game;
    Seams::RestoreDefaults(); // the real question box
    WithModal([&] { game.Key(Qt::Key_F4); },
              [](QWidget* modal) {
                  auto* box = qobject_cast<QMessageBox*>(modal);
                  QVERIFY(box);
                  QCOMPARE(box->windowTitle(), QStringLiteral("Conferma"));
                  QCOMPARE(box->text(), QStringLiteral("Vuoi azzerare le statistiche?"));
                  // The "&" that marks a button's shortcut letter is removed, so that only the
                  // wording is compared.
                  QCOMPARE(box->button(QMessageBox::Yes)->text().remove(QLatin1Char('&')),
                           QStringLiteral("Sì"));
                  QCOMPARE(box->button(QMessageBox::No)->text().remove(QLatin1Char('&')),
                           QStringLiteral("No"));
                  // Answering No closes the box, so WithModal() has nothing left to reject.
                  box->button(QMessageBox::No)->click();
              });
    // A refused reset must not be announced, so the narrator has no news.
    QCOMPARE(game.Form().Narrator->News(), QString());
}

void TestItalian::aboutWindow()
{
    TGameDriver game;
    WithModal(
        [&] { game.Form().About1->trigger(); },
        [](QWidget* modal) {
            auto* about = qobject_cast<TFormAbout*>(modal);
            QVERIFY(about);
            QCOMPARE(about->windowTitle(), QStringLiteral("Informazioni"));
            QCOMPARE(about->accessibleName(), QStringLiteral("Informazioni su Ombrisa Rivodozo"));
            QVERIFY2(about->LabelVersioneProgramma->text().startsWith(QStringLiteral("Versione ")),
                     qPrintable(about->LabelVersioneProgramma->text()));
            QVERIFY(about->Label2->text().startsWith(
                QStringLiteral("Ombrisa Rivodozo è software libero")));
            QCOMPARE(about->LabelHomePage1->text(), QStringLiteral("Home page"));
            QCOMPARE(about->LabelNomeProgramma->text(), QStringLiteral("Ombrisa Rivodozo"));
        });
}

// The windows of a fixed size, each text at its widest, fit; and their texts as the catalogue
// translates them are all among those measured, but for those no control draws.
void TestItalian::textsFit()
{
    Measured.clear();
    QStringList overflows;
    {
        TGameDriver game;
        TForm1& form = game.Form();
        game.Deal(1);
        // Every counter at its widest, a clock past ten hours.
        form.StatusBar->SetPanelText(InPackPanel, InPackText(12));
        form.StatusBar->SetPanelText(RemainsPanel, RemainsText(33));
        form.StatusBar->SetPanelText(EliminatedPanel, EliminatedText(40));
        form.StatusBar->SetPanelText(TurnsPanel, TurnsText(1000));
        form.StatusBar->SetPanelText(ClockPanel, TimeText(QStringLiteral("23:59:59")));
        form.BtnGiraMazzo->show();
        overflows << Overflows(&form);
        WithModal([&] { game.Key(Qt::Key_F3); },
                  [&](QWidget* window) {
                      auto* grid = window->findChild<QTableWidget*>();
                      QVERIFY(grid);
                      // The widest count a row may show, and one game, in the real grid.
                      grid->item(0, 1)->setText(TFormStatistiche::tr("%n times", nullptr, 99999));
                      grid->item(1, 1)->setText(TFormStatistiche::tr("%n times", nullptr, 1));
                      overflows << Overflows(window);
                  });
        WithModal([&] { form.About1->trigger(); },
                  [&](QWidget* about) { overflows << Overflows(about); });
    }
    QVERIFY2(overflows.isEmpty(), qPrintable(overflows.join(QLatin1Char('\n'))));

    // What no control of those windows draws: window titles, what only a listener hears, the
    // mail's subject.
    const QSet<QString> notDrawn = {"TFormTable|Victory",
                                    "TFormStatistiche|Statistics",
                                    "TFormStatistiche|%n time(s)",
                                    "TFormStatistiche|none",
                                    "TFormStatistiche|Games won: %1, games lost: %2",
                                    "TFormAbout|About",
                                    "TFormAbout|About %1",
                                    "TFormAbout|Email inviata da %1"};
    const QStringList windows = {"StatusBar", "TFormTable", "TFormStatistiche", "TFormAbout"};
    QStringList unmeasured;
    for (const TCatalogueText& text : CatalogueTexts(QStringLiteral(OMBRISA_CATALOGUE))) {
        if (!windows.contains(text.Context) ||
            notDrawn.contains(text.Context + QLatin1Char('|') + text.Source))
            continue;
        for (const QString& form : text.Forms)
            if (!std::any_of(Measured.begin(), Measured.end(), [&](const QString& measured) {
                    return Shape(form).match(measured).hasMatch();
                }))
                unmeasured << text.Context + QStringLiteral(": ") + form;
    }
    QVERIFY2(unmeasured.isEmpty(), qPrintable(unmeasured.join(QLatin1Char('\n'))));
}

// F1 opens the Italian help beside the English one, in a viewer that speaks Italian.
void TestItalian::help()
{
    TGameDriver game;
    Seams::HelpViewer = THelpViewer::Show;
    game.Key(Qt::Key_F1);
    THelpViewer* viewer = THelpViewer::Instance();
    QVERIFY(viewer);
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Guida di Ombrisa Rivodozo"));
    QCOMPARE(viewer->Tabs->tabText(0), QStringLiteral("Sommario"));
    QCOMPARE(viewer->Tabs->tabText(1), QStringLiteral("Indice"));
    QVERIFY(viewer->Browser->toPlainText().contains(QStringLiteral("solitario a piramide")));
    viewer->Tabs->setCurrentIndex(1);
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    const QStringList overflows = Overflows(viewer);
    QVERIFY2(overflows.isEmpty(), qPrintable(overflows.join(QStringLiteral("; "))));
    viewer->close();
    QTRY_VERIFY(!THelpViewer::Instance());
}

// The system's reasons end a sentence that says what failed and names the record.
void TestItalian::errorTexts()
{
    const QMap<QString, QString> italian = {
        {QStringLiteral("Disk full"), QStringLiteral("disco pieno")},
        {QStringLiteral("File access denied"), QStringLiteral("accesso al file negato")},
        {QStringLiteral("I/O error "), QStringLiteral("errore di I/O ")}};
    for (const TSystemError& error : SystemErrors()) {
        QString expected = error.Text;
        for (auto it = italian.begin(); it != italian.end(); ++it)
            expected.replace(it.key(), it.value());
        QCOMPARE(IoErrorText(error.Code), expected);
    }
    QStringList shown;
    Seams::ErrorBox = [&shown](const QString& text) { shown << text; };
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A record cut short at start, then a save into a folder that is gone.
    QFile record(StatsPath(folder.path()));
    QVERIFY(record.open(QIODevice::WriteOnly));
    QCOMPARE(record.write(QByteArray(100, '\0')), 100);
    record.close();
    LoadStats(folder.path());
    const QString gone = folder.path() + QStringLiteral("/gone");
    const TSaveResult saved = SaveStats(gone);
    Seams::RestoreDefaults();
    QCOMPARE(shown, QStringList{QStringLiteral("Impossibile leggere le statistiche dal file "
                                               "statistiche.dat: file incompleto.")});
    QVERIFY2(saved.Error.startsWith(
                 QStringLiteral("Impossibile salvare le statistiche nel file statistiche.dat: ")),
             qPrintable(saved.Error));
}

void TestItalian::recordKeepsItsName()
{
    // Only the file name matters here. If it were translated, the game would look for a different
    // record after a change of language.
    QCOMPARE(QFileInfo(StatsPath(QStringLiteral("/x"))).fileName(),
             QStringLiteral("statistiche.dat"));
}

ADD_TEST_CLASS(TestItalian);

#include "test_italian.moc"
