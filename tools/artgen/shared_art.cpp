// The pictures several windows share (program icon, hand cursor, Close button, home-page banner)
// and the two full-window pictures: the splash and the main menu.
#include "artgen.h"
#include "paint.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <numbers>

namespace artgen {
namespace {

using namespace paint;

// The background a Close button sits on: the light grey face of the topic pages.
const QColor kPageFace(240, 240, 240);

// ---------------------------------------------------------------------------------------------
// Program icon: the hero, Rafe Ostrander, in his black wraparound sunglasses.

QImage drawAppIcon()
{
    return supersampled(32, 32, 8, Qt::transparent, [](QPainter &p) {
        const QColor outline(28, 20, 14);
        const QColor skin(200, 152, 108);
        const QColor skinShade(150, 104, 70);
        const QColor jacket(92, 104, 52);

        // Shoulders: olive bomber jacket over a white vest.
        QPainterPath shoulders;
        shoulders.moveTo(1.0, 32.5);
        shoulders.cubicTo(1.5, 27.0, 6.0, 25.2, 11.0, 24.6);
        shoulders.lineTo(21.0, 24.6);
        shoulders.cubicTo(26.0, 25.2, 30.5, 27.0, 31.0, 32.5);
        shoulders.closeSubpath();
        p.setPen(QPen(outline, 0.9));
        p.setBrush(vertical(QRectF(0, 24, 32, 8), {{0, jacket.lighter(125)}, {1, jacket.darker(140)}}));
        p.drawPath(shoulders);
        QPainterPath vest;
        vest.moveTo(12.0, 24.8);
        vest.lineTo(16.0, 31.0);
        vest.lineTo(20.0, 24.8);
        vest.closeSubpath();
        p.setBrush(QColor(244, 244, 240));
        p.setPen(QPen(outline, 0.6));
        p.drawPath(vest);
        // Collar.
        p.setBrush(jacket.darker(115));
        p.setPen(QPen(outline, 0.6));
        p.drawPolygon(QPolygonF({QPointF(9.5, 25.0), QPointF(12.5, 24.6), QPointF(14.5, 29.0), QPointF(11.0, 28.0)}));
        p.drawPolygon(QPolygonF({QPointF(22.5, 25.0), QPointF(19.5, 24.6), QPointF(17.5, 29.0), QPointF(21.0, 28.0)}));

        // Neck.
        p.setPen(QPen(outline, 0.7));
        p.setBrush(skinShade);
        p.drawRect(QRectF(12.6, 20.5, 6.8, 5.0));

        // Ears.
        p.setBrush(skin);
        p.drawEllipse(QPointF(6.9, 14.6), 1.7, 2.6);
        p.drawEllipse(QPointF(25.1, 14.6), 1.7, 2.6);

        // Face: a slightly square jaw.
        QPainterPath face;
        face.moveTo(16.0, 2.2);
        face.cubicTo(22.5, 2.2, 25.2, 6.5, 25.0, 12.5);
        face.cubicTo(24.9, 18.0, 23.5, 21.2, 20.5, 23.2);
        face.cubicTo(18.8, 24.3, 13.2, 24.3, 11.5, 23.2);
        face.cubicTo(8.5, 21.2, 7.1, 18.0, 7.0, 12.5);
        face.cubicTo(6.8, 6.5, 9.5, 2.2, 16.0, 2.2);
        QRadialGradient light(QPointF(13.0, 9.0), 16.0);
        light.setColorAt(0.0, skin.lighter(118));
        light.setColorAt(0.6, skin);
        light.setColorAt(1.0, skinShade);
        p.setBrush(light);
        p.setPen(QPen(outline, 0.9));
        p.drawPath(face);

        // Thin beard along the jaw.
        p.save();
        p.setClipPath(face);
        QPainterPath jaw;
        jaw.moveTo(7.0, 14.0);
        jaw.cubicTo(7.4, 19.5, 9.5, 22.5, 12.5, 23.6);
        jaw.cubicTo(14.5, 24.3, 17.5, 24.3, 19.5, 23.6);
        jaw.cubicTo(22.5, 22.5, 24.6, 19.5, 25.0, 14.0);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(40, 30, 24, 200), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(jaw);
        // Moustache line and mouth.
        p.setPen(QPen(QColor(40, 30, 24, 170), 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(13.6, 19.2), QPointF(18.4, 19.2));
        p.setPen(QPen(QColor(90, 40, 30), 0.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(14.2, 20.8), QPointF(17.8, 20.6));
        // Nose shadow.
        p.setPen(QPen(skinShade.darker(115), 0.7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16.6, 14.5), QPointF(17.2, 17.2));
        p.drawLine(QPointF(17.2, 17.2), QPointF(15.4, 17.6));
        p.restore();

        // Short black hair.
        QPainterPath hair;
        hair.moveTo(6.9, 11.0);
        hair.cubicTo(6.4, 5.0, 9.5, 1.2, 16.0, 1.2);
        hair.cubicTo(22.5, 1.2, 25.6, 5.0, 25.1, 11.0);
        hair.cubicTo(24.0, 7.6, 22.0, 6.2, 19.5, 6.0);
        hair.cubicTo(16.5, 5.8, 13.0, 6.6, 11.0, 6.2);
        hair.cubicTo(9.0, 6.8, 7.6, 8.4, 6.9, 11.0);
        hair.closeSubpath();
        p.setBrush(vertical(QRectF(6, 1, 20, 10), {{0, QColor(52, 46, 44)}, {1, QColor(14, 12, 12)}}));
        p.setPen(QPen(outline, 0.7));
        p.drawPath(hair);

        // Black wraparound sunglasses with a cold reflection.
        QPainterPath glasses;
        glasses.moveTo(6.4, 11.2);
        glasses.cubicTo(10.0, 10.4, 22.0, 10.4, 25.6, 11.2);
        glasses.cubicTo(25.4, 13.4, 24.4, 15.8, 21.4, 15.9);
        glasses.cubicTo(18.8, 16.0, 17.4, 14.6, 16.0, 13.8);
        glasses.cubicTo(14.6, 14.6, 13.2, 16.0, 10.6, 15.9);
        glasses.cubicTo(7.6, 15.8, 6.6, 13.4, 6.4, 11.2);
        glasses.closeSubpath();
        p.setPen(QPen(QColor(0, 0, 0), 0.6));
        p.setBrush(linear(QPointF(8, 10), QPointF(22, 17), {{0, QColor(40, 46, 60)}, {0.45, QColor(6, 6, 10)}, {1, QColor(22, 26, 38)}}));
        p.drawPath(glasses);
        p.save();
        p.setClipPath(glasses);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(170, 200, 255, 150));
        p.drawPolygon(QPolygonF({QPointF(8.4, 11.0), QPointF(10.2, 11.0), QPointF(8.0, 16.0), QPointF(6.2, 16.0)}));
        p.drawPolygon(QPolygonF({QPointF(18.6, 11.0), QPointF(20.0, 11.0), QPointF(17.8, 16.0), QPointF(16.4, 16.0)}));
        p.restore();
    });
}

// ---------------------------------------------------------------------------------------------
// Hand cursor: pixel art, the index fingertip at (12, 1).

QImage drawHandCursor()
{
    // '.' transparent, '#' outline, 'o' fill, 'g' creases and the cuff.
    static const std::array<const char *, 32> rows = {
        "................................",
        "...........###..................",
        "..........#ooo#.................",
        "..........#ooo#.................",
        "..........#ooo#.................",
        "..........#ooo#.................",
        "..........#ooo#.................",
        "..........#ooo#.................",
        "..........#ooo####..............",
        "..........#ooo#ooo####..........",
        "..........#ooo#ooo#ooo###.......",
        "..........#ooo#ooo#ooo#oo#......",
        "..........#ooo#ooo#ooo#oo#......",
        "......#####ooogooogooogoo#......",
        ".....#oooogoooooooooooooo#......",
        "....#ooooogoooooooooooooo#......",
        "....#oooooooooooooooooooo#......",
        ".....#ooooooooooooooooooo#......",
        "......#oooooooooooooooooo#......",
        ".......#ooooooooooooooooo#......",
        ".......#ooooooooooooooooo#......",
        "........#oooooooooooooooo#......",
        "........#ooooooooooooooo#.......",
        ".........#oooooooooooooo#.......",
        ".........#oooooooooooooo#.......",
        "..........#oooooooooooo#........",
        "..........##############........",
        "..........#gggggggggggg#........",
        "..........#gggggggggggg#........",
        "..........#gggggggggggg#........",
        "..........##############........",
        "................................",
    };
    QImage image(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            QRgb c = qRgba(0, 0, 0, 0);
            switch (rows[size_t(y)][x]) {
            case '#': c = qRgb(0, 0, 0); break;
            case 'o': c = qRgb(255, 255, 255); break;
            case 'g': c = qRgb(160, 160, 164); break;
            default: break;
            }
            image.setPixel(x, y, c);
        }
    }
    return image;
}

// ---------------------------------------------------------------------------------------------
// Close button and home-page banner.

QImage drawCloseButton()
{
    return supersampled(222, 31, 4, kPageFace, [](QPainter &p) {
        ButtonStyle style;
        style.radius = 10;
        drawGlossyButton(p, QRectF(0.5, 0.5, 221, 30), style);
        drawButtonLabel(p, QRectF(0.5, 0.5, 221, 30), QStringLiteral("Close"), 16);
    });
}

QImage drawHomePageBanner()
{
    return supersampled(472, 20, 4, Qt::white, [](QPainter &p) {
        QPainterPath text = slanted(textPath(QStringLiteral("WWW.QUILLONSOFT.EXAMPLE"),
                                             font(QStringLiteral("Liberation Sans"), 40, QFont::Bold), 9.0),
                                    0.24);
        // Fill the strip: capitals 15 pixels high, at most 452 pixels wide.
        const QRectF ink = text.boundingRect();
        const qreal k = std::min(15.0 / ink.height(), 452.0 / (1.1 * ink.width()));
        text = placed(QTransform::fromScale(1.1 * k, k).map(text), QRectF(0, 2.5, 472, 15), Qt::AlignCenter);
        TextStyle style;
        style.fill = vertical(text.boundingRect(), {{0, QColor(40, 110, 235)}, {0.55, QColor(16, 58, 190)}, {1, QColor(8, 30, 120)}});
        style.shadow = QColor(120, 150, 210, 110);
        style.shadowOffset = {1.2, 1.2};
        drawText(p, text, style);
    });
}

} // namespace

std::vector<Asset> sharedAssets()
{
    return {
        {QStringLiteral("shared/AppIcon.ico"), Format::Ico256, 32, 32, drawAppIcon},
        {QStringLiteral("shared/HandCursor.cur"), Format::Cur16, 32, 32, drawHandCursor, 85, 12, 1},
        {QStringLiteral("shared/CloseButtonArt.gif"), Format::Gif89a, 222, 31, drawCloseButton},
        {QStringLiteral("shared/HomePageBanner.jpg"), Format::Jpeg, 472, 20, drawHomePageBanner, 100},
    };
}

} // namespace artgen
