// Every picture the forms show is in the exact format and size its layout was made for:
// baseline JPEG, GIF87a or GIF89a (a transparent index declared, no pixel using it), a 256-colour
// icon and a 16-colour cursor. Anything else is named before it ships.
#include "aboutpage.h"
#include "assets.h"
#include "guidetest.h"
#include "picturefiles.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <set>

namespace vostrel::test {
namespace {

using namespace vostrel::forms;

struct Expected {
    QByteArray kind; // "jpeg", "gif87a", "gif89a", "ico256", "cur16"
    QSize size;
};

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
                          .arg(size.width())
                          .arg(size.height())
                          .arg(expected.size.width())
                          .arg(expected.size.height());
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
            pictures[toQString(form->backPicture)]
                = {form->backPicture.ends_with(".gif") ? "gif89a" : "jpeg", {640, 480}};
        for (const ControlSpec *control : form->controls) {
            if (!control->cursor.empty())
                pictures[toQString(control->cursor)] = {"cur16", {32, 32}};
            if (control->picture.empty())
                continue;
            const QString name = toQString(control->picture);
            // The restaurant logos are the only GIF87a files.
            const QByteArray kind = name.endsWith(".jpg") ? "jpeg" : name.startsWith("eating/") ? "gif87a" : "gif89a";
            pictures[name] = {kind, {control->rect.width, control->rect.height}};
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
    EXPECT_EQ(loadCursorImage("shared/HandCursor.cur").hotSpot, QPoint(12, 1));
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

// The about window's own page shows the maker's mark, cut from the splash. The cut must hold the
// whole mark and nothing else: a frame of the black strip it is drawn on all round, the blue of
// its ring inside. Redrawing the splash with the mark elsewhere breaks this.
TEST(GuidePictures, TheMakersMarkIsCutWholeFromTheSplash)
{
    const QImage mark = makerMark().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(mark.size(), QSize(298, 62));
    const auto dark = [](QRgb pixel) { return qRed(pixel) < 24 && qGreen(pixel) < 24 && qBlue(pixel) < 24; };
    for (int x = 0; x < mark.width(); ++x) {
        EXPECT_TRUE(dark(mark.pixel(x, 0))) << "top, x " << x;
        EXPECT_TRUE(dark(mark.pixel(x, mark.height() - 1))) << "bottom, x " << x;
    }
    for (int y = 0; y < mark.height(); ++y) {
        EXPECT_TRUE(dark(mark.pixel(0, y))) << "left, y " << y;
        EXPECT_TRUE(dark(mark.pixel(mark.width() - 1, y))) << "right, y " << y;
    }
    int blue = 0;
    for (int y = 0; y < mark.height(); ++y) {
        for (int x = 0; x < mark.width(); ++x) {
            const QRgb pixel = mark.pixel(x, y);
            blue += qBlue(pixel) > qRed(pixel) + 80;
        }
    }
    EXPECT_GT(blue, 500) << "no blue ring in the cut";
}

} // namespace
} // namespace vostrel::test
