// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// rendericon: draws an SVG picture into a square PNG of the given size, with a transparent
// background; the build uses it for the icon theme's fixed-size icons. Given sizes separated
// by commas and an output ending in .ico, it writes a Windows icon holding one PNG picture of
// each size.
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdio>

namespace {

QImage Render(QSvgRenderer& renderer, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    return image;
}

void PutLittleEndian(QByteArray& bytes, quint32 value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes += char(value >> (8 * i) & 0xFF);
}

// The icon file: its header, one directory entry per picture, then the pictures as PNG files.
// A size of 256 is written as 0 in the directory, as the format has it.
bool WriteIcon(QSvgRenderer& renderer, const QList<int>& sizes, const QString& path)
{
    QList<QByteArray> pictures;
    for (const int size : sizes) {
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        if (!Render(renderer, size).save(&png, "PNG"))
            return false;
        pictures += png.data();
    }
    QByteArray icon;
    PutLittleEndian(icon, 0, 2);
    PutLittleEndian(icon, 1, 2);
    PutLittleEndian(icon, quint32(sizes.size()), 2);
    quint32 offset = 6 + 16 * quint32(sizes.size());
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        const quint32 side = sizes[i] >= 256 ? 0 : quint32(sizes[i]);
        PutLittleEndian(icon, side, 1);
        PutLittleEndian(icon, side, 1);
        PutLittleEndian(icon, 0, 2); // no palette, reserved
        PutLittleEndian(icon, 1, 2); // planes
        PutLittleEndian(icon, 32, 2);
        PutLittleEndian(icon, quint32(pictures[i].size()), 4);
        PutLittleEndian(icon, offset, 4);
        offset += quint32(pictures[i].size());
    }
    for (const QByteArray& picture : pictures)
        icon += picture;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(icon) == icon.size() && file.flush();
}

} // namespace

int main(int argc, char* argv[])
{
    // No display is needed to draw into an image, and a build machine may have none.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QList<int> sizes;
    if (arguments.size() == 4) {
        for (const QString& size : arguments[2].split(u','))
            sizes += size.toInt();
    }
    if (sizes.isEmpty() ||
        std::any_of(sizes.begin(), sizes.end(), [](int size) { return size <= 0 || size > 256; })) {
        std::fprintf(stderr, "usage: rendericon SOURCE.svg SIZE[,SIZE...] OUTPUT.png|OUTPUT.ico\n");
        return 2;
    }
    QSvgRenderer renderer(arguments[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "rendericon: cannot read %s\n", qPrintable(arguments[1]));
        return 1;
    }
    const bool icon = arguments[3].endsWith(QLatin1String(".ico"));
    if (icon ? !WriteIcon(renderer, sizes, arguments[3])
             : !Render(renderer, sizes.first()).save(arguments[3], "PNG")) {
        std::fprintf(stderr, "rendericon: cannot write %s\n", qPrintable(arguments[3]));
        return 1;
    }
    return 0;
}
