// qor_make_icons ICON.svg HICOLOR_FOLDER SIZE...: draws the application's
// icon at each size into HICOLOR_FOLDER/<size>x<size>/apps/<name>.png, the
// layout of the desktop's icon theme. Fails, writing nothing more, when the
// picture cannot be read or a file cannot be written.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: qor_make_icons ICON.svg HICOLOR_FOLDER SIZE...\n");
        return 2;
    }
    const QString svg = QString::fromLocal8Bit(argv[1]);
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "qor_make_icons: %s is not a picture\n", argv[1]);
        return 1;
    }
    const QString name = QFileInfo(svg).completeBaseName();
    const QDir root(QString::fromLocal8Bit(argv[2]));
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 8 || size > 1024) {
            std::fprintf(stderr, "qor_make_icons: %s is not a size\n", argv[i]);
            return 1;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter, QRectF(0, 0, size, size));
        }
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        if (!root.mkpath(folder) || !image.save(root.filePath(folder + "/" + name + ".png"), "PNG")) {
            std::fprintf(stderr, "qor_make_icons: could not write the %dx%d icon\n", size, size);
            return 1;
        }
    }
    return 0;
}
