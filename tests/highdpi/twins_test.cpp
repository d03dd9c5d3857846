// Every picture of the guide has its @2x twin beside it: the same picture at exactly twice the
// width and height, in the same format as the 1x file, whose drawing lies where the 1x one does
// (on the menu, the buttons under the doubled click areas).
#include "assets.h"
#include "forms.h"
#include "picturefiles.h"
#include "picturescale.h"

#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace vostrel::test {
namespace {

const QString kRoot = QStringLiteral(":/assets/");

QByteArray bytesOf(const QString &asset)
{
    QFile file(kRoot + asset);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The embedded pictures, by name relative to the assets folder: the 1x files and the twins.
struct Pictures {
    QStringList files;
    QStringList twins;
};

Pictures embeddedPictures()
{
    Pictures found;
    QDirIterator it(kRoot, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next().mid(kRoot.size());
        if (path.startsWith(QLatin1String("test")))
            continue; // a test program's own fixtures
        if (!QRegularExpression(QStringLiteral("\\.(jpg|gif|ico|cur)$")).match(path).hasMatch())
            continue;
        (path.contains(QLatin1String("@2x.")) ? found.twins : found.files).append(path);
    }
    found.files.sort();
    found.twins.sort();
    return found;
}

QString twinOf(const QString &asset)
{
    return QString::fromStdString(twinName(asset.toStdString()));
}

// What is wrong with a twin's format, measured against its 1x file; empty when nothing is.
QString formatProblem(const QString &asset)
{
    const QByteArray one = bytesOf(asset);
    const QByteArray two = bytesOf(twinOf(asset));
    if (two.isEmpty())
        return QStringLiteral("missing");
    if (asset.endsWith(QLatin1String(".jpg")))
        return problemWithJpeg(two);
    if (asset.endsWith(QLatin1String(".gif")))
        return problemWithGif(two, one.startsWith("GIF89a"));
    const bool cursor = asset.endsWith(QLatin1String(".cur"));
    const int colours = quint8(one[8]) == 0 ? 256 : quint8(one[8]);
    if (QString problem = problemWithIcon(two, cursor ? 2 : 1, colours); !problem.isEmpty())
        return problem;
    if (quint8(two[6]) != 64 || quint8(two[7]) != 64)
        return QStringLiteral("its image is %1 x %2, not 64 x 64").arg(quint8(two[6])).arg(quint8(two[7]));
    return {};
}

TEST(Twins, EachPictureHasATwinOfTwiceItsSizeInTheSameFormat)
{
    const Pictures pictures = embeddedPictures();
    // 4 shared, the splash and the menu, 30 + 9 + 40 page pictures.
    EXPECT_EQ(pictures.files.size(), 85);
    QStringList expectedTwins;
    for (const QString &asset : pictures.files) {
        SCOPED_TRACE(asset.toStdString());
        expectedTwins.append(twinOf(asset));
        EXPECT_EQ(formatProblem(asset), QString());
        const QSize one = QImageReader(kRoot + asset).size();
        const QSize two = QImageReader(kRoot + twinOf(asset)).size();
        EXPECT_EQ(two, one * 2);
    }
    expectedTwins.sort();
    EXPECT_EQ(pictures.twins, expectedTwins) << "every twin belongs to a picture";

    // The cursor's hot spot moves with the drawing.
    EXPECT_EQ(loadCursorImage("shared/HandCursor@2x.cur").hotSpot,
              loadCursorImage("shared/HandCursor.cur").hotSpot * 2);
}

// The mean difference of two same-sized images, in colour levels per channel.
double meanDifference(const QImage &a, const QImage &b)
{
    double total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return total / (3.0 * a.width() * a.height());
}

// Shrunk to the 1x size, a twin is its 1x picture again, up to the detail only it can hold and the
// files' compression; the same drawing moved by two 1x pixels differs clearly more (on this
// machine at least twice as much for every picture, most of them far more).
TEST(Twins, EachTwinIsItsPictureDrawnAtTwiceTheDetail)
{
    for (const QString &asset : embeddedPictures().files) {
        if (asset.endsWith(QLatin1String(".cur")) || asset.endsWith(QLatin1String(".ico")))
            continue; // drawn as pixel art at 1x; their twins are checked on the screen
        SCOPED_TRACE(asset.toStdString());
        // Compared at half the 1x size, where the compression's and the sharpening's grain are gone.
        const QImage file = loadPicture(asset.toStdString());
        const QSize half = file.size() / 2;
        const QImage one = file.scaled(half, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage two
            = loadPicture(twinOf(asset).toStdString()).scaled(half, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double same = meanDifference(one, two);
        const double moved = meanDifference(one.copy(1, 0, half.width() - 1, half.height()),
                                            two.copy(0, 0, half.width() - 1, half.height()));
        EXPECT_LT(same, 10.0);
        EXPECT_LT(1.6 * same, moved);
    }
}

// The energy of the steps between neighbouring pixels against that of steps two pixels apart, in
// grey levels, across and down: near 0.5 where edges are sharp, less where they are smeared over
// more pixels, as in a picture enlarged smoothly.
double sharpness(const QImage &image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    double near = 0, far = 0;
    for (int y = 2; y < grey.height(); ++y) {
        const uchar *row = grey.constScanLine(y), *up1 = grey.constScanLine(y - 1), *up2 = grey.constScanLine(y - 2);
        for (int x = 2; x < grey.width(); ++x) {
            near += std::pow(row[x] - row[x - 1], 2) + std::pow(row[x] - up1[x], 2);
            far += std::pow(row[x] - row[x - 2], 2) + std::pow(row[x] - up2[x], 2);
        }
    }
    return far > 0 ? near / far : 0;
}

// How much neighbouring pixels differ inside the 2 x 2 blocks of a picture against across their
// edges: near 0 for a picture enlarged pixel by pixel, near 1 for one drawn at its size.
double withinBlocks(const QImage &image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    double within = 0, across = 0;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *row = grey.constScanLine(y);
        for (int x = 1; x < grey.width(); ++x)
            (x % 2 ? within : across) += std::abs(row[x] - row[x - 1]);
    }
    return across > 0 ? within / across : 0;
}

// A twin is drawn at its own size, not the 1x picture enlarged: its edges are sharper than the 1x
// picture's smooth enlargement (on this machine 1.35 times at least, where the 1x pictures
// enlarged by ImageMagick come to 1.20 at most), and it has no 2 x 2 blocks (an enlarged GIF has
// none of its change inside them; an enlarged JPEG keeps under 0.3 of it, a twin 0.8 or more).
TEST(Twins, EachTwinHoldsDetailNoEnlargementOfItsPictureHas)
{
    for (const QString &asset : embeddedPictures().files) {
        if (asset.endsWith(QLatin1String(".cur")) || asset.endsWith(QLatin1String(".ico")))
            continue; // pixel art at 1x; their twins are checked on the screen
        SCOPED_TRACE(asset.toStdString());
        const QImage one = loadPicture(asset.toStdString());
        const QImage two = loadPicture(twinOf(asset).toStdString());
        const QImage enlarged = one.scaled(one.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_GE(sharpness(two), 1.25 * sharpness(enlarged));
        EXPECT_GE(withinBlocks(two), asset.endsWith(QLatin1String(".gif")) ? 0.1 : 0.5);
    }
}

// The menu's buttons in the twin lie under the doubled click areas: along each area's middle row,
// the button's dark outline is at the area's doubled edges, within two twin pixels.
TEST(Twins, TheMenuButtonsLieUnderTheDoubledClickAreas)
{
    const QImage art = loadPicture(twinName(forms::Vostrel.backPicture)).convertToFormat(QImage::Format_RGB32);
    // The outline: dark, with blue the strongest channel.
    const auto outline = [&](int x, int y) {
        const QRgb c = art.pixel(x, y);
        return qBlue(c) < 110 && qBlue(c) > qRed(c) + 20 && qGreen(c) < 60;
    };
    const auto outlineNear = [&](int x, int y) {
        for (int d = -2; d <= 2; ++d)
            if (outline(x + d, y))
                return true;
        return false;
    };
    int areas = 0;
    for (const ControlSpec *control : forms::Vostrel.controls) {
        SCOPED_TRACE(std::string(control->name));
        const QRect area(2 * control->rect.x, 2 * control->rect.y, 2 * control->rect.width, 2 * control->rect.height);
        const int y = area.center().y();
        EXPECT_TRUE(outlineNear(area.left() + 1, y));
        EXPECT_TRUE(outlineNear(area.right() - 1, y));
        EXPECT_FALSE(outlineNear(area.left() + 14, y)) << "the button's face inside its edge";
        ++areas;
    }
    EXPECT_EQ(areas, 12);
}

} // namespace
} // namespace vostrel::test
