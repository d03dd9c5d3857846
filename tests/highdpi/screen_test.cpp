// The guide on a screen of the scale this program runs at (VOSTREL_SCREEN_SCALE: 1, 2 or 1.5).
// Windows keep their layout in layout pixels; each picture is drawn one file pixel to one screen
// pixel from the file made for the scale (the 1x file at 1, its @2x twin at 2), and between the
// two from the twin scaled smoothly, never from the 1x file enlarged into blocks. The window icon
// and the hand cursor follow the same rule.
#include "assets.h"
#include "controls.h"
#include "guidetest.h"
#include "picturescale.h"

#include <QApplication>

#include <cmath>

namespace vostrel::test {
namespace {

using namespace vostrel::forms;

qreal screenRatio()
{
    return qApp->devicePixelRatio();
}

bool atRatio(qreal ratio)
{
    return std::abs(screenRatio() - ratio) < 1e-6;
}

// The mean difference of two same-sized images, in colour levels per channel.
double meanDifference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size() || x.isNull())
        return 255;
    double total = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            total += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col]))
                + std::abs(qBlue(p[col]) - qBlue(q[col]));
    }
    return total / (3.0 * x.width() * x.height());
}

// The screen's pixels under a rectangle given in layout pixels; the picture there may start half
// a screen pixel either side of where the rectangle maps, so the closest of the neighbouring
// placements to the expected image is taken.
double differenceAt(const QImage &shot, QPoint layoutAt, const QImage &expected)
{
    const QPointF at = QPointF(layoutAt) * screenRatio();
    double best = 255;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QRect area(QPoint(int(std::floor(at.x())) + dx, int(std::floor(at.y())) + dy), expected.size());
            if (shot.rect().contains(area))
                best = std::min(best, meanDifference(shot.copy(area), expected));
        }
    return best;
}

QImage screenShot(QWidget *window)
{
    QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    shot.setDevicePixelRatio(1);
    return shot;
}

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Pages whose pictures overlap nothing, so that each shows whole on the screen.
const FormSpec *const kPagesWithWholePictures[] = {&Vehicles, &Eating, &Clothing, &Weapons};

class Screen : public Guide
{
};

TEST_F(Screen, LayoutsStayInLayoutPixels)
{
    for (const FormSpec *form : {&Vostrel, &Vehicles, &Weapons}) {
        SCOPED_TRACE(form->name);
        Form *window = show(*form);
        EXPECT_EQ(window->size(), QSize(form->clientWidth, form->clientHeight));
        for (const ControlSpec *control : form->controls) {
            if (control->kind == ControlKind::Timer)
                continue;
            const auto *widget = window->findChild<QWidget *>(toQString(control->name));
            ASSERT_NE(widget, nullptr) << control->name;
            EXPECT_EQ(widget->geometry(),
                      QRect(control->rect.x, control->rect.y, control->rect.width, control->rect.height))
                << control->name;
        }
        EXPECT_EQ(window->grab().size(), (QSizeF(window->size()) * screenRatio()).toSize());
    }
}

// At the ratios the files are made for, the screen shows the file's own pixels exactly: the 1x
// file at 1, the twin at 2. Between them it shows the twin scaled smoothly to the screen's pixels:
// close to that, and far from the 1x file enlarged pixel by pixel, which shows as steps.
void expectPicture(const QImage &shot, QPoint layoutAt, std::string_view asset, QSize layoutSize)
{
    if (atRatio(1) || atRatio(2)) {
        const std::string file = atRatio(2) ? twinName(asset) : std::string(asset);
        const QImage expected = loadPicture(file).copy(QRect(QPoint(0, 0), layoutSize * screenRatio()));
        EXPECT_EQ(shot.copy(QRect(layoutAt * screenRatio(), expected.size())), expected) << file;
        return;
    }
    const QSize size = (QSizeF(layoutSize) * screenRatio()).toSize();
    const QImage twin = loadPicture(twinName(asset));
    const QImage smooth = twin.scaled((QSizeF(twin.size()) * screenRatio() / 2).toSize(), Qt::IgnoreAspectRatio,
                                      Qt::SmoothTransformation)
                              .copy(QRect(QPoint(0, 0), size));
    const QImage one = loadPicture(asset);
    const QImage blocky
        = one.scaled((QSizeF(one.size()) * screenRatio()).toSize(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
              .copy(QRect(QPoint(0, 0), size));
    const double fromTwin = differenceAt(shot, layoutAt, smooth);
    const double fromBlocks = differenceAt(shot, layoutAt, blocky);
    EXPECT_LT(fromTwin, 1.0) << asset;
    EXPECT_LT(3 * fromTwin, fromBlocks) << asset;
}

TEST_F(Screen, PicturesAreDrawnFromTheFileForTheRatio)
{
    int compared = 0;
    for (const FormSpec *form : kPagesWithWholePictures) {
        SCOPED_TRACE(form->name);
        const QImage shot = screenShot(show(*form));
        for (const ControlSpec *control : form->controls) {
            if (control->picture.empty())
                continue;
            expectPicture(shot, {control->rect.x, control->rect.y}, control->picture,
                          {control->rect.width, control->rect.height});
            ++compared;
        }
    }
    EXPECT_EQ(compared, 6 + 7 + 8 + 42); // Vehicles, Eating, Clothing, Weapons

    // The menu's background, cut at the bottom of the window as the 1x picture is.
    expectPicture(screenShot(show(Vostrel)), {0, 0}, Vostrel.backPicture, {Vostrel.clientWidth, Vostrel.clientHeight});
}

TEST_F(Screen, IconAndHandCursorFollowTheRatio)
{
    Form *page = show(Vehicles);
    // The icon's image: the 1x file's 32 x 32 at 1, the twin's 64 x 64 above.
    const QList<QSize> sizes = page->windowIcon().availableSizes();
    ASSERT_EQ(sizes.size(), 1);
    EXPECT_EQ(sizes.front(), atRatio(1) ? QSize(32, 32) : QSize(64, 64));

    // The cursor covers the same 32 x 32 layout pixels with the screen's own pixels, and its hot
    // spot, in those pixels, stays on the fingertip at (12, 1).
    const QCursor cursor = page->widgetOf(vehicles::banner)->cursor();
    ASSERT_EQ(cursor.shape(), Qt::BitmapCursor);
    const QPixmap image = cursor.pixmap();
    EXPECT_EQ(image.size(), (QSizeF(32, 32) * screenRatio()).toSize());
    EXPECT_EQ(cursor.hotSpot(), (QPointF(12, 1) * screenRatio()).toPoint());
    // The fingertip itself is drawn there, and the pixel above it is clear.
    const QImage pixels = image.toImage().convertToFormat(QImage::Format_ARGB32);
    const QPoint tip = cursor.hotSpot() + QPoint(0, int(screenRatio()));
    EXPECT_GT(qAlpha(pixels.pixel(tip)), 128);
    EXPECT_LT(qAlpha(pixels.pixel(cursor.hotSpot().x(), 0)), 128);
}

TEST_F(Screen, TheSplashIsDrawnAndDecoratedForTheRatio)
{
    // The start-up window, shown before any other: a denser screen takes the twin of its picture,
    // and its icon and pointer follow the ratio.
    registry.start();
    Form *splash = registry.window(Load);
    ASSERT_NE(splash, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(splash));
    expectPicture(screenShot(splash), {0, 0}, Load.backPicture, {Load.clientWidth, Load.clientHeight});
    EXPECT_EQ(splash->windowIcon().availableSizes(), QList<QSize>{atRatio(1) ? QSize(32, 32) : QSize(64, 64)});
    const QCursor cursor = splash->widgetOf(load::homePageLine)->cursor();
    EXPECT_EQ(cursor.pixmap().size(), (QSizeF(32, 32) * screenRatio()).toSize());
    EXPECT_EQ(cursor.hotSpot(), (QPointF(12, 1) * screenRatio()).toPoint());
}

} // namespace
} // namespace vostrel::test
