// artgen [--fonts <folder>] <assets-folder> [substring]
// Draws every asset and its @2x twin (or those whose path contains the substring) and writes them
// below the folder. The lettering comes from the font files in tools/artgen/fonts (or the folder
// given).
#include "artgen.h"
#include "fonts.h"
#include "writers.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <cstring>

int main(int argc, char *argv[])
{
    // Fontconfig and Qt read the environment once, as the application starts: pin it first.
    QString fontFolder = QStringLiteral(ARTGEN_FONT_FOLDER);
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--fonts") == 0)
            fontFolder = QString::fromLocal8Bit(argv[i + 1]);
    artgen::fonts::pinEnvironment(fontFolder);
    QGuiApplication app(argc, argv);

    QStringList args = app.arguments();
    if (const qsizetype at = args.indexOf(QStringLiteral("--fonts")); at > 0 && at + 1 < args.size())
        args.remove(at, 2);
    if (args.size() < 2) {
        QTextStream(stderr) << "usage: artgen [--fonts <folder>] <assets-folder> [path-substring]\n";
        return 2;
    }
    if (const QStringList errors = artgen::fonts::loadFaces(fontFolder); !errors.isEmpty()) {
        QTextStream(stderr) << "artgen: cannot draw with the fonts of " << QDir::toNativeSeparators(fontFolder)
                            << ":\n  " << errors.join(QStringLiteral("\n  ")) << '\n';
        return 1;
    }
    const QDir out(args.at(1));
    const QString filter = args.size() > 2 ? args.at(2) : QString();

    std::vector<artgen::Asset> all;
    for (auto family : {artgen::sharedAssets, artgen::sceneAssets, artgen::pictogramAssets, artgen::logoAssets}) {
        auto part = family();
        all.insert(all.end(), part.begin(), part.end());
    }

    int failures = 0;
    const auto draw = [&](const artgen::Asset &asset, int scale) {
        if (!filter.isEmpty() && !asset.path.contains(filter))
            return;
        const artgen::DrawScale drawScale(scale);
        const QImage image = asset.draw();
        const QString target = out.filePath(asset.path);
        QString error;
        if (const QStringList faces = artgen::fonts::takeProblems(); !faces.isEmpty())
            error = faces.join(QStringLiteral("; ")); // never written in a stand-in face
        else if (image.size() != QSize(asset.width, asset.height))
            error = QStringLiteral("drawn %1 x %2").arg(image.width()).arg(image.height());
        else {
            QDir().mkpath(QFileInfo(target).absolutePath());
            error = artgen::writeAsset(asset, image, target);
        }
        if (!error.isEmpty()) {
            QTextStream(stderr) << asset.path << ": " << error << '\n';
            ++failures;
        }
    };
    // Every picture, then its @2x twin for denser screens.
    for (const auto &asset : all) {
        draw(asset, 1);
        draw(artgen::twinOf(asset), 2);
    }
    return failures == 0 ? 0 : 1;
}
