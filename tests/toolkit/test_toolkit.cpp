// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit's stand-ins as the game relies on them: the event order of a picture
// control, releasing one from inside its own handler, the clock's time text, and a shadowed
// caption over a changing picture.
#include "DateTime.h"
#include "Random.h"
#include "TImage.h"
#include "TShadowLabel.h"
#include "TStatusBar.h"
#include "TestRunner.h"

#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

class TestToolkit : public QObject
{
    Q_OBJECT
private slots:
    void imageEventOrder_data();
    void imageEventOrder();
    void releaseFromOwnHandler();
    void elapsedText_data();
    void elapsedText();
    void longTimeFormatDropsZone();
    void elapsedTextInEveryLocale();
    void randomDrawsStayInRange();
    void statusBarPanels_data();
    void statusBarPanels();
    void shadowCaptionOverPicture();
};

namespace {

// A window holding one picture control that logs its events.
struct TImageWindow
{
    QWidget window;
    TImage* image = new TImage(&window);
    QStringList log;

    TImageWindow()
    {
        window.resize(200, 200);
        image->setGeometry(50, 50, 57, 103);
        image->OnClick = [this](TImage*) { log << "click"; };
        image->OnDblClick = [this](TImage*) { log << "dblclick"; };
        image->OnMouseDown = [this](TImage*, Qt::MouseButton b, QPoint) {
            log << (b == Qt::LeftButton ? "down" : "down-other");
        };
        image->OnMouseUp = [this](TImage*, Qt::MouseButton, QPoint) { log << "up"; };
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("window not exposed");
    }
    QWindow* Handle() { return window.windowHandle(); }
};

} // namespace

void TestToolkit::imageEventOrder_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("click") << "click" << QStringList{"down", "click", "up"};
    QTest::newRow("double-click") << "dclick"
                                  << QStringList{"down", "click", "up", "dblclick", "down", "up"};
    QTest::newRow("right button: no click") << "right" << QStringList{"down-other", "up"};
    QTest::newRow("released outside: no click") << "outside" << QStringList{"down", "up"};
}

void TestToolkit::imageEventOrder()
{
    QFETCH(QString, gesture);
    QFETCH(QStringList, expected);
    TImageWindow w;
    const QPoint inside(70, 70), outside(150, 180);
    if (gesture == "click")
        QTest::mouseClick(w.Handle(), Qt::LeftButton, {}, inside);
    else if (gesture == "dclick")
        QTest::mouseDClick(w.Handle(), Qt::LeftButton, {}, inside);
    else if (gesture == "right")
        QTest::mouseClick(w.Handle(), Qt::RightButton, {}, inside);
    else {
        QTest::mousePress(w.Handle(), Qt::LeftButton, {}, inside);
        QTest::mouseMove(w.Handle(), outside);
        QTest::mouseRelease(w.Handle(), Qt::LeftButton, {}, outside);
    }
    QCOMPARE(w.log, expected);
}

// A control released by its own click handler gets no release event, and the window's
// next press goes to whatever lies beneath.
void TestToolkit::releaseFromOwnHandler()
{
    TImageWindow w;
    w.image->setObjectName("card");
    w.image->OnClick = [&](TImage* sender) {
        w.log << "click";
        sender->Release();
    };
    QPointer<TImage> image = w.image;
    QTest::mouseClick(w.Handle(), Qt::LeftButton, {}, QPoint(70, 70));
    QCOMPARE(w.log, QStringList({"down", "click"}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!image);
    QTest::mouseClick(w.Handle(), Qt::LeftButton, {}, QPoint(70, 70));
    QCOMPARE(w.log.size(), 2);
}

void TestToolkit::elapsedText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("days");
    QTest::addColumn<QString>("expected");
    const double s = 1.0 / 86400;
    QTest::newRow("C, start") << "C" << 0.0 << "00:00:00";
    QTest::newRow("C, 5 s") << "C" << 5 * s << "00:00:05";
    QTest::newRow("C, 25 h 3 min: days dropped") << "C" << (25 * 3600 + 180) * s << "01:03:00";
    QTest::newRow("C, negative shows its magnitude") << "C" << -75 * s << "00:01:15";
    QTest::newRow("C, part seconds dropped") << "C" << 5.9 * s << "00:00:05";
    QTest::newRow("German") << "de_DE" << 3725 * s << "01:02:05";
    QTest::newRow("US, first hour is 12 AM") << "en_US" << 5 * s << "12:00:05\u202fAM";
    QTest::newRow("US, afternoon") << "en_US" << (13 * 3600 + 7) * s << "1:00:07\u202fPM";
    // Zones in brackets or after a comma, o'clock words, and day-period letters Qt does not
    // know ("B") leave nothing behind; the locale's separator and marker stay where they were.
    QTest::newRow("Catalan, zone in brackets") << "ca_ES" << 5 * s << "0:00:05";
    QTest::newRow("Belarusian, zone after a comma") << "be_BY" << 5 * s << "00:00:05";
    QTest::newRow("Taiwanese, day period as the marker")
        << "zh_TW" << 5 * s << "\u4e0a\u534812:00:05";
    QTest::newRow("Low German, o'clock word and two separators")
        << "nds_DE" << 3725 * s << "1.02:05";
    QTest::newRow("Finnish, dots") << "fi_FI" << 5 * s << "0.00.05";
    QTest::newRow("Korean, marker first, unit words")
        << "ko_KR" << (13 * 3600 + 7) * s << "\uc624\ud6c4 1:00:07";
    QTest::newRow("Japanese, unit words") << "ja_JP" << 3725 * s << "1:02:05";
}

void TestToolkit::elapsedText()
{
    QFETCH(QString, locale);
    QFETCH(double, days);
    QFETCH(QString, expected);
    QString text = ElapsedText(days, QLocale(locale));
    text.replace(QChar(' '), QChar(0x202f)); // CLDR versions differ in the blank before AM
    expected.replace(QChar(' '), QChar(0x202f));
    QCOMPARE(text, expected);
}

void TestToolkit::longTimeFormatDropsZone()
{
    for (const char* name : {"C", "en_US", "de_DE", "fr_FR", "ja_JP", "ar_EG"}) {
        const QString format = LongTimeFormat(QLocale(QString::fromLatin1(name)));
        QVERIFY2(!format.contains('t'), qPrintable(format));
        QVERIFY2(format.contains("ss"), qPrintable(format));
    }
}

namespace {

// The numbers of a time text, each digit read in whatever script the locale writes it.
QList<QString> NumbersIn(const QString& text)
{
    QList<QString> numbers;
    bool inNumber = false;
    for (char32_t c : text.toUcs4()) {
        if (QChar::isDigit(c) && !inNumber)
            numbers.append(QString());
        if (QChar::isDigit(c))
            numbers.last() += QChar(u'0' + QChar::digitValue(c));
        inNumber = QChar::isDigit(c);
    }
    return numbers;
}

} // namespace

// Every locale Qt knows: the clock shows its hours, minutes and seconds, the locale's
// morning or afternoon marker, and nothing else but ':' or '.' between the numbers and
// blanks. No zone, no bracket or comma left from one, no o'clock word, no stray letter.
void TestToolkit::elapsedTextInEveryLocale()
{
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    QVERIFY(locales.size() > 300);
    const QList<QTime> times{QTime(0, 0, 5), QTime(13, 0, 7), QTime(10, 59, 58)};
    for (const QLocale& locale : locales) {
        for (const QTime& time : times) {
            const QString text = ElapsedText(time.msecsSinceStartOfDay() / 86'400'000.0, locale);
            const QString where = locale.name() + QStringLiteral(": \"") + text + u'"';
            QString rest = text;
            bool morning = false, afternoon = false;
            for (const QString& marker : {locale.pmText(), locale.amText()}) {
                for (const QString& written : {marker, marker.toUpper(), marker.toLower()}) {
                    if (written.isEmpty() || !rest.contains(written))
                        continue;
                    (marker == locale.pmText() ? afternoon : morning) = true;
                    rest.remove(written);
                }
            }
            const QList<QString> numbers = NumbersIn(rest);
            for (char32_t c : rest.toUcs4())
                QVERIFY2(QChar::isDigit(c) || QChar::isSpace(c) || c == U':' || c == U'.',
                         qPrintable(where));
            QVERIFY2(numbers.size() == 3, qPrintable(where));
            QVERIFY2(numbers[1].size() == 2 && numbers[2].size() == 2, qPrintable(where));
            QVERIFY2(!(morning && afternoon), qPrintable(where));
            int hour = time.hour();
            if (morning || afternoon) {
                QCOMPARE(afternoon, hour >= 12);
                hour = (hour + 11) % 12 + 1;
            }
            QVERIFY2(numbers[0].toInt() == hour, qPrintable(where));
            QVERIFY2(numbers[1].toInt() == time.minute(), qPrintable(where));
            QVERIFY2(numbers[2].toInt() == time.second(), qPrintable(where));
        }
    }
}

void TestToolkit::randomDrawsStayInRange()
{
    RandSeed(7);
    QList<int> counts(5);
    for (int i = 0; i < 5000; ++i) {
        const int draw = RandomBelow(5);
        QVERIFY(draw >= 0 && draw < 5);
        ++counts[draw];
    }
    for (int count : counts)
        QVERIFY(count > 800); // every value comes up
    QCOMPARE(RandomBelow(0), 0);
}

void TestToolkit::statusBarPanels_data()
{
    QTest::addColumn<QSize>("bar");
    QTest::newRow("the game's bar") << QSize(515, 19);
    QTest::newRow("a wider, taller bar") << QSize(700, 24);
}

// The panels lie side by side from the bar's left end at their own width and the bar's
// height; the last runs on to the bar's right end, also when the bar grows.
void TestToolkit::statusBarPanels()
{
    QFETCH(QSize, bar);
    QWidget window;
    auto* statusBar = new TStatusBar(3, 90, &window);
    statusBar->setGeometry(QRect(QPoint(0, 0), QSize(400, 19)));
    window.resize(bar);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    statusBar->resize(bar);
    QCoreApplication::processEvents();
    for (int i = 0; i < 3; ++i) {
        const int width = i < 2 ? 90 : bar.width() - 180;
        QCOMPARE(statusBar->Panel(i)->geometry(), QRect(i * 90, 0, width, bar.height()));
    }
}

// Stripes of every shade under the caption, so that any difference in how its soft edges
// and its shadow are laid over what lies beneath shows in the pixels.
class TStripes : public QWidget
{
public:
    using QWidget::QWidget;
    int Shift = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (int x = 0; x < width(); x += 3)
            painter.fillRect(x, 0, 3, height(),
                             QColor::fromHsv((x * 7 + Shift) % 360, 200, 90 + x % 160));
    }
};

// The caption looks as if its shadow and letters were painted straight onto whatever lies
// beneath it, and still does after its text changes (to one wider than the label, to letters
// that reach above the line) or its font, and where only the strip above its line of
// letters is repainted.
void TestToolkit::shadowCaptionOverPicture()
{
    TStripes window;
    window.resize(420, 140);
    const QColor shadow(0, 64, 0), letters(255, 140, 0);
    auto* caption = new TShadowLabel(QStringLiteral("You win !!!"), shadow, 2, &window);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(48);
    caption->setFont(font);
    QPalette orange = caption->palette();
    orange.setColor(QPalette::WindowText, letters);
    caption->setPalette(orange);
    caption->setGeometry(10, 5, 400, 130);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const auto drawnStraight = [&] {
        caption->hide();
        QImage expected = window.grab().toImage();
        caption->show();
        QPainter painter(&expected);
        painter.setClipRect(caption->geometry()); // a label paints inside itself
        painter.translate(caption->pos());
        painter.setFont(caption->font());
        painter.setPen(shadow);
        painter.drawText(caption->rect().translated(2, 2), Qt::AlignCenter, caption->text());
        painter.setPen(letters);
        painter.drawText(caption->rect(), Qt::AlignCenter, caption->text());
        return expected;
    };
    const QStringList texts{QStringLiteral("You win !!!"), QStringLiteral("Hai vinto!!! Wp"),
                            QStringLiteral("A caption wider than its label"),
                            QStringLiteral("\u01FA\u1ED6 \u00C2\u00CA gjpq")};
    for (int pixels : {48, 60}) {
        font.setPixelSize(pixels);
        caption->setFont(font);
        for (const QString& text : texts) {
            caption->setText(text);
            for (int shift : {0, 100, 200}) {
                window.Shift = shift;
                QImage shown = window.grab().toImage();
                QCOMPARE(shown, drawnStraight());
                // What lies beneath changes above the line alone, where accents may reach.
                const int line = (caption->height() - caption->fontMetrics().height()) / 2 - 2;
                const QRect strip(caption->pos(), QSize(caption->width(), line));
                window.Shift = shift + 50;
                QPainter painter(&shown);
                window.render(&painter, strip.topLeft(), QRegion(strip));
                painter.end();
                const qreal ratio = shown.devicePixelRatio();
                const QRect device(strip.topLeft() * ratio, strip.size() * ratio);
                QCOMPARE(shown.copy(device), drawnStraight().copy(device));
            }
        }
    }
}

ADD_TEST_CLASS(TestToolkit);
#include "test_toolkit.moc"
