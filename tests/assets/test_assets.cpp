// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The deck's pictures as the table shows them: their size at every pixel density, nothing
// drawn outside the card's outline, and no two alike.
#include "TFormTable.h"
#include "TestRunner.h"

#include <QPainter>
#include <QPainterPath>
#include <QTest>
#include <set>

// Reads back the pixels of the 41 pictures a table form's image list hands out. One test runs once
// per device pixel ratio: it checks the logical size, the fully transparent border, and that
// nothing shows outside a rounded outline once the picture is painted on green. The other test
// compares the raw pixels of the pictures with each other, without setting a ratio.
class TestAssets : public QObject
{
    Q_OBJECT
private slots:
    void pictures_data();
    void pictures();
    void picturesDiffer();
};

namespace {

// The card's outline, grown by a pixel for the antialiased edge.
QPainterPath OutlineWithEdge()
{
    QPainterPath outline;
    // Spans 0.55 to 56.45 across and 0.55 to 102.45 down, in logical units, so at 1x the centres
    // of the border pixels (0.5 and 56.5 across) fall outside.
    outline.addRoundedRect(QRectF(0.55, 0.55, 55.9, 101.9), 5, 5);
    return outline;
}

QImage OverGreen(const QPixmap& picture)
{
    QImage table(picture.size(), QImage::Format_RGB32);
    // Without the picture's own ratio here, a 2x picture would be scaled down to half its pixels,
    // and the pixel positions would no longer match.
    table.setDevicePixelRatio(picture.devicePixelRatio());
    table.fill(QColor(0, 128, 0));
    QPainter painter(&table);
    painter.drawPixmap(0, 0, picture);
    return table;
}

} // namespace

void TestAssets::pictures_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("2x") << 2.0;
    QTest::newRow("3x") << 3.0;
}

void TestAssets::pictures()
{
    QFETCH(qreal, ratio);
    TFormTable table;
    table.ImageList.SetDevicePixelRatio(ratio);
    const QPainterPath outline = OutlineWithEdge();
    for (int i = 0; i < 41; ++i) {
        const QPixmap picture = table.ImageList.Picture(i);
        QCOMPARE(picture.deviceIndependentSize(), QSizeF(57, 103));
        const QImage image = picture.toImage();
        const int w = image.width(), h = image.height();
        QCOMPARE(qAlpha(image.pixel(0, h - 1)), 0); // the bottom-left pixel
        for (int x = 0; x < w; ++x)
            QVERIFY2(qAlpha(image.pixel(x, 0)) == 0 && qAlpha(image.pixel(x, h - 1)) == 0,
                     qPrintable(QStringLiteral("picture %1, column %2").arg(i).arg(x)));
        for (int y = 0; y < h; ++y)
            QVERIFY2(qAlpha(image.pixel(0, y)) == 0 && qAlpha(image.pixel(w - 1, y)) == 0,
                     qPrintable(QStringLiteral("picture %1, row %2").arg(i).arg(y)));
        // On the green table, everything outside the outline is table green.
        const QImage shown = OverGreen(picture);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Pixel centre in logical units: at 2x, column 0 gives 0.25, outside the outline,
                // and column 1 gives 0.75, inside it.
                const QPointF centre((x + 0.5) / ratio, (y + 0.5) / ratio);
                if (!outline.contains(centre))
                    QVERIFY2(
                        shown.pixelColor(x, y) == QColor(0, 128, 0),
                        qPrintable(QStringLiteral("picture %1 at %2,%3").arg(i).arg(x).arg(y)));
            }
    }
}

void TestAssets::picturesDiffer()
{
    TFormTable table;
    std::set<QByteArray> seen;
    for (int i = 0; i < 41; ++i) {
        const QImage image = table.ImageList.Picture(i).toImage();
        const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()),
                               image.sizeInBytes());
        // The second of two equal pictures fails to insert, so the message names the later one.
        QVERIFY2(seen.insert(bytes).second, qPrintable(QStringLiteral("picture %1").arg(i)));
    }
}

ADD_TEST_CLASS(TestAssets);
#include "test_assets.moc"
