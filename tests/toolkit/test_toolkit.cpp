// The toolkit's stand-ins as the game relies on them: the event order of a picture
// control, releasing one from inside its own handler, and the clock's time text.
#include "DateTime.h"
#include "Random.h"
#include "TImage.h"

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
    void randomDrawsStayInRange();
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

QTEST_MAIN(TestToolkit)
#include "test_toolkit.moc"
