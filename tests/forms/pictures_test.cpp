// Every picture the forms show is in the exact format and size its layout was made for:
// baseline JPEG, GIF87a or GIF89a (a transparent index declared, no pixel using it), a 256-colour
// icon and a 16-colour cursor. Anything else is named before it ships.
#include "assets.h"
#include "guidetest.h"

#include <QFile>
#include <QImageReader>
#include <QBuffer>

#include <set>

namespace vostrel::test {
namespace {

using namespace vostrel::forms;

struct Expected {
    QByteArray kind; // "jpeg", "gif87a", "gif89a", "ico256", "cur16"
    QSize size;
};

QString problemWithJpeg(const QByteArray &bytes)
{
    // Walk the marker segments up to the scan: the frame must be baseline (SOF0).
    if (!bytes.startsWith("\xFF\xD8"))
        return "not a JPEG file";
    qsizetype at = 2;
    while (at + 4 <= bytes.size()) {
        if (quint8(bytes[at]) != 0xFF)
            return "damaged JPEG segments";
        const quint8 marker = quint8(bytes[at + 1]);
        if (marker == 0xDA)
            return bytes.endsWith("\xFF\xD9") ? QString() : "JPEG without its end marker";
        if (marker >= 0xC1 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return QStringLiteral("not baseline (frame marker 0x%1)").arg(marker, 2, 16);
        at += 2 + (quint8(bytes[at + 2]) << 8 | quint8(bytes[at + 3]));
    }
    return "JPEG without a scan";
}

QString problemWithGif(const QByteArray &bytes, bool wants89a)
{
    const QByteArray version = bytes.left(6);
    if (version != (wants89a ? "GIF89a" : "GIF87a"))
        return QStringLiteral("is %1, expected %2").arg(QString::fromLatin1(version), wants89a ? "GIF89a" : "GIF87a");
    const int extensions = bytes.count("\x21\xF9\x04");
    if (!wants89a)
        return extensions == 0 ? QString() : "GIF87a with an extension";
    // The graphic control extension declares a transparent index...
    const qsizetype gce = bytes.indexOf("\x21\xF9\x04");
    if (gce < 0 || !(quint8(bytes[gce + 3]) & 1))
        return "no transparent colour declared";
    // ...that no pixel uses: decoded, every pixel is opaque.
    const QImage image = QImage::fromData(bytes, "gif").convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 255)
                return QStringLiteral("pixel %1, %2 uses the transparent colour").arg(x).arg(y);
    return {};
}

QString problemWithIcon(const QByteArray &bytes, int type, int colours)
{
    if (bytes.size() < 22 || bytes[2] != char(type) || bytes[4] != 1)
        return QStringLiteral("not a one-image %1 file").arg(type == 1 ? "ICO" : "CUR");
    const int declared = quint8(bytes[8]) == 0 ? 256 : quint8(bytes[8]);
    if (declared != colours)
        return QStringLiteral("%1 colours, expected %2").arg(declared).arg(colours);
    return {};
}

// Checks one embedded picture; returns what is wrong with it, naming the file, or nothing.
QString problemWith(const QString &asset, const Expected &expected)
{
    QFile file(assetResourcePath(asset.toStdString()));
    if (!file.open(QIODevice::ReadOnly))
        return asset + ": missing";
    const QByteArray bytes = file.readAll();
    QString problem;
    if (expected.kind == "jpeg")
        problem = problemWithJpeg(bytes);
    else if (expected.kind.startsWith("gif"))
        problem = problemWithGif(bytes, expected.kind == "gif89a");
    else
        problem = problemWithIcon(bytes, expected.kind == "ico256" ? 1 : 2, expected.kind == "ico256" ? 256 : 16);
    if (problem.isEmpty()) {
        const QSize size = QImageReader(assetResourcePath(asset.toStdString())).size();
        if (size != expected.size)
            problem = QStringLiteral("%1 x %2 pixels, expected %3 x %4")
                          .arg(size.width()).arg(size.height()).arg(expected.size.width()).arg(expected.size.height());
    }
    return problem.isEmpty() ? QString() : asset + ": " + problem;
}

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Every picture the forms name, with the format and size it must have.
std::map<QString, Expected> picturesOfTheGuide()
{
    std::map<QString, Expected> pictures;
    for (const FormSpec *form : table()) {
        if (!form->icon.empty())
            pictures[toQString(form->icon)] = {"ico256", {32, 32}};
        if (!form->backPicture.empty())
            pictures[toQString(form->backPicture)] = {form->backPicture.ends_with(".gif") ? "gif89a" : "jpeg", {640, 480}};
        for (const ControlSpec &control : form->controls) {
            if (!control.cursor.empty())
                pictures[toQString(control.cursor)] = {"cur16", {32, 32}};
            if (control.picture.empty())
                continue;
            const QString name = toQString(control.picture);
            // The restaurant logos are the only GIF87a files.
            const QByteArray kind = name.endsWith(".jpg") ? "jpeg" : name.startsWith("eating/") ? "gif87a" : "gif89a";
            pictures[name] = {kind, {control.rect.width, control.rect.height}};
        }
    }
    return pictures;
}

TEST(GuidePictures, EachIsInItsFormatAndSize)
{
    const auto pictures = picturesOfTheGuide();
    // 4 shared, the splash and menu pictures, and 30 + 9 + 40 page pictures.
    EXPECT_EQ(pictures.size(), 4u + 2u + 79u);
    for (const auto &[asset, expected] : pictures)
        EXPECT_EQ(problemWith(asset, expected), QString()) << asset.toStdString();
    EXPECT_EQ(loadCursor("shared/HandCursor.cur").hotSpot(), QPoint(12, 1));
}

TEST(GuidePictures, TheCheckNamesABadFile)
{
    const struct {
        const char *asset;
        Expected expected;
        const char *problem;
    } cases[] = {
        {"shared/CloseButtonArt.gif", {"jpeg", {222, 31}}, "not a JPEG"},
        {"shared/HomePageBanner.jpg", {"jpeg", {470, 20}}, "472 x 20 pixels, expected 470 x 20"},
        {"vostrel/MenuArt.gif", {"gif87a", {640, 480}}, "is GIF89a, expected GIF87a"},
        {"shared/HandCursor.cur", {"ico256", {32, 32}}, "not a one-image ICO"},
        {"shared/absent.gif", {"gif89a", {1, 1}}, "missing"},
    };
    for (const auto &c : cases) {
        const QString problem = problemWith(c.asset, c.expected);
        EXPECT_TRUE(problem.startsWith(c.asset)) << problem.toStdString();
        EXPECT_TRUE(problem.contains(c.problem)) << problem.toStdString();
    }
}

} // namespace
} // namespace vostrel::test
