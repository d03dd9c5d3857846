// appicons <AppIcon.ico> <folder> <name>
// Writes the program icon into an icon theme folder as <folder>/<N>x<N>/apps/<name>.png: the
// 32 x 32 picture is the program's own AppIcon, the larger ones are the same drawing rendered
// at their size, so that no size is blown up from a smaller one.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

namespace artgen {
QImage appIconAt(int side); // tools/artgen/shared_art.cpp
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 4) {
        err << "usage: appicons <AppIcon.ico> <folder> <name>\n";
        return 2;
    }
    const QDir folder(args.at(2));
    const QString name = args.at(3);

    const QImage original(args.at(1));
    if (original.size() != QSize(32, 32)) {
        err << args.at(1) << ": not a 32 x 32 icon\n";
        return 1;
    }
    auto write = [&](const QImage &image) {
        const int side = image.width();
        const QString dir = QStringLiteral("%1x%1/apps").arg(side);
        const QString file = folder.filePath(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
        if (!folder.mkpath(dir) || !image.convertToFormat(QImage::Format_ARGB32).save(file, "PNG")) {
            err << file << ": cannot write\n";
            return false;
        }
        return true;
    };
    bool ok = write(original);
    for (int side : {48, 64, 128, 256})
        ok = write(artgen::appIconAt(side)) && ok;
    return ok ? 0 : 1;
}
