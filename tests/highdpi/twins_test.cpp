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
