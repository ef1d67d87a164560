// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the whole deck on the green table at 1x and 2x into PNG files, so that anyone
// can look at the cards: contactsheet [folder]
#include "TFormTable.h"

#include <QApplication>
#include <QDir>
#include <QPainter>

namespace {

QImage Sheet(TFormTable& table, qreal ratio)
{
    table.ImageList.SetDevicePixelRatio(ratio);
    const int columns = 10, gap = 8;
    const QSize cell(57 + gap, 103 + gap);
    QImage sheet(QSize(columns * cell.width() + gap, 5 * cell.height() + gap) * ratio,
                 QImage::Format_RGB32);
    sheet.setDevicePixelRatio(ratio);
    sheet.fill(QColor(0, 128, 0));
    QPainter painter(&sheet);
    for (int i = 0; i < 41; ++i)
        painter.drawPixmap(gap + i % columns * cell.width(), gap + i / columns * cell.height(),
                           table.ImageList.Picture(i));
    return sheet;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    TFormTable table;
    for (int ratio : {1, 2}) {
        const QString file = folder.filePath(QStringLiteral("deck-%1x.png").arg(ratio));
        if (!Sheet(table, ratio).save(file))
            return 1;
        qInfo("%s", qPrintable(file));
    }
    return 0;
}
