// artgen <assets-folder> [substring]
// Draws every asset (or those whose path contains the substring) and writes it below the folder.
#include "artgen.h"
#include "writers.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // A batch tool: it never opens a window, so it needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        QTextStream(stderr) << "usage: artgen <assets-folder> [path-substring]\n";
        return 2;
    }
    const QDir out(args.at(1));
    const QString filter = args.size() > 2 ? args.at(2) : QString();

    std::vector<artgen::Asset> all;
    for (auto family : {artgen::sharedAssets, artgen::sceneAssets, artgen::pictogramAssets, artgen::logoAssets}) {
        auto part = family();
        all.insert(all.end(), part.begin(), part.end());
    }

    int failures = 0;
    for (const auto &asset : all) {
        if (!filter.isEmpty() && !asset.path.contains(filter))
            continue;
        const QImage image = asset.draw();
        const QString target = out.filePath(asset.path);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QString error;
        if (image.size() != QSize(asset.width, asset.height))
            error = QStringLiteral("drawn %1 x %2").arg(image.width()).arg(image.height());
        else
            error = artgen::writeAsset(asset, image, target);
        if (!error.isEmpty()) {
            QTextStream(stderr) << asset.path << ": " << error << '\n';
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
