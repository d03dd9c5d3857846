// The pictures several windows share (program icon, hand cursor, Close button, home-page banner)
// and the two full-window pictures: the splash and the main menu.
#include "artgen.h"
#include "maker.h"
#include "paint.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <QUrl>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace artgen {
namespace {

using namespace paint;

// The background a Close button sits on: the light grey face of the topic pages.
const QColor kPageFace(240, 240, 240);

// ---------------------------------------------------------------------------------------------
// Program icon: the hero, Rafe Ostrander, in his black wraparound sunglasses. Drawn in a
// 32 x 32 space: the .ico holds it at that size, appIconAt() at the desktop's larger ones.

constexpr QColor kIconOutline(28, 20, 14);
// The skin colour is the face gradient's middle stop and the ears' fill; its shade is the
// gradient's outer stop and the neck's fill, and a darker shade of it draws the nose's shadow.
constexpr QColor kIconSkin(200, 152, 108);
constexpr QColor kIconSkinShade(150, 104, 70);
constexpr QColor kIconJacket(92, 104, 52);

// Shoulders: olive bomber jacket over a white vest, and the collar.
void iconShoulders(QPainter &p)
{
    // The jacket runs from both bottom corners up to a flat top edge at y = 24.6 between x = 11
    // and 21, and ends half a unit below the 32-unit box, so no gap shows at the bottom edge.
    QPainterPath shoulders;
    shoulders.moveTo(1.0, 32.5);
    shoulders.cubicTo(1.5, 27.0, 6.0, 25.2, 11.0, 24.6);
    shoulders.lineTo(21.0, 24.6);
    shoulders.cubicTo(26.0, 25.2, 30.5, 27.0, 31.0, 32.5);
    shoulders.closeSubpath();
    p.setPen(QPen(kIconOutline, 0.9));
    // The fill runs from a lightened jacket colour at y = 24 to a darkened one at y = 32, so the
    // shoulders read as lit from above.
    p.setBrush(vertical(QRectF(0, 24, 32, 8), {{0, kIconJacket.lighter(125)}, {1, kIconJacket.darker(140)}}));
    p.drawPath(shoulders);
    // The white vest is a downward triangle from the jacket's top edge to a point at (16, 31),
    // centred on the icon's middle line x = 16.
    QPainterPath vest;
    vest.moveTo(12.0, 24.8);
    vest.lineTo(16.0, 31.0);
    vest.lineTo(20.0, 24.8);
    vest.closeSubpath();
    p.setBrush(QColor(244, 244, 240));
    p.setPen(QPen(kIconOutline, 0.6));
    p.drawPath(vest);
    // The two collar flaps mirror each other about x = 16: 9.5 pairs with 22.5, 12.5 with 19.5,
    // and so on, each pair summing to 32.
    p.setBrush(kIconJacket.darker(115));
    p.setPen(QPen(kIconOutline, 0.6));
    // This polygon keeps the 0.6 outline pen set two lines up.
    p.drawPolygon(QPolygonF({QPointF(9.5, 25.0), QPointF(12.5, 24.6), QPointF(14.5, 29.0), QPointF(11.0, 28.0)}));
    p.drawPolygon(QPolygonF({QPointF(22.5, 25.0), QPointF(19.5, 24.6), QPointF(17.5, 29.0), QPointF(21.0, 28.0)}));
}

// The neck is filled in the darker shade and drawn before the face, so the face covers its top.
// The ear centres at x = 6.9 and 25.1 sit just outside the face's widest points at 7.0 and 25.0,
// so only their outer halves show.
void iconNeckAndEars(QPainter &p)
{
    p.setPen(QPen(kIconOutline, 0.7));
    p.setBrush(kIconSkinShade);
    // The neck rectangle spans y 20.5 to 25.5, so its lower edge sits under the jacket's collar
    // line at 24.6 and joins the two without a gap.
    p.drawRect(QRectF(12.6, 20.5, 6.8, 5.0));
    p.setBrush(kIconSkin);
    p.drawEllipse(QPointF(6.9, 14.6), 1.7, 2.6);
    p.drawEllipse(QPointF(25.1, 14.6), 1.7, 2.6);
}

// The face, a slightly square jaw lit from the upper left; returns its outline.
QPainterPath iconFace(QPainter &p)
{
    // The face is five cubic curves starting and ending at the crown (16, 2.2); the jaw between y
    // 21.2 and 24.3 is flattened to give the square chin.
    QPainterPath face;
    face.moveTo(16.0, 2.2);
    face.cubicTo(22.5, 2.2, 25.2, 6.5, 25.0, 12.5);
    face.cubicTo(24.9, 18.0, 23.5, 21.2, 20.5, 23.2);
    face.cubicTo(18.8, 24.3, 13.2, 24.3, 11.5, 23.2);
    face.cubicTo(8.5, 21.2, 7.1, 18.0, 7.0, 12.5);
    face.cubicTo(6.8, 6.5, 9.5, 2.2, 16.0, 2.2);
    // The highlight centre (13, 9) sits left of the middle line and high on the face, and the
    // 16-unit radius reaches past the chin, so the right and lower edges end in the shade colour.
    QRadialGradient light(QPointF(13.0, 9.0), 16.0);
    light.setColorAt(0.0, kIconSkin.lighter(118));
    light.setColorAt(0.6, kIconSkin);
    light.setColorAt(1.0, kIconSkinShade);
    p.setBrush(light);
    p.setPen(QPen(kIconOutline, 0.9));
    p.drawPath(face);
    // The caller uses the returned outline as the clip for the beard and features, so they cannot
    // spill past the jaw.
    return face;
}

// Inside the face: the thin beard along the jaw, moustache, mouth and the nose's shadow.
void iconFeatures(QPainter &p, const QPainterPath &face)
{
    // The clip set here ends at the matching restore(), so later parts such as the hair and
    // glasses can draw outside the face.
    p.save();
    p.setClipPath(face);
    QPainterPath jaw;
    jaw.moveTo(7.0, 14.0);
    // The jaw line runs from the left temple at y = 14 round the chin to the right temple; stroked
    // 2.2 wide and clipped to the face, only its inner half shows as a thin beard.
    jaw.cubicTo(7.4, 19.5, 9.5, 22.5, 12.5, 23.6);
    jaw.cubicTo(14.5, 24.3, 17.5, 24.3, 19.5, 23.6);
    jaw.cubicTo(22.5, 22.5, 24.6, 19.5, 25.0, 14.0);
    p.setBrush(Qt::NoBrush);
    // Semi-transparent dark ink lets the skin gradient show through, so the beard keeps the face's
    // lighting.
    p.setPen(QPen(QColor(40, 30, 24, 200), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(jaw);
    p.setPen(QPen(QColor(40, 30, 24, 170), 1.0, Qt::SolidLine, Qt::RoundCap));
    // The moustache is a straight 4.8-unit stroke at y = 19.2, about 1.6 units above the mouth.
    p.drawLine(QPointF(13.6, 19.2), QPointF(18.4, 19.2));
    p.setPen(QPen(QColor(90, 40, 30), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14.2, 20.8), QPointF(17.8, 20.6));
    // The nose's shadow is two strokes forming an L: down along the right side of the nose, then
    // back left under its tip.
    p.setPen(QPen(kIconSkinShade.darker(115), 0.7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16.6, 14.5), QPointF(17.2, 17.2));
    p.drawLine(QPointF(17.2, 17.2), QPointF(15.4, 17.6));
    // Dropping the clip here lets the hair, drawn next, cover the face's top edge.
    p.restore();
}

// Short black hair.
void iconHair(QPainter &p)
{
    QPainterPath hair;
    // The hair starts at the left temple (6.9, 11), crosses the crown one unit above the face's
    // top, and comes back along a lower hairline near y = 6, so it covers the forehead's top only.
    hair.moveTo(6.9, 11.0);
    hair.cubicTo(6.4, 5.0, 9.5, 1.2, 16.0, 1.2);
    hair.cubicTo(22.5, 1.2, 25.6, 5.0, 25.1, 11.0);
    // These three curves form the hairline, dipping to around y = 6 in the middle, and end back at
    // the left temple where the path began.
    hair.cubicTo(24.0, 7.6, 22.0, 6.2, 19.5, 6.0);
    hair.cubicTo(16.5, 5.8, 13.0, 6.6, 11.0, 6.2);
    hair.cubicTo(9.0, 6.8, 7.6, 8.4, 6.9, 11.0);
    hair.closeSubpath();
    // The fill darkens from grey-brown at y = 1 to near-black at y = 11, so the crown looks lit.
    p.setBrush(vertical(QRectF(6, 1, 20, 10), {{0, QColor(52, 46, 44)}, {1, QColor(14, 12, 12)}}));
    p.setPen(QPen(kIconOutline, 0.7));
    p.drawPath(hair);
}

// Black wraparound sunglasses with a cold reflection.
void iconSunglasses(QPainter &p)
{
    // The lens shape spans the face from x = 6.4 to 25.6 with a notch at (16, 13.8) over the nose,
    // which splits the bottom edge into two lens curves.
    QPainterPath glasses;
    glasses.moveTo(6.4, 11.2);
    glasses.cubicTo(10.0, 10.4, 22.0, 10.4, 25.6, 11.2);
    glasses.cubicTo(25.4, 13.4, 24.4, 15.8, 21.4, 15.9);
    glasses.cubicTo(18.8, 16.0, 17.4, 14.6, 16.0, 13.8);
    glasses.cubicTo(14.6, 14.6, 13.2, 16.0, 10.6, 15.9);
    glasses.cubicTo(7.6, 15.8, 6.6, 13.4, 6.4, 11.2);
    glasses.closeSubpath();
    p.setPen(QPen(QColor(0, 0, 0), 0.6));
    // The gradient runs diagonally from the upper left to the lower right, lighter at both ends
    // and nearly black in the middle, so the lenses look glossy.
    p.setBrush(linear(QPointF(8, 10), QPointF(22, 17),
                      {{0, QColor(40, 46, 60)}, {0.45, QColor(6, 6, 10)}, {1, QColor(22, 26, 38)}}));
    p.drawPath(glasses);
    // The two slanted reflection strips are clipped to the lens shape, so their corners outside
    // the glasses never show.
    p.save();
    p.setClipPath(glasses);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 200, 255, 150));
    // Both strips lean the same way, top right to bottom left, one in each lens, so they read as a
    // single light source.
    p.drawPolygon(QPolygonF({QPointF(8.4, 11.0), QPointF(10.2, 11.0), QPointF(8.0, 16.0), QPointF(6.2, 16.0)}));
    p.drawPolygon(QPolygonF({QPointF(18.6, 11.0), QPointF(20.0, 11.0), QPointF(17.8, 16.0), QPointF(16.4, 16.0)}));
    p.restore();
}

// Parts are painted back to front: shoulders, neck and ears, the face over the neck's top, the
// features inside the face, the hair over the forehead, and the glasses last. Swapping any two
// changes which one shows where they overlap.
void paintAppIcon(QPainter &p)
{
    iconShoulders(p);
    iconNeckAndEars(p);
    const QPainterPath face = iconFace(p);
    iconFeatures(p, face);
    iconHair(p);
    iconSunglasses(p);
}

// The 32-by-32 icon is handed to supersampled() with a factor of 8, twice the factor the other
// pictures in this file pass.
QImage drawAppIcon()
{
    return supersampled(32, 32, 8, Qt::transparent, paintAppIcon);
}

// ---------------------------------------------------------------------------------------------
// Hand cursor: pixel art, the index fingertip at (12, 1); its twin is the same hand drawn in
// smooth outlines, since pixel art at twice the size would only show its steps larger.

// The hand in the 32 x 32 pixel art's space, along the middle of its black outline pixels.
QImage drawSmoothHandCursor()
{
    // All coordinates below are in the 32-unit space of the pixel art; the painter's scale
    // stretches them, so scale 2 gives a 64-by-64 image with the same shape.
    const int scale = drawScale();
    QImage image = canvas(32 * scale, 32 * scale, Qt::transparent);
    QPainter p(&image);
    antialias(p);
    p.scale(scale, scale);
    const QColor ink(0, 0, 0);
    const QColor crease(160, 160, 164);

    // Coordinates ending in .5 lie on pixel centres: x = 10.5 is the middle of column 10, where
    // the pixel art puts the index finger's left outline, so a 1-unit pen covers that column
    // exactly at scale 1.
    QPainterPath hand(QPointF(10.5, 13.5));
    hand.lineTo(10.5, 3.0);
    hand.cubicTo(10.5, 1.2, 14.5, 1.2, 14.5, 3.0); // index finger
    hand.lineTo(14.5, 9.6);
    hand.cubicTo(14.5, 8.1, 18.5, 8.1, 18.5, 9.6); // middle finger
    hand.lineTo(18.5, 10.6);
    hand.cubicTo(18.5, 9.1, 22.5, 9.1, 22.5, 10.6); // ring finger
    hand.lineTo(22.5, 11.4);
    hand.cubicTo(22.5, 10.1, 25.5, 10.1, 25.5, 11.6); // little finger
    hand.lineTo(25.5, 21.5);
    hand.cubicTo(25.5, 23.6, 24.4, 24.8, 23.5, 25.6); // heel of the hand
    hand.lineTo(23.5, 26.5);
    hand.lineTo(10.5, 26.5);
    hand.lineTo(10.5, 25.6);
    hand.cubicTo(8.6, 22.6, 6.2, 19.6, 4.9, 17.3); // wrist side up to the thumb
    hand.cubicTo(4.2, 16.1, 4.5, 14.6, 5.9, 14.0);
    hand.cubicTo(7.4, 13.4, 9.4, 13.4, 10.5, 13.5); // the thumb's top
    hand.closeSubpath();
    // Round caps and joins keep the fingertip and finger tops smooth at larger scales.
    p.setPen(QPen(ink, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(hand);

    // The cuff.
    p.setBrush(crease);
    // The cuff is filled grey and keeps the black 1-unit pen, so it gets its own outline below the
    // hand's bottom edge at y = 26.5.
    p.drawRect(QRectF(10.5, 26.5, 13, 4));

    // Where the fingers meet, and the thumb's crease.
    p.setBrush(Qt::NoBrush);
    // Still in the black pen: a short line at each finger boundary, from the finger tops down to y
    // = 12.6, mirrors the '#' columns between fingers in the pixel art.
    for (const qreal x : {14.5, 18.5, 22.5})
        p.drawLine(QPointF(x, 10.5), QPointF(x, 12.6));
    // The grey continuation of each finger boundary, and the thumb crease at x = 10.5, match the
    // 'g' pixels in the pixel art's row 13 and rows 14 to 15.
    p.setPen(QPen(crease, 1.0, Qt::SolidLine, Qt::RoundCap));
    for (const qreal x : {14.5, 18.5, 22.5})
        p.drawLine(QPointF(x, 13.0), QPointF(x, 13.6));
    p.drawLine(QPointF(10.5, 14.0), QPointF(10.5, 15.6));
    // The painter must be ended before the image is converted, or the conversion could copy a
    // picture that is still being drawn into.
    p.end();
    // The result is returned in ARGB32, the same format the pixel-art branch builds, so callers
    // get one format whichever branch runs.
    return image.convertToFormat(QImage::Format_ARGB32);
}

// At any draw scale other than 1 the smooth outline version is returned instead, so the pixel art
// below is only used at its native 32 by 32.
QImage drawHandCursor()
{
    if (drawScale() != 1)
        return drawSmoothHandCursor();
    // '.' transparent, '#' outline, 'o' fill, 'g' creases and the cuff.
    static const std::array<const char *, 32> rows = {
        "................................", "...........###..................", "..........#ooo#.................",
        "..........#ooo#.................", "..........#ooo#.................", "..........#ooo#.................",
        "..........#ooo#.................", "..........#ooo#.................", "..........#ooo####..............",
        "..........#ooo#ooo####..........", "..........#ooo#ooo#ooo###.......", "..........#ooo#ooo#ooo#oo#......",
        "..........#ooo#ooo#ooo#oo#......", "......#####ooogooogooogoo#......", ".....#oooogoooooooooooooo#......",
        "....#ooooogoooooooooooooo#......", "....#oooooooooooooooooooo#......", ".....#ooooooooooooooooooo#......",
        "......#oooooooooooooooooo#......", ".......#ooooooooooooooooo#......", ".......#ooooooooooooooooo#......",
        "........#oooooooooooooooo#......", "........#ooooooooooooooo#.......", ".........#oooooooooooooo#.......",
        ".........#oooooooooooooo#.......", "..........#oooooooooooo#........", "..........##############........",
        "..........#gggggggggggg#........", "..........#gggggggggggg#........", "..........#gggggggggggg#........",
        "..........##############........", "................................",
    };
    // Each of the 32 rows holds exactly 32 characters, one per pixel; indexing past a shorter row
    // would read out of bounds, so edits must keep every row 32 wide.
    QImage image(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Any character other than '#', 'o' and 'g' falls to the default and leaves the pixel
            // fully transparent.
            QRgb c = qRgba(0, 0, 0, 0);
            switch (rows[size_t(y)][x]) {
            case '#':
                c = qRgb(0, 0, 0);
                break;
            case 'o':
                c = qRgb(255, 255, 255);
                break;
            case 'g':
                c = qRgb(160, 160, 164);
                break;
            default:
                break;
            }
            // Every pixel is written, so the image's uninitialised contents never reach the
            // result.
            image.setPixel(x, y, c);
        }
    }
    return image;
}

// ---------------------------------------------------------------------------------------------
// Close button and home-page banner.

QImage drawCloseButton()
{
    // The button is drawn half a pixel in from each edge, 221 by 30 inside the 222 by 31 image, so
    // its outline lies on pixel centres and is not cut at the border; the page's grey face fills
    // the corners outside the rounded shape.
    return supersampled(222, 31, 4, kPageFace, [](QPainter &p) {
        ButtonStyle style;
        style.radius = 10;
        drawGlossyButton(p, QRectF(0.5, 0.5, 221, 30), style);
        drawButtonLabel(p, QRectF(0.5, 0.5, 221, 30), QStringLiteral("Close"), 16);
    });
}

QImage drawHomePageBanner()
{
    // The banner text is the upper-cased host part of the home-page address, so changing that
    // address changes the banner without touching this code.
    return supersampled(472, 20, 4, Qt::white, [](QPainter &p) {
        const QString host = QUrl(QStringLiteral(VOSTREL_HOME_PAGE_URL)).host().toUpper();
        QPainterPath text
            = slanted(textPath(host, font(QStringLiteral("Liberation Sans"), 40, QFont::Bold), 9.0), 0.24);
        // Fill the strip: capitals 15 pixels high, at most 452 pixels wide.
        const QRectF ink = text.boundingRect();
        // The text is stretched 1.1 times wider than tall, so the width limit divides by 1.1.
        // Example: text 30 high and 400 wide gives min(0.5, 452 / 440 = 1.03) = 0.5, so the caps
        // end up 15 high and 220 wide.
        const qreal k = std::min(15.0 / ink.height(), 452.0 / (1.1 * ink.width()));
        // The band starts 2.5 pixels down and is 15 high, leaving 2.5 pixels above and below
        // inside the 20-pixel strip.
        text = placed(QTransform::fromScale(1.1 * k, k).map(text), QRectF(0, 2.5, 472, 15), Qt::AlignCenter);
        TextStyle style;
        // The blue gradient is built on the text's final bounds, after scaling and placement, so
        // its stops line up with the letters' top and bottom.
        style.fill = vertical(text.boundingRect(),
                              {{0, QColor(40, 110, 235)}, {0.55, QColor(16, 58, 190)}, {1, QColor(8, 30, 120)}});
        style.shadow = QColor(120, 150, 210, 110);
        style.shadowOffset = {1.2, 1.2};
        drawText(p, text, style);
    });
}

// ---------------------------------------------------------------------------------------------
// Pieces shared by the splash and the menu.

// A fixed-seed generator (splitmix64), so every run places the same windows and stars.
class Dice
{
public:
    // Two Dice built with the same seed return the same sequence, which keeps each picture
    // identical from run to run.
    explicit Dice(quint64 seed)
        : m_state(seed)
    {
    }
    // Each call adds a fixed odd constant to the state, then mixes the sum with two rounds of
    // xor-shift and multiply and a final xor-shift; the state itself only ever advances by the
    // constant.
    quint64 next()
    {
        quint64 z = (m_state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // The top 53 bits are divided by 2^53, giving a value in [0, 1) that can be 0 but never 1.
    double uniform() { return double(next() >> 11) / double(1ull << 53); }
    // The result lies in [lo, hi); for example range(18, 46) with uniform() = 0.5 gives 32.
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    // n must be above zero; the result is next() modulo n, from 0 to n - 1, so below(3) picks 0, 1
    // or 2.
    int below(int n) { return int(next() % quint64(n)); }
    // chance(0) is never true and chance(1) is always true, since uniform() stays below 1.
    bool chance(double p) { return uniform() < p; }

private:
    // The only state; every call that draws a number advances it, so adding or removing one draw
    // shifts every later value from the same Dice.
    quint64 m_state;
};

// The game's logo: heavy capitals with a sunset fill, a dark extrusion and a thick outline,
// centred in box.
void drawVostrelLogo(QPainter &p, const QRectF &box)
{
    // The word is set large and then scaled down to fit, so its shape does not depend on the box
    // size.
    QPainterPath word = textPath(QStringLiteral("VOSTREL"), font(QStringLiteral("DejaVu Sans"), 100, QFont::Bold), 4);
    const QRectF ink = word.boundingRect();
    // One scale factor for both axes keeps the letters' proportions; the tighter of the two limits
    // wins, so the word fills the box in one direction only.
    const qreal k = std::min(box.width() / ink.width(), box.height() / ink.height());
    word = placed(QTransform::fromScale(k, k).map(word), box, Qt::AlignCenter);
    // Depth and stroke scale with the fitted height: a word 56 high gets a 6.72-unit extrusion and
    // a 6.16-unit outline.
    const qreal h = word.boundingRect().height();
    const qreal depth = h * 0.12;
    const qreal stroke = h * 0.11;

    p.save();
    // Extrusion, drawn back to front.
    p.setPen(QPen(QColor(10, 4, 8), stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(10, 4, 8));
    // Eight copies of the word step down and to the right, the farthest drawn first; at i = 8 the
    // offset is 0.55 × depth across and the full depth down, 3.7 by 6.72 for the example above.
    for (int i = 8; i >= 1; --i)
        p.drawPath(word.translated(depth * i / 8 * 0.55, depth * i / 8));
    p.setPen(Qt::NoPen);
    // Layers 7 to 1 are refilled without a pen over the black stroked ones, with mix factors
    // running from 1 for the farthest to 1/7 next to the face; layer 8 is not refilled, so it
    // keeps the black edge at the back.
    for (int i = 7; i >= 1; --i) {
        p.setBrush(mix(QColor(110, 20, 14), QColor(170, 44, 20), i / 7.0));
        p.drawPath(word.translated(depth * i / 8 * 0.55, depth * i / 8));
    }
    // Outline and face.
    p.setPen(QPen(QColor(12, 6, 10), stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The thick outline is stroked first and the gradient face filled on top, so only the outer
    // half of the stroke stays visible around the letters.
    p.setBrush(Qt::NoBrush);
    p.drawPath(word);
    // The face gradient is built on the placed word's bounds, so its four stops span the letters
    // from top to bottom whatever the box.
    const QRectF face = word.boundingRect();
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(face,
                        {{0.0, QColor(255, 250, 214)},
                         {0.30, QColor(255, 214, 92)},
                         {0.55, QColor(250, 140, 30)},
                         {1.0, QColor(214, 52, 22)}}));
    p.drawPath(word);
    // A hard gloss line across the upper half.
    p.setClipPath(word);
    // Clipped to the word, this translucent white rectangle covers the top 36 percent of the face
    // with a sharp lower edge.
    p.setBrush(withAlpha(Qt::white, 70));
    p.drawRect(QRectF(face.left(), face.top(), face.width(), face.height() * 0.36));
    p.restore();
}

// A tag line set at a slant in white script-like italics with a dark outline.
void drawSlantedTag(QPainter &p, const QString &text, const QRectF &box, qreal angleDegrees)
{
    // The tag is set in bold italic serif at 100 points and scaled down to fit afterwards.
    QPainterPath words = textPath(text, font(QStringLiteral("DejaVu Serif"), 100, QFont::Bold, true), 2);
    const QRectF ink = words.boundingRect();
    // Fitting happens before the rotation, so the turned text's bounds end up larger than the
    // fitted size.
    const qreal k = std::min(box.width() / ink.width(), box.height() / ink.height());
    words = QTransform::fromScale(k, k).map(words);
    // Rotation is about the origin; placing afterwards centres the rotated bounds in the box.
    QTransform turn;
    turn.rotate(angleDegrees);
    words = placed(turn.map(words), box, Qt::AlignCenter);
    const qreal h = box.height();
    TextStyle style;
    style.fill = vertical(words.boundingRect(), {{0, Qt::white}, {1, QColor(200, 226, 255)}});
    style.outline = QColor(10, 14, 40);
    // The outline never gets thinner than 2 units; a 34-unit box gives 3.4 and a 56-unit box 5.6.
    style.outlineWidth = std::max<qreal>(2.0, h * 0.10);
    style.shadow = QColor(0, 0, 0, 200);
    // The shadow offset also scales with the box height: 1.7 across and 2.38 down for a 34-unit
    // box.
    style.shadowOffset = {h * 0.05, h * 0.07};
    drawText(p, words, style);
}

// ---------------------------------------------------------------------------------------------
// Main menu: an evening skyline, the map of Vostrel, the guide's title and twelve buttons.

struct MenuButton {
    // The label is read as Latin-1 when the button is drawn.
    const char *label;
    QRect area; // the click area laid over it
};

// Each button's picture is drawn over exactly its area, so changing a rectangle moves both the art
// and the click area. The side columns are 209 wide at x = 8 and 424; three buttons sit in the
// middle column under the title.
const std::array<MenuButton, 12> kMenuButtons = {{
    {"Features", QRect(8, 216, 209, 41)},
    {"Cheats", QRect(424, 216, 209, 41)},
    {"Clothing", QRect(8, 264, 209, 49)},
    {"Weapons", QRect(424, 264, 209, 49)},
    {"Eating", QRect(8, 320, 209, 41)},
    {"Walkthrough-Guide", QRect(424, 320, 209, 41)},
    {"Gangs", QRect(8, 368, 209, 41)},
    {"Vehicles", QRect(424, 368, 209, 41)},
    {"Zavev", QRect(224, 368, 193, 41)},
    {"Locations", QRect(8, 416, 209, 49)},
    {"Overview", QRect(424, 416, 209, 41)},
    {"Exit", QRect(232, 424, 185, 33)},
}};

// The gradient stops are placed between rect's top and horizon, so the warm colours sit just above
// the horizon; everything below is covered later by the skyline and water.
void drawEveningSky(QPainter &p, const QRectF &rect, qreal horizon)
{
    p.fillRect(rect,
               vertical(QRectF(rect.left(), rect.top(), rect.width(), horizon - rect.top()),
                        {{0.0, QColor(14, 16, 52)},
                         {0.30, QColor(44, 34, 96)},
                         {0.55, QColor(112, 52, 118)},
                         {0.78, QColor(214, 96, 86)},
                         {0.92, QColor(250, 160, 80)},
                         {1.0, QColor(255, 206, 120)}}));
    // The sun going down behind the towers.
    QRadialGradient sun(QPointF(rect.center().x(), horizon), rect.width() * 0.55);
    // The sun's glow is centred on the horizon at the middle of rect with a radius of 0.55 × the
    // width, 352 for a 640-wide sky, fading to transparent at its edge.
    sun.setColorAt(0.0, QColor(255, 236, 170, 230));
    sun.setColorAt(0.12, QColor(255, 190, 110, 150));
    sun.setColorAt(0.45, QColor(240, 110, 90, 40));
    sun.setColorAt(1.0, QColor(240, 110, 90, 0));
    p.fillRect(rect, sun);
    // Thin bands of cloud lit from below.
    Dice dice(7);
    // The sky has its own Dice with seed 7, so changes in the skyline or water draws do not move
    // the clouds or stars.
    p.setPen(Qt::NoPen);
    // Nine clouds; each takes four draws in turn: its height, its x, its width, and, inside
    // addRoundedRect, its thickness.
    for (int i = 0; i < 9; ++i) {
        // Clouds sit between 40 and 210 units above the horizon: for a horizon at 330, y runs from
        // 120 to 290.
        const qreal y = horizon - 40 - dice.range(0, 170);
        const qreal x = dice.range(rect.left() - 80, rect.right() - 40);
        const qreal w = dice.range(90, 240);
        // t is the cloud's height above the horizon as a share of 220: y = 290 gives 0.18 and
        // stays warm, y = 120 gives 0.95 and is mixed almost fully toward purple.
        const qreal t = std::clamp((horizon - y) / 220.0, 0.0, 1.0);
        const QColor lit = mix(QColor(255, 176, 120), QColor(150, 90, 160), t);
        QPainterPath cloud;
        // Each cloud is 3 to 7 units thick, rounded with a 3-unit radius.
        cloud.addRoundedRect(QRectF(x, y, w, dice.range(3, 7)), 3, 3);
        // The brush fades to transparent at both ends and holds alpha 120 across the middle 40
        // percent, so clouds have no hard ends.
        p.setBrush(linear(
            QPointF(x, y), QPointF(x + w, y),
            {{0, withAlpha(lit, 0)}, {0.3, withAlpha(lit, 120)}, {0.7, withAlpha(lit, 120)}, {1, withAlpha(lit, 0)}}));
        p.drawPath(cloud);
    }
    // A thin new moon high on the left.
    const QPointF moon(rect.left() + rect.width() * 0.09, rect.top() + (horizon - rect.top()) * 0.16);
    // The moon's radius is 1.4 percent of the width but never under 4; a 640-wide sky gives 8.96.
    const qreal mr = std::max<qreal>(4.0, rect.width() * 0.014);
    QPainterPath crescent;
    crescent.addEllipse(moon, mr, mr);
    QPainterPath bite;
    // The bite circle is slightly smaller and shifted right and up, so subtracting it leaves a
    // crescent lit on the left.
    bite.addEllipse(moon + QPointF(mr * 0.45, -mr * 0.2), mr * 0.95, mr * 0.95);
    p.setPen(Qt::NoPen);
    // The glow disc has four times the moon's radius and is painted first, so the crescent sits on
    // top of it.
    QRadialGradient moonGlow(moon, mr * 4);
    moonGlow.setColorAt(0, QColor(255, 250, 220, 60));
    moonGlow.setColorAt(1, QColor(255, 250, 220, 0));
    p.setBrush(moonGlow);
    p.drawEllipse(moon, mr * 4, mr * 4);
    p.setBrush(QColor(255, 250, 226));
    p.drawPath(crescent.subtracted(bite));
    // First stars.
    for (int i = 0; i < 60; ++i) {
        // Stars fall only in the top 40 percent of the sky, from y = 0 to 132 for a horizon at
        // 330.
        const QPointF at(dice.range(rect.left(), rect.right()),
                         dice.range(rect.top(), rect.top() + (horizon - rect.top()) * 0.4));
        const qreal r = dice.range(0.4, 1.0);
        // Each star's alpha is random between 90 and 220, so some are fainter than others.
        p.setBrush(withAlpha(QColor(255, 250, 230), int(dice.range(90, 220))));
        p.drawEllipse(at, r, r);
    }
}

// One row of buildings standing on baseY; far rows are paler and have fewer lit windows.
void drawSkylineRow(QPainter &p, Dice &dice, qreal left, qreal right, qreal baseY, qreal minH, qreal maxH,
                    const QColor &body, const QColor &rim, double litShare, qreal windowScale,
                    const std::function<qreal(qreal)> &heightBoost)
{
    // Towers are placed left to right until one starts at or past right, so the last one can run
    // past the edge.
    qreal x = left;
    while (x < right) {
        // Tower width and the window grid both scale with windowScale, so rows drawn with a larger
        // scale look nearer.
        const qreal w = dice.range(18, 46) * windowScale;
        // heightBoost is sampled at the tower's middle, so with the menu's frameTowers a tower at
        // the edge can grow to 2.05 times its random height.
        const qreal h = (dice.range(minH, maxH)) * heightBoost(x + w / 2);
        // The body runs 400 units below baseY, so whatever the row's base, the tower reaches the
        // bottom of the picture and hides rows behind it there.
        const QRectF tower(x, baseY - h, w, h + 400);
        QPainterPath shape;
        shape.addRect(tower);
        // Each roof is one of five cases: 0 leaves a flat top, 1 to 4 add a stepped top, spire,
        // mast or dome.
        const int roof = dice.below(5);
        if (roof == 1) { // stepped top
            // Each step overlaps the one below by one unit, so the merged outline has no hairline
            // seams.
            shape.addRect(QRectF(x + w * 0.2, tower.top() - h * 0.08, w * 0.6, h * 0.08 + 1));
            shape.addRect(QRectF(x + w * 0.38, tower.top() - h * 0.16, w * 0.24, h * 0.08 + 1));
        } else if (roof == 2) { // spire
            QPolygonF spire({QPointF(x + w * 0.3, tower.top() + 1), QPointF(x + w * 0.5, tower.top() - h * 0.3),
                             QPointF(x + w * 0.7, tower.top() + 1)});
            // The spire's base corners sit one unit inside the tower top so the two shapes overlap
            // rather than just touching.
            shape.addPolygon(spire);
            shape.closeSubpath();
        } else if (roof == 3) { // mast
            shape.addRect(QRectF(x + w * 0.5 - 0.8, tower.top() - h * 0.22, 1.6, h * 0.22 + 1));
        } else if (roof == 4) { // dome
            // The dome's circle has a diameter of 0.7 × the tower width and is centred 0.35 × the
            // width above the top, so its lower half falls inside the tower.
            shape.addEllipse(QRectF(x + w * 0.15, tower.top() - w * 0.35, w * 0.7, w * 0.7));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(body);
        // The parts overlap, so the shape is simplified into one outline before filling.
        p.drawPath(shape.simplified());
        // Evening light on the side facing the sun.
        const bool sunOnLeft = x + w / 2 > 320;
        // The lit strip is 18 percent of the tower's width on the side nearer x = 320, the sun's
        // position in the 640-wide menu: towers whose middle lies right of 320 are lit on their
        // left.
        const QRectF lit
            = sunOnLeft ? QRectF(x, tower.top(), w * 0.18, h) : QRectF(x + w * 0.82, tower.top(), w * 0.18, h);
        // The rim colour fades from alpha 170 at the tower top to transparent at the bottom of the
        // strip.
        p.setBrush(vertical(lit, {{0, withAlpha(rim, 170)}, {1, withAlpha(rim, 0)}}));
        p.drawRect(lit);
        // Windows.
        const qreal ww = 2.2 * windowScale, wh = 3.0 * windowScale;
        // At windowScale 1 windows are 2.2 by 3 on a 5 by 6.5 grid.
        const qreal gapX = 5.0 * windowScale, gapY = 6.5 * windowScale;
        // Window rows start 5 × windowScale below the top and stop 4 units above baseY, so no
        // window is drawn in the part below the base.
        for (qreal wy = tower.top() + 5 * windowScale; wy < baseY - 4; wy += gapY) {
            // Columns keep a 4 × windowScale margin on the left and about 3 on the right: a
            // 30-wide tower at scale 1 gets windows at x + 4, 9, 14, 19 and 24.
            for (qreal wx = x + 4 * windowScale; wx + ww < x + w - 3 * windowScale; wx += gapX) {
                // A window costs a Dice draw whether or not it is lit, so litShare changes which
                // later windows light up as well as how many.
                if (!dice.chance(litShare))
                    continue;
                // Two of the three choices are warm yellows and the third is a cool white.
                const int warm = dice.below(3);
                const QColor c = warm == 0 ? QColor(255, 226, 140)
                    : warm == 1            ? QColor(255, 196, 96)
                                           : QColor(220, 236, 255);
                p.setBrush(withAlpha(c, int(dice.range(150, 255))));
                p.drawRect(QRectF(wx, wy, ww, wh));
            }
        }
        // The gap to the next tower is 0 to 4 units, so towers never overlap.
        x += w + dice.range(0, 4);
    }
}

// The red suspension bridge across the estuary.
void drawBridge(QPainter &p, qreal left, qreal right, qreal deckY, qreal towerH)
{
    // The red is used as it is for the towers and darkened for the cable, hangers and deck.
    const QColor red(190, 46, 34);
    // The towers stand at 28 and 72 percent of the span; for the menu's 180 to 470 that is x =
    // 261.2 and 388.8.
    const qreal t1 = left + (right - left) * 0.28, t2 = left + (right - left) * 0.72;
    p.setPen(QPen(red.darker(130), 1.2));
    QPainterPath cable;
    // Both side spans start at 0.15 × towerH above the deck and rise to the tower tops, so the
    // cable never touches the deck.
    cable.moveTo(left, deckY - towerH * 0.15);
    cable.quadTo((left + t1) / 2, deckY - towerH * 0.25, t1, deckY - towerH);
    // The main span's control point sits just below the deck, but a quadratic only reaches half
    // way to its control point: the lowest point is 0.475 × towerH above the deck.
    cable.quadTo((t1 + t2) / 2, deckY + towerH * 0.05, t2, deckY - towerH);
    cable.quadTo((t2 + right) / 2, deckY - towerH * 0.25, right, deckY - towerH * 0.15);
    p.setBrush(Qt::NoBrush);
    p.drawPath(cable);
    p.setPen(QPen(withAlpha(red.darker(120), 160), 0.5));
    // Hangers: vertical lines from the main span's cable down to the deck.
    const int n = 40;
    // 39 points are sampled along the whole cable by length, side spans included.
    for (int i = 1; i < n; ++i) {
        // pointAtPercent measures along the path's length, so hangers are evenly spaced along the
        // cable rather than in x.
        const QPointF c = cable.pointAtPercent(qreal(i) / n);
        // Hangers are drawn only where the cable is more than one unit above the deck.
        if (c.y() < deckY - 1)
            p.drawLine(QPointF(c.x(), c.y()), QPointF(c.x(), deckY));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    // Each tower is two 1.8-wide legs with two crossbars; the legs start 2 units above the cable's
    // top and end 12 below the deck.
    for (qreal tx : {t1, t2}) {
        p.drawRect(QRectF(tx - 2.5, deckY - towerH - 2, 1.8, towerH + 14));
        p.drawRect(QRectF(tx + 0.7, deckY - towerH - 2, 1.8, towerH + 14));
        // The crossbars sit at 70 and 35 percent of the tower height above the deck.
        p.drawRect(QRectF(tx - 2.5, deckY - towerH * 0.7, 5.0, 1.4));
        p.drawRect(QRectF(tx - 2.5, deckY - towerH * 0.35, 5.0, 1.4));
    }
    // The deck is drawn last, in a darker red, so it covers the legs and hangers where they cross
    // it.
    p.setBrush(red.darker(140));
    p.drawRect(QRectF(left, deckY, right - left, 2.6));
}

// The map of Vostrel is drawn in its own space of kMapW x kMapH, scaled into the frame.
constexpr qreal kMapW = 300;
constexpr qreal kMapH = 186;
constexpr QColor kMapInk(30, 50, 30);
constexpr QColor kMapRiver(60, 120, 190);

// The frame: a dark bevelled panel with a drop shadow.
void mapFrame(QPainter &p, const QRectF &frame)
{
    // The panel's corners have a 9-unit radius, which the inner clip's 5-unit radius fits inside
    // after the 6-unit inset.
    QPainterPath panel;
    panel.addRoundedRect(frame, 9, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    // The shadow is the same shape shifted 3 right and 4 down and drawn first, so the panel covers
    // all of it but the lower right edge.
    p.drawPath(panel.translated(3, 4));
    p.setBrush(vertical(frame, {{0, QColor(70, 86, 130)}, {0.5, QColor(24, 30, 58)}, {1, QColor(12, 14, 30)}}));
    p.drawPath(panel);
    // A thin light rim is stroked last, over the gradient, as the bevel's edge.
    p.setPen(QPen(QColor(150, 170, 220), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(panel);
}

// The sea, with a hatching of waves off the west coast.
void mapSea(QPainter &p)
{
    // The whole map space is filled with sea first; the land covers it later.
    const qreal W = kMapW, H = kMapH;
    // The sea's gradient is centred on the bottom-left corner with a radius of the map width,
    // lighter toward the north-east.
    QRadialGradient sea(QPointF(0, H), W);
    sea.setColorAt(0, QColor(24, 70, 130));
    sea.setColorAt(1, QColor(50, 120, 180));
    p.fillRect(QRectF(0, 0, W, H), sea);
    p.setPen(QPen(QColor(120, 180, 230, 70), 0.6));
    // Wave rows are 8 units apart and each row's start moves by fmod(y × 1.7, 14), so rows are
    // staggered; the arcs stop at x = 80, off the west coast.
    for (qreal y = 6; y < H; y += 8)
        for (qreal x = 4 + std::fmod(y * 1.7, 14); x < 80; x += 14)
            p.drawArc(QRectF(x, y, 6, 3), 0, 180 * 16);
}

// The land: the west and south coasts face the sea, the estuary cuts in from the west and
// Bellcaster bay from the south.
QPainterPath mapCoast()
{
    // The coastline is traced clockwise from the top-right corner down the west coast and back
    // along the south coast.
    const qreal W = kMapW;
    QPainterPath land;
    // The outline starts and ends 5 units outside the top and right edges, so its stroke there
    // falls outside the clip and only the coasts show.
    land.moveTo(W + 5, -5);
    land.lineTo(62, -5);
    land.cubicTo(50, 14, 72, 24, 58, 40);
    land.cubicTo(48, 54, 66, 66, 60, 80);
    // The estuary is a narrow inlet from (56, 88) east to its head at (98, 96) and back out at
    // (60, 100); the river path starts at (96, 96), just inside that head.
    land.lineTo(56, 88); // estuary mouth north bank
    land.cubicTo(70, 90, 86, 92, 98, 96);
    land.cubicTo(86, 98, 72, 98, 60, 100); // estuary south bank
    land.cubicTo(54, 114, 68, 124, 64, 136);
    land.cubicTo(74, 150, 100, 150, 120, 156);
    land.cubicTo(138, 162, 150, 168, 156, 170);
    land.cubicTo(160, 154, 178, 154, 182, 170); // Bellcaster bay
    land.cubicTo(196, 160, 230, 166, 250, 164);
    land.cubicTo(270, 162, 290, 160, W + 5, 162);
    // Closing back up the right side outside the map completes the land as one area for fill and
    // clipping.
    land.lineTo(W + 5, -5);
    land.closeSubpath();
    return land;
}

// The land with its surf line, green in the north-west turning to sand in the south-east.
void mapLand(QPainter &p, const QPainterPath &land)
{
    // The surf line is drawn before the land and without a pen.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 236, 200, 90));
    // The copy shifted 1.5 left and 1.5 down shows only where the coast faces west or south, which
    // is where the sea is.
    p.drawPath(land.translated(-1.5, 1.5)); // surf line
    // The ground gradient runs along the map's diagonal, from green at the top left to sand at the
    // bottom right.
    QLinearGradient ground(QPointF(0, 0), QPointF(kMapW, kMapH));
    ground.setColorAt(0.0, QColor(118, 160, 84));
    ground.setColorAt(0.55, QColor(150, 172, 96));
    ground.setColorAt(1.0, QColor(214, 190, 128));
    // The land keeps this outline pen, which traces the coast over the surf line.
    p.setBrush(ground);
    p.setPen(QPen(kMapInk, 0.9));
    p.drawPath(land);
}

// Cinder Flats: the desert basin in the south-east, with its salt lake.
void mapDesert(QPainter &p)
{
    // The desert's glow is a radial gradient fading to transparent at 56 units, drawn in a 56 by
    // 34 ellipse, so it is flattened and soft-edged.
    QRadialGradient desert(QPointF(254, 140), 56);
    desert.setColorAt(0, QColor(236, 204, 146));
    desert.setColorAt(1, QColor(236, 204, 146, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(desert);
    p.drawEllipse(QPointF(254, 140), 56, 34);
    // The salt lake is a pale, slightly transparent ellipse to the right of and below the desert's
    // centre.
    p.setBrush(QColor(250, 246, 236, 210));
    p.drawEllipse(QPointF(266, 148), 11, 4);
}

// Kettle Pines: forest round a lake in the north.
void mapForest(QPainter &p, Dice &dice)
{
    // The lake is drawn first so the trees around it can overlap its edge.
    p.setBrush(QColor(70, 130, 190));
    p.drawEllipse(QPointF(168, 22), 7, 4);
    // Forty positions are drawn in a box round the lake and any too close to it are skipped, so
    // fewer than forty trees can appear.
    for (int i = 0; i < 40; ++i) {
        const QPointF at(dice.range(146, 204), dice.range(16, 40));
        // The y distance is weighted by 1.6, so the excluded area is an ellipse 10 units wide each
        // way and 6.25 high each way, a little larger than the lake.
        if (std::hypot(at.x() - 168, (at.y() - 22) * 1.6) < 10)
            continue;
        p.setBrush(QColor(34, 86, 44));
        p.drawPolygon(QPolygonF({at + QPointF(0, -3.5), at + QPointF(2.2, 1.5), at + QPointF(-2.2, 1.5)}));
    }
}

// Oldenvale's vineyard rows.
void mapVineyards(QPainter &p)
{
    // Eight parallel rows each 3.2 units below and 1 unit right of the last, each tilted up toward
    // the right by 4 units.
    p.setPen(QPen(QColor(96, 120, 52), 0.8));
    for (int i = 0; i < 8; ++i)
        p.drawLine(QPointF(112 + i * 1.0, 52 + i * 3.2), QPointF(150 + i * 1.0, 48 + i * 3.2));
}

// Sawtooth Ridge: snow-capped mountains in the east.
void mapMountains(QPainter &p)
{
    // Seven peaks; i % 2 and i % 3 vary their spacing, height and base so they do not form a
    // regular row.
    for (int i = 0; i < 7; ++i) {
        // For example i = 0 gives a peak at x = 232 with base y = 98 and height 13; i = 1 gives x
        // = 244, base 105, height 16.
        const qreal x = 232 + i * 9 + (i % 2) * 3, y = 92 + (i % 3) * 7;
        const qreal h = 13 + (i % 3) * 3;
        QPolygonF peak({QPointF(x - 8, y + 6), QPointF(x, y + 6 - h), QPointF(x + 8, y + 6)});
        p.setPen(QPen(QColor(60, 56, 52), 0.7));
        // The gradient jumps from light to dark between 0.5 and 0.51, a hard line down the peak's
        // middle that splits the lit west face from the shaded east face.
        p.setBrush(linear(QPointF(x - 8, y), QPointF(x + 8, y),
                          {{0, QColor(170, 160, 150)},
                           {0.5, QColor(140, 130, 120)},
                           {0.51, QColor(104, 96, 90)},
                           {1, QColor(90, 84, 80)}}));
        p.drawPolygon(peak);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 250, 255));
        // The snow cap shares the peak's apex and reaches 4 units down, 4.8 wide at its base.
        p.drawPolygon(
            QPolygonF({QPointF(x - 2.4, y + 6 - h + 4), QPointF(x, y + 6 - h), QPointF(x + 2.4, y + 6 - h + 4)}));
    }
}

// Greyfen Marshes: reed marks near the coast.
void mapMarshes(QPainter &p, Dice &dice)
{
    // These reeds share the Dice already used by the forest, so changing the number of trees moves
    // the reeds too.
    p.setPen(QPen(QColor(60, 100, 90), 0.7));
    // Each reed mark is a V of two strokes over a short horizontal line.
    for (int i = 0; i < 22; ++i) {
        const QPointF at(dice.range(72, 118), dice.range(110, 146));
        p.drawLine(at, at + QPointF(-1, -3));
        p.drawLine(at, at + QPointF(1, -3));
        p.drawLine(at + QPointF(-2.5, 0.4), at + QPointF(2.5, 0.4));
    }
}

// The rivers: the Tavra estuary to Alvarenza, the Riviere Grise past Port Varenne and its
// island, the Wendle into Bellcaster bay.
void mapRivers(QPainter &p)
{
    // Rivers are stroked only; the brush is cleared so the paths are not filled.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kMapRiver, 2.2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath tavra;
    // The estuary's river runs from the inlet's head east off the map's right edge, and is the
    // widest river at 2.2.
    tavra.moveTo(96, 96);
    tavra.cubicTo(130, 100, 160, 84, 200, 70);
    tavra.cubicTo(220, 62, 240, 50, kMapW + 5, 44);
    p.drawPath(tavra);
    p.setPen(QPen(kMapRiver, 1.6, Qt::SolidLine, Qt::RoundCap));
    // This river starts at the bay's shore at (169, 162) and runs north-east inland.
    QPainterPath wendle;
    wendle.moveTo(169, 162);
    wendle.cubicTo(176, 146, 200, 136, 214, 118);
    wendle.cubicTo(222, 108, 222, 96, 226, 86);
    p.drawPath(wendle);
    p.setPen(QPen(kMapInk, 0.6));
    // The island is filled in the ground gradient's middle colour with a thin ink edge.
    p.setBrush(QColor(150, 172, 96));
    p.drawEllipse(QPointF(226, 60), 6, 2.6);
}

// The roads between the three cities: yellow over a dark edge.
void mapRoads(QPainter &p)
{
    // Three separate subpaths joining the city marker positions used in mapLabels: west to
    // north-east, west to south, and north-east to south.
    QPainterPath roads;
    roads.moveTo(70, 92);
    roads.cubicTo(110, 70, 170, 70, 224, 58);
    roads.moveTo(70, 94);
    roads.cubicTo(80, 128, 130, 140, 169, 159);
    roads.moveTo(224, 58);
    roads.cubicTo(246, 88, 204, 132, 169, 159);
    p.setBrush(Qt::NoBrush);
    // The dark 2.4-wide stroke is drawn first and the yellow 1.2-wide one over it, leaving a
    // 0.6-unit dark edge on each side.
    p.setPen(QPen(QColor(70, 40, 20), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(roads);
    p.setPen(QPen(QColor(255, 214, 90), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(roads);
}

// A name on the map: a city's in white bold capitals, a region's in dark italics, centred on at.
void mapLabel(QPainter &p, const QString &text, QPointF at, qreal size, bool city)
{
    // City names are bold and upright, region names normal weight and italic, with slightly
    // different letter spacing.
    QPainterPath path = textPath(
        text, font(QStringLiteral("DejaVu Sans"), size, city ? QFont::Bold : QFont::Normal, !city), city ? 0.3 : 0.2);
    // Only x is shifted, by half the path's width; y is used as textPath returns it.
    path = path.translated(at - QPointF(path.boundingRect().width() / 2, 0));
    TextStyle style;
    style.fill = city ? QColor(255, 255, 255) : QColor(40, 34, 20);
    // City names get a dark outline, region names a translucent cream one, so each stands out on
    // the ground colours.
    style.outline = city ? QColor(20, 20, 40) : QColor(255, 250, 220, 170);
    style.outlineWidth = city ? 2.2 : 1.6;
    drawText(p, path, style);
}

// A city's marker: a red dot with a white centre.
void mapCity(QPainter &p, QPointF at)
{
    // The marker is a 4.2-radius red disc with a dark edge and a 1.5-radius white centre.
    p.setPen(QPen(QColor(20, 20, 30), 1.2));
    p.setBrush(QColor(230, 40, 40));
    p.drawEllipse(at, 4.2, 4.2);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawEllipse(at, 1.5, 1.5);
}

void mapLabels(QPainter &p)
{
    // These three positions match the road ends in mapRoads; moving a city needs both changed.
    mapCity(p, QPointF(70, 93));
    mapCity(p, QPointF(224, 58));
    mapCity(p, QPointF(169, 159));
    mapLabel(p, QStringLiteral("Oldenvale"), QPointF(140, 45), 8.5, false);
    mapLabel(p, QStringLiteral("Kettle Pines"), QPointF(178, 12), 8.0, false);
    mapLabel(p, QStringLiteral("Lowmarrow Coast"), QPointF(100, 12), 8.0, false);
    mapLabel(p, QStringLiteral("Greyfen Marshes"), QPointF(110, 126), 8.0, false);
    mapLabel(p, QStringLiteral("Sawtooth Ridge"), QPointF(258, 117), 8.0, false);
    mapLabel(p, QStringLiteral("Cinder Flats"), QPointF(256, 138), 8.0, false);
    mapLabel(p, QStringLiteral("ALVARENZA"), QPointF(90, 110), 11.5, true);
    mapLabel(p, QStringLiteral("PORT VARENNE"), QPointF(236, 80), 11.5, true);
    mapLabel(p, QStringLiteral("BELLCASTER"), QPointF(106, 174), 11.5, true);
}

// The compass rose in the north-west corner, north in red.
void mapCompass(QPainter &p)
{
    // This translation is not undone here; drawWorldMap resets the transform after this call.
    p.translate(28, 28);
    p.setPen(QPen(QColor(20, 20, 30), 0.7));
    // Each arm is a triangle pointing toward negative y; after drawing it the painter turns 90
    // degrees, so the four arms point in four directions and the first, in red, points up.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(i == 0 ? QColor(230, 60, 50) : QColor(240, 236, 220));
        p.drawPolygon(QPolygonF({QPointF(0, -12), QPointF(3, 0), QPointF(-3, 0)}));
        p.rotate(90);
    }
}

// The title plate under the top edge of the frame.
void mapTitle(QPainter &p, const QRectF &frame)
{
    // The title is drawn in the frame's outer coordinates, after drawWorldMap has restored the
    // painter.
    p.save();
    QPainterPath title
        = textPath(QStringLiteral("FREE STATE OF VOSTREL"), font(QStringLiteral("DejaVu Sans"), 7.5, QFont::Bold), 0.8);
    // The text is right aligned in a 9-unit band between 20 and 11 units above the frame's bottom,
    // 14 units in from the right edge.
    title = placed(title, QRectF(frame.left(), frame.bottom() - 20, frame.width() - 14, 9),
                   Qt::AlignRight | Qt::AlignVCenter);
    TextStyle ts;
    ts.fill = QColor(255, 236, 180);
    ts.outline = QColor(20, 16, 30, 220);
    ts.outlineWidth = 2.2;
    drawText(p, title, ts);
    p.restore();
}

// The map of Vostrel: three cities on the coast and the river, the countryside between them.
void drawWorldMap(QPainter &p, const QRectF &frame)
{
    // Everything from the frame to the compass runs inside this save, so the map's transform and
    // clip never reach the caller.
    p.save();
    mapFrame(p, frame);
    // The 6-unit inset leaves the frame's bevel visible round the map.
    const QRectF inner = frame.adjusted(6, 6, -6, -6);
    p.translate(inner.topLeft());
    // The two axes scale separately, so the map is stretched to fill the inner rectangle exactly.
    p.scale(inner.width() / kMapW, inner.height() / kMapH);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, kMapW, kMapH), 5, 5);
    // The rounded clip keeps the sea and everything after it inside the frame's inner corners.
    p.setClipPath(clip);
    mapSea(p);
    const QPainterPath land = mapCoast();
    mapLand(p, land);
    // Intersecting with the land keeps the regions, rivers and roads off the sea.
    p.setClipPath(land, Qt::IntersectClip);
    mapDesert(p);
    // The forest and marshes share this Dice with seed 11, drawn in that order.
    Dice dice(11);
    mapForest(p, dice);
    mapVineyards(p);
    mapMountains(p);
    mapMarshes(p, dice);
    mapRivers(p);
    mapRoads(p);
    // The clip goes back to the rounded rectangle, so labels and the compass can cross the coast
    // onto the sea.
    p.setClipPath(clip);
    mapLabels(p);
    mapCompass(p);
    // This clears the compass's translation; the restore below brings back the caller's transform
    // as well.
    p.resetTransform();
    p.restore();
    // The title is drawn after the restore, unclipped, in the caller's coordinates.
    mapTitle(p, frame);
}

// The menu's skyline, far to near: a hazy back row, the bridge, then tall towers framing the map.
void menuSkyline(QPainter &p, Dice &dice, qreal horizon)
{
    // A heightBoost of 1 everywhere leaves the back row's heights as drawn.
    auto flat = [](qreal) { return 1.0; };
    auto frameTowers = [](qreal x) {
        const qreal d = std::abs(x - 320) / 320; // 0 in the middle, 1 at the edges
        // The boost grows with the square of the distance from x = 320: 0.55 in the middle, 0.925
        // at x = 160 and 2.05 at either edge, so low towers sit under the map and tall ones frame
        // the sides.
        return 0.55 + 1.5 * d * d;
    };
    // The back row stands on the horizon, pale and small, with 10 percent of its windows lit.
    drawSkylineRow(p, dice, -10, 650, horizon, 40, 110, QColor(92, 60, 110), QColor(255, 170, 120), 0.10, 0.8, flat);
    // The bridge is drawn between the back and middle rows, so middle-row towers cover parts of
    // it.
    drawBridge(p, 180, 470, horizon - 14, 60);
    // The middle row stands 30 units below the horizon.
    drawSkylineRow(p, dice, -10, 650, horizon + 30, 60, 150, QColor(40, 30, 66), QColor(255, 150, 90), 0.22, 1.0,
                   frameTowers);
    // The front row stands 70 units below the horizon, where the water begins, and runs 10 units
    // wider on each side than the others.
    drawSkylineRow(p, dice, -20, 660, horizon + 70, 40, 120, QColor(18, 16, 36), QColor(255, 130, 70), 0.30, 1.25,
                   frameTowers);
}

// Water in the foreground, catching the lit windows, the riverside road's head- and tail-light
// trails along the quay, and the sunset's glitter.
void menuWater(QPainter &p, Dice &dice, const QRectF &water)
{
    // The water darkens from top to bottom.
    p.fillRect(water, vertical(water, {{0, QColor(40, 30, 70)}, {1, QColor(6, 8, 24)}}));
    p.setPen(Qt::NoPen);
    // 260 reflections, each draws five numbers in this order: depth, x, colour, alpha and width.
    for (int i = 0; i < 260; ++i) {
        const qreal y = water.top() + 2 + dice.uniform() * (water.height() - 4);
        const qreal x = dice.range(0, 640);
        const int warm = dice.below(3);
        const QColor c = warm == 0 ? QColor(255, 226, 140) : warm == 1 ? QColor(255, 150, 80) : QColor(200, 220, 255);
        // Alpha falls with depth: a reflection half way down the water keeps half of its random
        // alpha.
        p.setBrush(withAlpha(c, int(dice.range(40, 130) * (1.0 - (y - water.top()) / water.height()))));
        p.drawRect(QRectF(x, y, dice.range(2, 7), 0.9));
    }
    // Lane 0 is white headlights and lane 1 red tail lights, 1.6 units apart just above the
    // water's top edge, along the quay.
    for (int lane = 0; lane < 2; ++lane) {
        // For the menu's water top at y = 400 the lanes sit at 397.5 and 399.1.
        const qreal y = water.top() - 2.5 + lane * 1.6;
        const QColor c = lane == 0 ? QColor(255, 240, 200) : QColor(255, 60, 50);
        for (int i = 0; i < 14; ++i) {
            const qreal x = dice.range(-20, 640);
            const qreal w = dice.range(20, 70);
            p.setBrush(linear(QPointF(x, y), QPointF(x + w, y),
                              {{0, withAlpha(c, 0)}, {0.5, withAlpha(c, 220)}, {1, withAlpha(c, 0)}}));
            p.drawRect(QRectF(x, y, w, 1.2));
        }
    }
    // Seventy glitter bars under the sun at x = 320.
    for (int i = 0; i < 70; ++i) {
        // Raising uniform() to the power 1.5 pulls more bars toward the top of the water.
        const qreal y = water.top() + 2 + std::pow(dice.uniform(), 1.5) * (water.height() - 4);
        // The spread widens with depth: plus or minus 60 at the top, about 151 at 76 units down.
        const qreal x = 320 + dice.range(-1, 1) * (60 + (y - water.top()) * 1.2);
        const qreal w = dice.range(6, 30);
        p.setBrush(withAlpha(QColor(255, 170, 90), int(dice.range(60, 170))));
        p.drawRect(QRectF(x - w / 2, y, w, 1.1));
    }
}

// The guide's title in the middle column, over a dark halo.
void menuTitle(QPainter &p)
{
    // The halo sits behind the title's middle column and fades out over 120 units, darkening the
    // skyline behind the text.
    QRadialGradient halo(QPointF(320, 300), 120);
    halo.setColorAt(0, QColor(0, 0, 0, 150));
    halo.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(200, 210, 240, 160), halo);
    // The tag is turned 7 degrees anticlockwise over the logo.
    drawSlantedTag(p, QStringLiteral("Zivizerozo Zavev"), QRectF(226, 222, 188, 34), -7);
    // The logo's box sits between the tag and the subtitle; drawVostrelLogo fits the word to it.
    drawVostrelLogo(p, QRectF(228, 268, 184, 56));
    QPainterPath year
        = textPath(QStringLiteral("THE COMPLETE GUIDE"), font(QStringLiteral("DejaVu Sans"), 9, QFont::Bold), 1.6);
    // The subtitle is centred in a 193 by 12 band, the same width as the Zavev button below it.
    year = placed(year, QRectF(224, 336, 193, 12), Qt::AlignCenter);
    TextStyle ys;
    ys.fill = QColor(255, 226, 160);
    ys.outline = QColor(0, 0, 0, 200);
    ys.outlineWidth = 2.0;
    drawText(p, year, ys);
}

// The buttons, each filling its click area, over a soft shadow.
void menuButtons(QPainter &p)
{
    // Each button gets a shadow, then the glossy face, then its label, in that order.
    for (const MenuButton &b : kMenuButtons) {
        // The click area's rectangle is shrunk by half a unit on each side: QRect(8, 216, 209, 41)
        // becomes 8.5, 216.5, 208 by 40.
        const QRectF r = QRectF(b.area).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        // The shadow is the button's shape moved 1.5 down and drawn first.
        p.drawRoundedRect(r.translated(0, 1.5), 12, 12);
        ButtonStyle style;
        style.radius = 12;
        style.outlineWidth = 1.6;
        drawGlossyButton(p, r, style);
        // The label is drawn at size 18 over the button.
        drawButtonLabel(p, r, QString::fromLatin1(b.label), 18);
    }
}

QImage drawMenuArt()
{
    // Layers are drawn back to front: sky, skyline, water, map, title and buttons, each covering
    // the ones before.
    return supersampled(640, 480, 3, Qt::black, [](QPainter &p) {
        const qreal horizon = 330;
        drawEveningSky(p, QRectF(0, 0, 640, 480), horizon);
        // One Dice with seed 2005 feeds the skyline and then the water, so any change in the
        // skyline's draws also changes the water.
        Dice dice(2005);
        menuSkyline(p, dice, horizon);
        // The water starts at horizon + 70, the front skyline row's base, and runs to the bottom
        // of the 480-high picture.
        menuWater(p, dice, QRectF(0, horizon + 70, 640, 480 - horizon - 70));
        // The map covers the skyline's middle, where the frameTowers boost keeps the towers
        // lowest.
        drawWorldMap(p, QRectF(168, 10, 304, 192)); // the map of the country in the upper middle
        menuTitle(p);
        menuButtons(p);
    });
}

// ---------------------------------------------------------------------------------------------
// Splash: the guide's title among comic panels of the game's people and places.

const QColor kInk(12, 10, 14);

// The four colours come first and have no defaults, so the brace initialisers in the factory
// functions fill them in this order: skin, hair, jacket, shirt.
struct Character {
    enum class Hair { Short, Slick, Bald, Scarf, Hat };
    QColor skin;
    QColor hair;
    QColor jacket;
    QColor shirt;
    // Short hair unless a character sets another style.
    Hair style = Hair::Short;
    QColor tie = Qt::transparent; // transparent: open collar
    QColor hat = Qt::transparent; // Hat and Scarf styles
    bool sunglasses = false;
    bool moustache = false;
    bool beard = false;    // full beard
    bool jawBeard = false; // a thin beard along the jaw line
    bool cigar = false;
    // A gold arc drawn over the collar when set.
    bool chain = false;
    qreal turn = 0;    // -1 .. 1: features move to the left or right
    qreal frown = 0.5; // 0 calm .. 1 angry brows
};

// A comic bust is drawn in a 100 x 120 box: bold ink lines, flat colour, hard shadow with
// halftone. t is how far the face's features move with the character's turn.

constexpr qreal kInkWidth = 2.6;

// Round caps and joins keep the thick comic lines from showing sharp corners.
QPen inkPen(qreal w = kInkWidth)
{
    return QPen(kInk, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The jacket's shoulders, shaded on the right with halftone.
void bustShoulders(QPainter &p, const Character &c, qreal t)
{
    // The torso runs past both sides of the 100-unit box and 4 units below its 120-unit bottom, so
    // it fills the bottom corners.
    QPainterPath torso;
    torso.moveTo(-6, 124);
    torso.cubicTo(-4, 104, 10, 94, 34, 90);
    torso.lineTo(66, 90);
    torso.cubicTo(90, 94, 104, 104, 106, 124);
    torso.closeSubpath();
    p.setPen(inkPen());
    p.setBrush(c.jacket);
    p.drawPath(torso);
    p.save();
    p.setClipPath(torso);
    p.setPen(Qt::NoPen);
    p.setBrush(c.jacket.darker(150));
    // The shadow polygon starts at the collar just right of the middle, moved by t, and runs off
    // the right side of the box; the clip trims it to the torso.
    p.drawPolygon(QPolygonF({QPointF(64 + t, 88), QPointF(110, 96), QPointF(110, 130), QPointF(76 + t, 130)}));
    // The dot callback returns 1.1 for points right of x = 70 + t and 0 elsewhere, so the halftone
    // follows the shaded side.
    drawHalftone(p, torso, withAlpha(kInk, 90), 4.0, 45, [&](QPointF q) { return q.x() > 70 + t ? 1.1 : 0.0; });
    p.restore();
}

// The shirt in the open collar, the tie, the lapels and a gold chain.
void bustCollar(QPainter &p, const Character &c, qreal t)
{
    // The shirt is a V from the collar line down to a point at (50 + t, 122).
    QPainterPath shirt;
    shirt.moveTo(38 + t, 90);
    shirt.lineTo(50 + t, 122);
    shirt.lineTo(62 + t, 90);
    shirt.closeSubpath();
    p.setPen(inkPen(2.0));
    p.setBrush(c.shirt);
    p.drawPath(shirt);
    // A fully transparent tie colour, the default, skips the tie and leaves the collar open.
    if (c.tie.alpha() > 0) {
        p.setBrush(c.tie);
        p.drawPolygon(QPolygonF({QPointF(47 + t, 92), QPointF(53 + t, 92), QPointF(51.5 + t, 97), QPointF(55 + t, 118),
                                 QPointF(50 + t, 123), QPointF(45 + t, 118), QPointF(48.5 + t, 97)}));
    }
    // The lapels are drawn after the tie, so they overlap its sides.
    p.setBrush(c.jacket.lighter(110));
    p.drawPolygon(QPolygonF(
        {QPointF(34 + t, 90), QPointF(40 + t, 90), QPointF(50 + t, 120), QPointF(36 + t, 104), QPointF(40 + t, 98)}));
    p.drawPolygon(QPolygonF(
        {QPointF(66 + t, 90), QPointF(60 + t, 90), QPointF(50 + t, 120), QPointF(64 + t, 104), QPointF(60 + t, 98)}));
    if (c.chain) {
        p.setPen(QPen(QColor(250, 206, 60), 2.2));
        p.setBrush(Qt::NoBrush);
        // The arc runs 140 degrees from 200 degrees, the lower part of its ellipse, so the chain
        // hangs round the neck.
        p.drawArc(QRectF(38 + t, 78, 24, 26), 200 * 16, 140 * 16);
    }
}

// The neck moves 0.3 × t and the ears 0.4 × t, less than the face's features, so a turn looks like
// the head rotating rather than sliding.
void bustNeckAndEars(QPainter &p, const Character &c, qreal t)
{
    p.setPen(inkPen());
    p.setBrush(c.skin.darker(125));
    // The neck is in a darker skin colour and drawn before the head, which covers its top.
    p.drawRect(QRectF(40 + t * 0.3, 70, 20, 22));
    p.setBrush(c.skin);
    // A headscarf covers the ears, so they are not drawn for that style.
    if (c.style != Character::Hair::Scarf) {
        p.drawEllipse(QPointF(27 + t * 0.4, 50), 4.5, 7);
        p.drawEllipse(QPointF(73 + t * 0.4, 50), 4.5, 7);
    }
}

// A full beard, or a thin one along the jaw with a chin strip; drawn inside the head.
void bustBeard(QPainter &p, const Character &c, qreal t)
{
    // The full beard is a crescent from ear to ear: its outer curve follows the jaw to y = 82 and
    // its inner curve comes back along y = 68.
    if (c.beard) {
        QPainterPath beard;
        beard.moveTo(27, 48);
        beard.cubicTo(28, 66, 38, 82, 50, 82);
        beard.cubicTo(62, 82, 72, 66, 73, 48);
        beard.cubicTo(68, 62, 60, 68, 50, 68);
        beard.cubicTo(40, 68, 32, 62, 27, 48);
        p.setBrush(c.hair);
        p.drawPath(beard);
    }
    // The jaw beard is a thick stroke along the jaw; clipped to the head by the caller, only its
    // inner half shows.
    if (c.jawBeard) {
        QPainterPath jaw;
        jaw.moveTo(28, 50);
        jaw.cubicTo(29, 64, 34, 74, 42, 79);
        jaw.cubicTo(46, 81, 54, 81, 58, 79);
        jaw.cubicTo(66, 74, 71, 64, 72, 50);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(c.hair, 5.0, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(jaw);
        p.setPen(QPen(c.hair, 2.0, Qt::SolidLine, Qt::RoundCap));
        // Only the chin strip moves with t; the jaw line stays fixed to the head's outline.
        p.drawLine(QPointF(50 + t, 74), QPointF(50 + t, 80)); // chin strip
    }
}

// The head: skin, the shadow side in halftone, the beard, then the ink outline over them.
void bustHead(QPainter &p, const Character &c, qreal t)
{
    // The head outline is fixed and does not move with t; only the features inside it shift.
    QPainterPath head;
    head.moveTo(50, 14);
    head.cubicTo(66, 14, 73, 26, 72.5, 42);
    head.cubicTo(72, 58, 68, 70, 60, 76);
    head.cubicTo(55, 80, 45, 80, 40, 76);
    head.cubicTo(32, 70, 28, 58, 27.5, 42);
    head.cubicTo(27, 26, 34, 14, 50, 14);
    p.setBrush(c.skin);
    p.drawPath(head);
    // Until the restore, everything is clipped to the head, so the shadow and beard cannot cross
    // its outline.
    p.save();
    p.setClipPath(head);
    p.setPen(Qt::NoPen);
    QPainterPath shade;
    // The shadow's left edge moves with t, so a character turned right shows less shadow; its
    // other sides lie outside the head and are clipped away.
    shade.moveTo(58 + t, 10);
    shade.cubicTo(70 + t, 34, 56 + t, 60, 66 + t, 86);
    shade.lineTo(90, 86);
    shade.lineTo(90, 10);
    shade.closeSubpath();
    p.setBrush(c.skin.darker(128));
    p.drawPath(shade);
    // A constant dot value of 0.8 over the whole shadow.
    drawHalftone(p, shade, withAlpha(c.skin.darker(200), 110), 3.2, 45, [](QPointF) { return 0.8; });
    // The beard is drawn inside the head's clip and above the shadow, so it covers the shading.
    bustBeard(p, c, t);
    p.restore();
    // The outline is drawn last, over the skin, shadow and beard, so it stays unbroken.
    p.setPen(inkPen());
    p.setBrush(Qt::NoBrush);
    p.drawPath(head);
}

// The hair's lower edge comes down to y = 44 at both sides, over the tops of the ears.
void shortHair(QPainter &p, const Character &c)
{
    QPainterPath hair;
    hair.moveTo(27, 44);
    hair.cubicTo(24, 22, 34, 10, 50, 10);
    hair.cubicTo(66, 10, 76, 22, 73, 44);
    // The hairline dips to a small peak at (48, 24), slightly left of the middle.
    hair.cubicTo(70, 32, 64, 26, 56, 26);
    hair.lineTo(48, 24);
    hair.lineTo(42, 27);
    hair.cubicTo(34, 28, 30, 34, 27, 44);
    p.setBrush(c.hair);
    p.drawPath(hair);
}

// Hair combed back with a shine.
void slickHair(QPainter &p, const Character &c)
{
    // The slicked hair comes down to y = 46 at the sides and its hairline curves higher on the
    // right.
    QPainterPath hair;
    hair.moveTo(27, 46);
    hair.cubicTo(22, 20, 36, 8, 52, 9);
    hair.cubicTo(68, 10, 78, 22, 73, 46);
    hair.cubicTo(71, 30, 62, 22, 44, 24);
    hair.cubicTo(36, 26, 30, 34, 27, 46);
    p.setBrush(c.hair);
    p.drawPath(hair);
    // The two shine arcs keep the 1.2 lighter pen and the hair brush is not reused for them, since
    // drawArc draws only a line.
    p.setPen(QPen(c.hair.lighter(150), 1.2));
    p.drawArc(QRectF(34, 12, 34, 22), 40 * 16, 100 * 16);
    p.drawArc(QRectF(38, 15, 30, 22), 40 * 16, 90 * 16);
}

// A shine on the scalp and hair left only over the ears.
void baldHead(QPainter &p, const Character &c)
{
    // The shine is a white ellipse without an outline, left of the head's centre.
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(Qt::white, 150));
    p.drawEllipse(QPointF(42, 22), 6, 3);
    p.setPen(inkPen());
    p.setBrush(c.hair);
    // Each side patch is the half of an ellipse nearer the ear: the chord from 90 degrees over 180
    // takes the left half, and from -90 the right half.
    p.drawChord(QRectF(23, 34, 10, 24), 90 * 16, 180 * 16);
    p.drawChord(QRectF(67, 34, 10, 24), -90 * 16, 180 * 16);
}

// A polka-dot headscarf with a little hair showing under it.
void headscarf(QPainter &p, const Character &c)
{
    // The scarf wraps from the chin round the head: its outer edge runs over the crown and down to
    // two tails at the bottom, and its inner edge frames the face.
    QPainterPath scarf;
    scarf.moveTo(22, 60);
    scarf.cubicTo(16, 20, 32, 6, 50, 6);
    scarf.cubicTo(68, 6, 84, 20, 78, 60);
    scarf.cubicTo(80, 72, 74, 84, 66, 92);
    // The opening for the face is traced inside the outer shape, and both stay in one subpath, so
    // the face is left unfilled.
    scarf.lineTo(62, 80);
    scarf.cubicTo(70, 64, 72, 40, 64, 30);
    scarf.cubicTo(56, 24, 44, 24, 36, 30);
    scarf.cubicTo(28, 40, 30, 64, 38, 80);
    scarf.lineTo(34, 92);
    scarf.cubicTo(26, 84, 20, 72, 22, 60);
    p.setBrush(c.hat);
    p.drawPath(scarf);
    p.save();
    p.setClipPath(scarf);
    p.setPen(Qt::NoPen);
    p.setBrush(c.hat.lighter(160));
    // Twelve dots in three rows of four; each row shifts 5 right and 26 down, and the clip keeps
    // dots outside the scarf from showing.
    for (int i = 0; i < 12; ++i)
        p.drawEllipse(QPointF(24 + (i % 4) * 16 + (i / 4) * 5, 14 + (i / 4) * 26), 3, 3);
    p.restore();
    // The fringe is a thin sliver along the top of the face opening.
    QPainterPath fringe;
    fringe.moveTo(36, 31);
    fringe.cubicTo(42, 26, 58, 26, 64, 31);
    fringe.cubicTo(56, 30, 44, 30, 36, 31);
    p.setBrush(c.hair);
    p.drawPath(fringe);
}

// A brimmed hat with a band.
void brimmedHat(QPainter &p, const Character &c)
{
    // The brim is a flat ellipse 76 wide at y 24 to 36; the crown sits on it.
    QPainterPath hat;
    hat.addEllipse(QRectF(12, 24, 76, 12));
    QPainterPath crown;
    crown.moveTo(26, 30);
    crown.cubicTo(26, 14, 32, 6, 50, 6);
    crown.cubicTo(68, 6, 74, 14, 74, 30);
    crown.closeSubpath();
    // Both the brim and crown use the pen set by bustHair.
    p.setBrush(c.hat);
    p.drawPath(hat);
    p.drawPath(crown);
    p.setPen(Qt::NoPen);
    // The band is a plain dark rectangle across the crown's base, drawn without a pen.
    p.setBrush(c.hat.darker(170));
    p.drawRect(QRectF(27, 22, 46, 5));
    p.setBrush(c.hat.darker(130));
    // The lower half of a wider ellipse, darker than the hat, shades the brim's underside.
    p.drawChord(QRectF(14, 26, 72, 18), 180 * 16, 180 * 16);
}

// Every style sets its own brush; the ink pen set here is kept by the styles that do not change
// it.
void bustHair(QPainter &p, const Character &c)
{
    p.setPen(inkPen());
    switch (c.style) {
    case Character::Hair::Short:
        shortHair(p, c);
        break;
    case Character::Hair::Slick:
        slickHair(p, c);
        break;
    case Character::Hair::Bald:
        baldHead(p, c);
        break;
    case Character::Hair::Scarf:
        headscarf(p, c);
        break;
    case Character::Hair::Hat:
        brimmedHat(p, c);
        break;
    }
}

// Dark glasses with a blue reflection, across both eyes at height ey.
void bustSunglasses(QPainter &p, qreal t, qreal ey)
{
    // The glasses reach the head's outline at x = 27 and 73 at both ends and do not move with t;
    // only their lower edge and bridge shift.
    QPainterPath glasses;
    glasses.moveTo(27, ey - 4);
    glasses.cubicTo(40, ey - 6, 60, ey - 6, 73, ey - 4);
    // The lower edge dips to ey + 8 under each lens and rises to ey + 2 at the bridge, moved by t.
    glasses.cubicTo(72, ey + 4, 68, ey + 8, 61 + t, ey + 8);
    glasses.cubicTo(55 + t, ey + 8, 53 + t, ey + 3, 50 + t, ey + 2);
    glasses.cubicTo(47 + t, ey + 3, 45 + t, ey + 8, 39 + t, ey + 8);
    glasses.cubicTo(32, ey + 8, 28, ey + 4, 27, ey - 4);
    p.setPen(inkPen(2.0));
    p.setBrush(QColor(16, 18, 26));
    p.drawPath(glasses);
    p.save();
    // The reflection strips are clipped to the glasses, so they may run past the frame's outline
    // in the code.
    p.setClipPath(glasses);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 200, 255, 200));
    p.drawPolygon(QPolygonF(
        {QPointF(33 + t, ey - 6), QPointF(37 + t, ey - 6), QPointF(32 + t, ey + 9), QPointF(28 + t, ey + 9)}));
    p.drawPolygon(QPolygonF(
        {QPointF(55 + t, ey - 6), QPointF(57.5 + t, ey - 6), QPointF(52.5 + t, ey + 9), QPointF(50 + t, ey + 9)}));
    p.restore();
}

// The brows (lower in the middle the angrier the character), then the eyes or the sunglasses.
void bustEyes(QPainter &p, const Character &c, qreal t)
{
    // The eyes sit 20 apart at x = 40 + t and 60 + t, at height 46.
    const qreal ex = 40 + t, ex2 = 60 + t, ey = 46;
    p.setPen(inkPen(3.2));
    // The brows' outer ends rise by 1.5 × frown and their inner ends drop by 3 × frown: frown 1
    // gives a left brow from (33 + t, 38.5) to (45 + t, 43), frown 0 one from (33 + t, 40) to (45
    // + t, 41).
    p.drawLine(QPointF(ex - 7, ey - 6 - c.frown * 1.5), QPointF(ex + 5, ey - 5 + c.frown * 3));
    p.drawLine(QPointF(ex2 + 7, ey - 6 - c.frown * 1.5), QPointF(ex2 - 5, ey - 5 + c.frown * 3));
    // With sunglasses the eyes are not drawn at all; the brows stay visible above them.
    if (c.sunglasses) {
        bustSunglasses(p, t, ey);
        return;
    }
    for (qreal x : {ex, ex2}) {
        QPainterPath eye;
        eye.moveTo(x - 5, ey + 1);
        eye.quadTo(x, ey - 3, x + 5, ey + 1);
        eye.quadTo(x, ey + 4, x - 5, ey + 1);
        p.setPen(inkPen(1.4));
        p.setBrush(Qt::white);
        p.drawPath(eye);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        // The pupils shift by 1.5 × turn, not by t, so a turn of 0.4 moves them 0.6.
        p.drawEllipse(QPointF(x + c.turn * 1.5, ey + 0.6), 1.8, 1.8);
    }
}

// A lit cigar in the corner of the mouth, smoke rising from it.
void bustCigar(QPainter &p, qreal t)
{
    // The cigar is drawn in a turned frame and smoke in the bust's own frame.
    p.setPen(inkPen(1.6));
    p.setBrush(QColor(130, 80, 40));
    p.save();
    // The cigar sits at the right corner of the mouth, angled 12 degrees downward.
    p.translate(56 + t, 70);
    p.rotate(12);
    p.drawRoundedRect(QRectF(0, -2.2, 20, 4.4), 2, 2);
    p.setBrush(QColor(255, 120, 40));
    // The lit tip is the last 2.5 units of the 20-unit cigar.
    p.drawRect(QRectF(18, -2.2, 2.5, 4.4));
    p.restore();
    // The smoke starts just past the cigar's tip and curls up; its position ignores the 12-degree
    // turn.
    p.setPen(QPen(withAlpha(Qt::white, 140), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath smoke;
    smoke.moveTo(77 + t, 72);
    smoke.cubicTo(84 + t, 62, 74 + t, 54, 84 + t, 44);
    p.drawPath(smoke);
}

// The nose, the moustache, the mouth and the cigar.
void bustMouth(QPainter &p, const Character &c, qreal t)
{
    // The nose, moustache and mouth all use this 2-unit ink pen.
    p.setPen(inkPen(2.0));
    p.setBrush(Qt::NoBrush);
    QPainterPath nose;
    nose.moveTo(50 + t, 50);
    // The nose tip moves 1.2 × t, a little more than the other features, so it points toward the
    // turn.
    nose.cubicTo(52 + t * 1.2, 56, 55 + t * 1.2, 59, 53 + t * 1.2, 61);
    nose.lineTo(47 + t, 61);
    p.drawPath(nose);
    // The moustache is filled with the hair colour; the brush is cleared afterwards so the mouth
    // line is not filled.
    if (c.moustache) {
        QPainterPath m;
        m.moveTo(41 + t, 68);
        m.cubicTo(44 + t, 63, 56 + t, 63, 59 + t, 68);
        m.cubicTo(54 + t, 66, 46 + t, 66, 41 + t, 68);
        p.setBrush(c.hair);
        p.drawPath(m);
        p.setBrush(Qt::NoBrush);
    }
    // The mouth is a short, nearly flat stroke below the moustache.
    p.drawLine(QPointF(44 + t, 70), QPointF(56 + t, 69));
    if (c.cigar)
        bustCigar(p, t);
}

// The bust is drawn in its 100 by 120 space moved to at and scaled; scale 1.2 gives a 120 by 144
// bust.
void drawBust(QPainter &p, const Character &c, const QPointF &at, qreal scale)
{
    p.save();
    p.translate(at);
    p.scale(scale, scale);
    // t is turn × 6 units: a turn of 0.4 moves the features 2.4 to the right.
    const qreal t = c.turn * 6;
    // Parts are painted back to front; the head covers the neck's top and the hair covers the
    // head's top, so this order must stay.
    bustShoulders(p, c, t);
    bustCollar(p, c, t);
    bustNeckAndEars(p, c, t);
    bustHead(p, c, t);
    bustHair(p, c);
    bustEyes(p, c, t);
    bustMouth(p, c, t);
    p.restore();
}

// A comic panel: fill, halftone toward the edges, speed lines from focus, white border.
void panelBackground(QPainter &p, const QPolygonF &shape, const QColor &base, const QColor &dots, const QPointF &focus,
                     bool speedLines)
{
    // The polygon is closed explicitly so fill, clip and halftone all use the same closed area.
    QPainterPath area;
    area.addPolygon(shape);
    area.closeSubpath();
    p.save();
    p.setClipPath(area);
    p.fillPath(area, base);
    // reach is the larger side of the panel's bounds; all distances below are measured in shares
    // of it.
    const qreal reach = std::max(shape.boundingRect().width(), shape.boundingRect().height());
    // The dots grow with distance from focus, so the focus itself stays clear.
    drawHalftone(p, area, dots, 5.0, 30, [&](QPointF q) {
        const qreal d = std::hypot(q.x() - focus.x(), q.y() - focus.y()) / reach;
        // The value is 3.4 × the distance share minus 0.35, clamped to 0..2.1: 0 up to about 0.1
        // of reach, 1.35 at half, and the full 2.1 from about 0.72 on.
        return std::clamp(d * 3.4 - 0.35, 0.0, 2.1);
    });
    if (speedLines) {
        // The seed comes from the focus point, focus.x × 1000 + focus.y, so each panel's rays are
        // fixed but differ from panel to panel: a focus at (110, 60) gives 110060.
        Dice dice(quint64(focus.x() * 1000 + focus.y()));
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(Qt::white, 150));
        for (int i = 0; i < 36; ++i) {
            // Each ray takes three draws in order: its angle, its inner radius and its half-width.
            const qreal a = dice.range(0, 2 * std::numbers::pi);
            const qreal r0 = reach * dice.range(0.35, 0.55);
            const qreal w = dice.range(0.008, 0.02);
            // Each ray is a thin triangle from 0.35 to 0.55 of reach out from focus to 1.5 ×
            // reach, past the panel edge; the clip trims it.
            QPolygonF ray({focus + QPointF(std::cos(a), std::sin(a)) * r0,
                           focus + QPointF(std::cos(a - w), std::sin(a - w)) * reach * 1.5,
                           focus + QPointF(std::cos(a + w), std::sin(a + w)) * reach * 1.5});
            p.drawPolygon(ray);
        }
    }
    p.restore();
}

// The border is drawn over the panel's edges in white with mitre joins, so each panel's corners
// stay sharp.
void panelBorder(QPainter &p, const QPolygonF &shape)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    // A 3-unit pen puts 1.5 units on each side of the edge, so borders of panels 8 apart leave a
    // 5-unit black gap.
    p.setPen(QPen(QColor(250, 248, 240), 3.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolygon(shape);
    p.restore();
}

// A yellow caption box with a name in comic capitals.
void caption(QPainter &p, const QString &text, const QPointF &topLeft, qreal size = 9)
{
    // The caption's text is bold condensed sans at the given size, 9 unless a smaller one is
    // passed.
    QPainterPath words = textPath(text, font(QStringLiteral("DejaVu Sans Condensed"), size, QFont::Bold), 0.5);
    const QRectF ink = words.boundingRect();
    // The box is the text's size plus 8 across and 6 down, anchored at topLeft, so longer names
    // make wider boxes.
    const QRectF box(topLeft, QSizeF(ink.width() + 8, ink.height() + 6));
    p.save();
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(QColor(255, 232, 90));
    p.drawRect(box);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPath(placed(words, box, Qt::AlignCenter));
    p.restore();
}

// A comic sound word in a jagged burst.
void soundBurst(QPainter &p, const QString &text, const QPointF &centre, qreal radius, qreal angle)
{
    // The burst's centre and rotation are applied to the painter, so the star and the text turn
    // together.
    p.save();
    p.translate(centre);
    p.rotate(angle);
    QPolygonF star;
    const int spikes = 14;
    // 28 points alternate between an outer tip and an inner notch, each 1/28 of a turn apart.
    for (int i = 0; i < spikes * 2; ++i) {
        const qreal a = i * std::numbers::pi / spikes;
        // Notches cycle through 0.62, 0.72 and 0.82 of the radius: i = 1, 3 and 5 use (i / 2) % 3
        // of 0, 1 and 2, making the edge uneven.
        const qreal r = (i % 2 == 0) ? radius : radius * (0.62 + 0.1 * ((i / 2) % 3));
        // x is stretched by 1.35, so the burst is wider than it is tall.
        star << QPointF(std::cos(a) * r * 1.35, std::sin(a) * r);
    }
    p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.setBrush(QColor(255, 224, 40));
    p.drawPolygon(star);
    QPainterPath words = textPath(text, font(QStringLiteral("DejaVu Sans"), 40, QFont::Bold), 1);
    const QRectF ink = words.boundingRect();
    // The word must fit in 1.5 × radius across and 0.7 × radius down; for radius 26 that is 39 by
    // 18.2.
    const qreal k = std::min(radius * 1.5 / ink.width(), radius * 0.7 / ink.height());
    words = placed(QTransform::fromScale(k, k).map(words), QRectF(-radius, -radius, 2 * radius, 2 * radius),
                   Qt::AlignCenter);
    TextStyle style;
    style.fill = vertical(words.boundingRect(), {{0, QColor(255, 90, 40)}, {1, QColor(200, 20, 20)}});
    style.outline = kInk;
    style.outlineWidth = 2.4;
    drawText(p, words, style);
    p.restore();
}

// The red two-door coupe from the side, facing right, wheels on y = 0.
void drawCoupe(QPainter &p, const QPointF &at, qreal scale)
{
    // The car is drawn in its own space moved to at and scaled.
    p.save();
    p.translate(at);
    p.scale(scale, scale);
    QPainterPath body;
    // The body runs from x = -60 at the back to 62 at the nose, its roof peaking at y = -37 and
    // its bottom edge at y = -6.
    body.moveTo(-60, -8);
    body.cubicTo(-60, -18, -54, -22, -40, -23);
    body.cubicTo(-28, -24, -22, -36, -4, -37);
    body.cubicTo(12, -38, 22, -30, 30, -25);
    body.cubicTo(46, -24, 60, -20, 62, -12);
    body.lineTo(62, -6);
    body.lineTo(-60, -6);
    body.closeSubpath();
    p.setPen(QPen(kInk, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(vertical(QRectF(-60, -38, 120, 32),
                        {{0, QColor(255, 90, 70)}, {0.5, QColor(210, 30, 30)}, {1, QColor(130, 10, 16)}}));
    p.drawPath(body);
    QPainterPath glass;
    glass.moveTo(-30, -24);
    glass.cubicTo(-22, -32, -14, -34, -4, -34);
    glass.cubicTo(8, -34, 16, -30, 24, -25);
    glass.closeSubpath();
    p.setBrush(linear(QPointF(-30, -34), QPointF(24, -24), {{0, QColor(170, 220, 255)}, {1, QColor(40, 70, 110)}}));
    p.drawPath(glass);
    // The line between the front and rear windows.
    p.drawLine(QPointF(-4, -34), QPointF(-2, -24));
    p.setPen(QPen(withAlpha(Qt::white, 200), 1.6, Qt::SolidLine, Qt::RoundCap));
    // A white highlight stripe along the side at y = -19.
    p.drawLine(QPointF(-52, -19), QPointF(50, -19));
    // The wheels are centred on the body's bottom edge at y = -6 with radius 11, so the tyres
    // reach y = 5.
    for (qreal x : {-38.0, 40.0}) {
        p.setPen(QPen(kInk, 2.4));
        p.setBrush(QColor(24, 24, 28));
        p.drawEllipse(QPointF(x, -6), 11, 11);
        p.setBrush(QColor(200, 204, 210));
        p.drawEllipse(QPointF(x, -6), 5.5, 5.5);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 160));
    // The headlight is a pale yellow ellipse at the front.
    p.drawEllipse(QPointF(59, -15), 3, 2);
    p.restore();
}

// A two-seat helicopter with its searchlight on, facing left.
void drawHelicopter(QPainter &p, const QPointF &at, qreal scale)
{
    // The helicopter faces left and is drawn in its own space moved to at and scaled.
    p.save();
    p.translate(at);
    p.scale(scale, scale);
    // Searchlight beam.
    QPolygonF beam({QPointF(-18, 10), QPointF(-80, 120), QPointF(10, 120), QPointF(-12, 10)});
    // The beam is drawn first, without a pen, so the body covers its top.
    p.setPen(Qt::NoPen);
    p.setBrush(
        linear(QPointF(-15, 10), QPointF(-35, 120), {{0, QColor(255, 255, 210, 200)}, {1, QColor(255, 255, 210, 0)}}));
    // The beam's gradient fades from alpha 200 near the helicopter to transparent at its far end.
    p.drawPolygon(beam);
    p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Tail boom and fin.
    p.setBrush(QColor(40, 60, 90));
    // This tail boom and the fin after it keep the 2.2 ink pen set just before.
    p.drawPolygon(QPolygonF({QPointF(14, -4), QPointF(70, -8), QPointF(70, -3), QPointF(14, 6)}));
    p.drawPolygon(QPolygonF({QPointF(64, -8), QPointF(72, -22), QPointF(76, -22), QPointF(72, -3)}));
    // A translucent disc at the tail for the tail rotor.
    p.setBrush(withAlpha(QColor(220, 230, 255), 120));
    p.drawEllipse(QPointF(72, -10), 8, 8);
    // Cabin.
    QPainterPath cabin;
    cabin.moveTo(-26, 4);
    cabin.cubicTo(-28, -10, -14, -18, 2, -18);
    cabin.cubicTo(16, -18, 22, -8, 20, 6);
    cabin.cubicTo(10, 12, -16, 12, -26, 4);
    p.setBrush(vertical(QRectF(-28, -18, 50, 30), {{0, QColor(90, 140, 200)}, {1, QColor(30, 50, 90)}}));
    p.drawPath(cabin);
    // The bubble's window is the front half of the cabin, ending at x = -2.
    QPainterPath bubble;
    bubble.moveTo(-24, 2);
    bubble.cubicTo(-26, -10, -14, -15, -2, -15);
    bubble.lineTo(-2, 4);
    bubble.closeSubpath();
    p.setBrush(linear(QPointF(-24, -15), QPointF(-2, 4), {{0, QColor(200, 236, 255)}, {1, QColor(60, 110, 160)}}));
    p.drawPath(bubble);
    // Skids and rotor.
    p.drawLine(QPointF(-22, 16), QPointF(18, 16));
    p.drawLine(QPointF(-14, 10), QPointF(-16, 16));
    p.drawLine(QPointF(10, 10), QPointF(12, 16));
    // The mast from the cabin's top to the rotor disc.
    p.drawLine(QPointF(0, -18), QPointF(0, -24));
    p.setPen(Qt::NoPen);
    // The rotor is a flat 62 by 4 ellipse whose gradient is clear at both ends and brightest in
    // the middle.
    p.setBrush(
        linear(QPointF(-60, -25), QPointF(60, -25),
               {{0, QColor(220, 230, 250, 0)}, {0.5, QColor(220, 230, 250, 190)}, {1, QColor(220, 230, 250, 0)}}));
    p.drawEllipse(QPointF(0, -25), 62, 4);
    p.restore();
}

// The maker's mark: a quill in a ring beside the name.
void drawMakerMark(QPainter &p, const QRectF &box)
{
    // h, the box's height, sets the ring's size, the quill and the name's size.
    p.save();
    const qreal h = box.height();
    // The ring's centre is half its height in from the box's left edge.
    const QPointF c(box.left() + h / 2, box.center().y());
    // The ring's edge and the name are in light grey; the ring is filled with a blue gradient.
    p.setPen(QPen(QColor(200, 206, 220), h * 0.07));
    p.setBrush(vertical(QRectF(c.x() - h / 2, box.top(), h, h), {{0, QColor(40, 90, 190)}, {1, QColor(12, 30, 80)}}));
    p.drawEllipse(c, h * 0.46, h * 0.46);
    QPainterPath quill;
    quill.moveTo(c + QPointF(-h * 0.22, h * 0.30));
    quill.cubicTo(c + QPointF(-h * 0.10, h * 0.02), c + QPointF(h * 0.02, -h * 0.20), c + QPointF(h * 0.26, -h * 0.32));
    quill.cubicTo(c + QPointF(h * 0.20, -h * 0.08), c + QPointF(h * 0.06, h * 0.08), c + QPointF(-h * 0.22, h * 0.30));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 255));
    p.drawPath(quill);
    p.setPen(QPen(QColor(40, 90, 190), h * 0.03));
    p.drawLine(c + QPointF(-h * 0.16, h * 0.22), c + QPointF(h * 0.20, -h * 0.26));
    // The name is set in serif small capitals at half the box's height.
    QPainterPath name = smallCapsPath(QStringLiteral("Quillon Soft"),
                                      font(QStringLiteral("DejaVu Serif"), h * 0.5, QFont::Bold), 0.8, 0.6);
    // The name starts 1.15 × h from the left, after the ring: for a 124 by 28 box that is 32.2 in,
    // leaving 91.8 units for it.
    name = placed(name, QRectF(box.left() + h * 1.15, box.top(), box.width() - h * 1.15, h),
                  Qt::AlignLeft | Qt::AlignVCenter);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 220, 232));
    p.drawPath(name);
    p.restore();
}

// The sunset panel's sky: pink to gold, with halftone thickening towards the top.
void sunsetSky(QPainter &p, const QRectF &sky, qreal horizon)
{
    // The sky runs from pink at the top through orange to gold at the horizon.
    p.fillRect(sky, vertical(sky, {{0, QColor(236, 70, 110)}, {0.6, QColor(255, 130, 60)}, {1, QColor(255, 200, 80)}}));
    QPainterPath skyArea;
    skyArea.addRect(sky);
    // The dot value is 2 × the height above the horizon as a share of the sky's height, minus 0.3,
    // clamped to 0..1.8: 0 at the horizon, 1.7 at the top.
    drawHalftone(p, skyArea, QColor(150, 20, 90, 150), 4.5, 30,
                 [&](QPointF q) { return std::clamp((horizon - q.y()) / sky.height() * 2.0 - 0.3, 0.0, 1.8); });
}

// The sun with bands cut out of its lower half.
void sunsetSun(QPainter &p, QPointF sunCentre, qreal sunR)
{
    // The sun's path is built as a circle with bands subtracted before it is drawn.
    QPainterPath sun;
    sun.addEllipse(sunCentre, sunR, sunR);
    // Five bands in the lower half.
    for (int i = 0; i < 5; ++i) {
        QPainterPath band;
        // Band tops sit at 0.05, 0.25, 0.45, 0.65 and 0.85 of the radius below the centre, and
        // their heights grow from 1 to 4.2, so the gaps widen downward.
        const qreal y = sunCentre.y() + sunR * (0.05 + i * 0.2);
        band.addRect(QRectF(sunCentre.x() - sunR, y, 2 * sunR, 1.0 + i * 0.8));
        sun = sun.subtracted(band);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(QRectF(sunCentre.x() - sunR, sunCentre.y() - sunR, 2 * sunR, 2 * sunR),
                        {{0, QColor(255, 250, 190)}, {1, QColor(255, 170, 60)}}));
    p.drawPath(sun);
}

// The skyline in silhouette, taller on the left, with a few lit windows.
void sunsetSkyline(QPainter &p, const QRectF &box, qreal horizon)
{
    // A local Dice with seed 31 keeps the silhouette the same whatever other panels draw.
    Dice dice(31);
    QPainterPath towers;
    // Towers start 4 units left of the box; each step adds the width plus -2..2, and since widths
    // are at least 7 the loop always moves forward.
    for (qreal x = box.left() - 4; x < box.right();) {
        const qreal w = dice.range(7, 16);
        // Towers in the left 35 percent of the box keep their full height; the rest are cut to 0.7
        // of it.
        const qreal h = dice.range(8, 30) * (x < box.left() + box.width() * 0.35 ? 1.0 : 0.7);
        towers.addRect(QRectF(x, horizon - h, w, h + 2));
        // One tower in four gets a mast 1.2 wide and 8 high.
        if (dice.chance(0.25))
            towers.addRect(QRectF(x + w / 2 - 0.6, horizon - h - 7, 1.2, 8));
        // Steps of up to 2 units less than the width let neighbouring towers overlap.
        x += w + dice.range(-2, 2);
    }
    p.setBrush(QColor(70, 20, 60));
    // The overlapping rectangles are simplified into one outline before filling.
    p.drawPath(towers.simplified());
    p.setBrush(QColor(255, 220, 120));
    // Forty positions are drawn and only those inside the towers get a window, so fewer than forty
    // appear.
    for (int i = 0; i < 40; ++i) {
        const QPointF at(dice.range(box.left(), box.right()), horizon - dice.range(2, 22));
        if (towers.contains(at))
            p.drawRect(QRectF(at, QSizeF(1.4, 1.8)));
    }
}

// The water under the horizon, with the sun's reflection in broken bars.
void sunsetWater(QPainter &p, const QRectF &box, qreal horizon, QPointF sunCentre, qreal sunR)
{
    // The water runs from the horizon to the box's bottom and covers the sun's lower part.
    const QRectF water(box.left(), horizon, box.width(), box.bottom() - horizon);
    p.fillRect(water, vertical(water, {{0, QColor(60, 30, 90)}, {1, QColor(20, 14, 50)}}));
    // Eight reflection bars, 4 units apart below the horizon; each is 0.15 × the sun's radius
    // narrower and 18 less opaque than the one above, and odd ones shift 3 to the right.
    for (int i = 0; i < 8; ++i) {
        const qreal y = horizon + 3 + i * 4;
        const qreal w = sunR * (1.6 - i * 0.15);
        p.setBrush(withAlpha(QColor(255, 190, 90), 200 - i * 18));
        p.drawRect(QRectF(sunCentre.x() - w / 2 + (i % 2) * 3, y, w, 1.6));
    }
}

// The red suspension bridge, inked: hangers, the cable in red over black, the towers, the deck.
void sunsetBridge(QPainter &p, const QRectF &box, qreal horizon)
{
    // The deck sits 4 units above the horizon.
    const qreal deck = horizon - 4;
    // The towers stand at 22 and 74 percent of the box's width, and their tops at 22 percent of
    // its height.
    const qreal t1 = box.left() + box.width() * 0.22, t2 = box.left() + box.width() * 0.74;
    const qreal top = box.top() + box.height() * 0.22;
    const QColor red(214, 40, 30);
    QPainterPath cable;
    // The cable's ends start 10 units outside the box, so the panel's clip hides where it ends.
    cable.moveTo(box.left() - 10, deck - 10);
    cable.quadTo((box.left() + t1) / 2, deck - 18, t1, top);
    cable.quadTo((t1 + t2) / 2, deck + 6, t2, top);
    cable.quadTo((t2 + box.right()) / 2, deck - 18, box.right() + 10, deck - 10);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(kInk, 200), 0.8));
    // 59 points are sampled along the cable by length, each more than a unit above the deck
    // getting a hanger.
    for (int i = 1; i < 60; ++i) {
        const QPointF c = cable.pointAtPercent(i / 60.0);
        if (c.y() < deck - 1)
            p.drawLine(c, QPointF(c.x(), deck));
    }
    // The black 3.4 stroke first and the red 1.6 stroke on top, leaving a 0.9-unit black edge on
    // each side.
    p.setPen(QPen(kInk, 3.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cable);
    p.setPen(QPen(red, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cable);
    p.setPen(QPen(kInk, 1.4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(red);
    // Each tower's legs run from 3 above the top to 30 below the deck, into the water.
    for (qreal tx : {t1, t2}) {
        p.drawRect(QRectF(tx - 5, top - 3, 3, deck - top + 30));
        p.drawRect(QRectF(tx + 2, top - 3, 3, deck - top + 30));
        p.drawRect(QRectF(tx - 5, top + 6, 10, 3));
        p.drawRect(QRectF(tx - 5, top + (deck - top) * 0.55, 10, 3));
    }
    p.drawRect(QRectF(box.left() - 5, deck, box.width() + 10, 4));
}

// A comic sunset over the estuary: halftone sky, a striped sun, the skyline in silhouette and
// the red suspension bridge in front.
void drawSunsetPanel(QPainter &p, const QRectF &box)
{
    // The horizon sits 74 percent down the box; the sky fills the part above it.
    const qreal horizon = box.top() + box.height() * 0.74;
    sunsetSky(p, QRectF(box.left(), box.top(), box.width(), horizon - box.top()), horizon);
    // The sun sits 8 percent of the width right of the box's middle and 6 percent of the height
    // above the horizon.
    const QPointF sunCentre(box.center().x() + box.width() * 0.08, horizon - box.height() * 0.06);
    // A radius of 0.30 × the height puts the sun's lower part under the horizon, hidden by the
    // water drawn after it: for the 182 by 138 city box that is 41.4.
    const qreal sunR = box.height() * 0.30;
    sunsetSun(p, sunCentre, sunR);
    // The skyline is drawn over the sun and the water after it, so the towers' feet end at the
    // horizon.
    sunsetSkyline(p, box, horizon);
    sunsetWater(p, box, horizon, sunCentre, sunR);
    sunsetBridge(p, box, horizon);
}

// The splash's eight comic panels in the 640 x 480 picture: three on top, one on each side of
// the title, three at the bottom.
struct SplashPanels {
    // The panels' slanted edges keep 8-unit gutters: the hero panel's right edge runs from 252 at
    // the top to 230 at the bottom, and the city panel's left edge from 260 to 238.
    QPolygonF hero = QPolygonF({QPointF(10, 10), QPointF(252, 10), QPointF(230, 148), QPointF(10, 148)});
    QPolygonF city = QPolygonF({QPointF(260, 10), QPointF(420, 10), QPointF(404, 148), QPointF(238, 148)});
    QPolygonF boss = QPolygonF({QPointF(428, 10), QPointF(630, 10), QPointF(630, 148), QPointF(412, 148)});
    // The side panels leave the middle, x 116 to 524 and y 156 to 300, for the title.
    QPolygonF fishwife = QPolygonF({QPointF(10, 156), QPointF(116, 156), QPointF(108, 300), QPointF(10, 300)});
    QPolygonF inspector = QPolygonF({QPointF(524, 156), QPointF(630, 156), QPointF(630, 300), QPointF(532, 300)});
    QPolygonF chase = QPolygonF({QPointF(10, 308), QPointF(236, 308), QPointF(214, 434), QPointF(10, 434)});
    QPolygonF fence = QPolygonF({QPointF(244, 308), QPointF(398, 308), QPointF(414, 434), QPointF(222, 434)});
    QPolygonF night = QPolygonF({QPointF(406, 308), QPointF(630, 308), QPointF(630, 434), QPointF(422, 434)});
};

// setClipPath replaces any clip already set, so callers wrap it in save and restore.
void clipTo(QPainter &p, const QPolygonF &shape)
{
    QPainterPath area;
    area.addPolygon(shape);
    area.closeSubpath();
    p.setClipPath(area);
}

// A panel's comic background: its fill, its halftone dots, the point they thin out towards and
// whether speed lines burst from there.
struct PanelLook {
    // These four fields are filled in order by the brace initialisers in splashPanels.
    QColor base, dots;
    QPointF focus;
    bool speedLines = false;
};

// A character's panel: the background, then the bust clipped to the panel.
void bustPanel(QPainter &p, const QPolygonF &shape, const PanelLook &look, const Character &who, const QPointF &at,
               qreal scale)
{
    // The background clips itself and restores; the bust then gets its own clip to the panel,
    // which ends at this function's restore.
    p.save();
    panelBackground(p, shape, look.base, look.dots, look.focus, look.speedLines);
    clipTo(p, shape);
    drawBust(p, who, at, scale);
    p.restore();
}

// The people of the splash.

Character rafeOstrander()
{
    // Skin, hair, jacket and shirt in the Character order.
    Character rafe{QColor(204, 156, 112), QColor(20, 18, 18), QColor(96, 110, 52), QColor(245, 245, 240)};
    rafe.sunglasses = true;
    rafe.jawBeard = true;
    rafe.turn = 0.4;
    rafe.frown = 0.8;
    return rafe;
}

// Slicked hair with a tie, moustache and cigar, turned to the left and frowning fully.
Character augustoSorrel()
{
    Character sorrel{QColor(226, 186, 150), QColor(190, 190, 196), QColor(236, 226, 200), QColor(250, 250, 246)};
    sorrel.style = Character::Hair::Slick;
    sorrel.tie = QColor(120, 20, 36);
    sorrel.moustache = true;
    sorrel.cigar = true;
    sorrel.turn = -0.5;
    sorrel.frown = 1.0;
    return sorrel;
}

// A scarf character, so the hat colour fills the scarf and no ears are drawn.
Character celesteAmaral()
{
    Character celeste{QColor(214, 160, 120), QColor(60, 40, 30), QColor(40, 90, 160), QColor(240, 240, 240)};
    celeste.style = Character::Hair::Scarf;
    celeste.hat = QColor(210, 40, 60);
    celeste.turn = 0.3;
    celeste.frown = 0.2;
    return celeste;
}

// A brimmed hat and a tie with a moustache, turned left.
Character lucasMorra()
{
    Character morra{QColor(220, 176, 140), QColor(70, 60, 50), QColor(150, 124, 80), QColor(230, 230, 220)};
    morra.style = Character::Hair::Hat;
    morra.hat = QColor(90, 80, 66);
    morra.tie = QColor(40, 60, 100);
    morra.moustache = true;
    morra.turn = -0.4;
    morra.frown = 0.6;
    return morra;
}

// Bald with a full beard and a chain.
Character titoBarraca()
{
    Character tito{QColor(170, 118, 80), QColor(30, 24, 20), QColor(150, 200, 240), QColor(255, 255, 255)};
    tito.style = Character::Hair::Bald;
    tito.beard = true;
    tito.chain = true;
    tito.turn = 0.2;
    tito.frown = 0.3;
    return tito;
}

// The car chase: speed streaks, the road and the red coupe with its engine's roar.
void chasePanel(QPainter &p, const QPolygonF &chase)
{
    // The chase panel's background has no speed lines; the streaks below take their place.
    p.save();
    // The focus at (150, 380) keeps the dots thin around the car.
    panelBackground(p, chase, QColor(250, 210, 60), QColor(230, 120, 30), QPointF(150, 380), false);
    clipTo(p, chase);
    p.setPen(Qt::NoPen);
    // Nine white streaks, 11 apart from y = 330, with lengths from 40 to 99 set by (i × 37) % 60.
    for (int i = 0; i < 9; ++i) {
        p.setBrush(withAlpha(Qt::white, 200));
        const qreal y = 330 + i * 11;
        p.drawRect(QRectF(10, y, 40 + (i * 37) % 60, 2.5));
    }
    // The road strip runs past the panel's slanted right edge; the clip trims it.
    p.setBrush(QColor(60, 54, 60));
    p.drawRect(QRectF(10, 412, 230, 24));
    p.setBrush(QColor(250, 240, 200));
    for (qreal x = 14; x < 240; x += 30)
        p.drawRect(QRectF(x, 422, 16, 3));
    // Drawn at 1.3 scale, the car's tyres reach 420.5, on the road strip.
    drawCoupe(p, QPointF(130, 414), 1.3);
    soundBurst(p, QStringLiteral("VRRRM!"), QPointF(196, 340), 26, -10);
    p.restore();
}

// Night: the moon, the rooftops and the helicopter's searchlight over them.
void nightPanel(QPainter &p, const QPolygonF &night)
{
    // The clip is set first, so the sky, halftone, skyline and helicopter all stay inside the
    // polygon.
    p.save();
    clipTo(p, night);
    // The night sky fills the bounds, trimmed by the clip to the slanted shape.
    const QRectF nightBox = night.boundingRect();
    p.fillRect(nightBox, vertical(nightBox, {{0, QColor(10, 14, 40)}, {1, QColor(40, 40, 90)}}));
    QPainterPath nightArea;
    nightArea.addPolygon(night);
    // The dots grow from the top down, to 1.6 at the bottom.
    drawHalftone(p, nightArea, QColor(70, 80, 150), 5, 30,
                 [&](QPointF q) { return (q.y() - nightBox.top()) / nightBox.height() * 1.6; });
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 246, 220));
    // The moon is a disc with a smaller disc of the sky's top colour drawn over its upper right,
    // leaving a crescent on the left.
    p.drawEllipse(QPointF(600, 330), 11, 11);
    p.setBrush(QColor(10, 14, 40));
    p.drawEllipse(QPointF(606, 326), 10, 10);
    // The rooftops use their own Dice with seed 77.
    Dice nightDice(77);
    // All of these towers lie right of x = 320, so each gets its lit strip on its left side.
    drawSkylineRow(p, nightDice, nightBox.left(), nightBox.right(), 434, 20, 50, QColor(8, 8, 20),
                   QColor(120, 140, 255), 0.35, 0.8, [](qreal) { return 1.0; });
    // The helicopter is drawn after the rooftops, so its searchlight beam falls over them.
    drawHelicopter(p, QPointF(530, 350), 0.95);
    p.restore();
}

// Each panel is drawn and then its caption, outside the panel's clip; the borders come last, over
// all panels and captions.
void splashPanels(QPainter &p, const SplashPanels &at)
{
    // The hero panel's speed lines burst from near the head.
    bustPanel(p, at.hero, {QColor(255, 150, 40), QColor(220, 60, 20), QPointF(110, 60), true}, rafeOstrander(),
              QPointF(52, 12), 1.2);
    caption(p, QStringLiteral("RAFE OSTRANDER"), QPointF(16, 16));
    // Alvarenza at sunset: the red bridge before the sun.
    p.save();
    // The city panel has no background of its own; the sunset fills its bounds and the clip trims
    // it to the slanted shape.
    clipTo(p, at.city);
    drawSunsetPanel(p, at.city.boundingRect());
    p.restore();
    caption(p, QStringLiteral("ALVARENZA"), QPointF(266, 16));
    bustPanel(p, at.boss, {QColor(140, 60, 150), QColor(70, 20, 90), QPointF(540, 70), false}, augustoSorrel(),
              QPointF(474, 14), 1.16);
    // This caption sits at the bottom of its panel, the only one not at the top.
    caption(p, QStringLiteral("AUGUSTO SORREL"), QPointF(436, 122));
    bustPanel(p, at.fishwife, {QColor(60, 170, 190), QColor(20, 90, 120), QPointF(60, 200), false}, celesteAmaral(),
              QPointF(12, 172), 0.98);
    caption(p, QStringLiteral("DONA CELESTE"), QPointF(16, 162), 8);
    bustPanel(p, at.inspector, {QColor(120, 130, 150), QColor(40, 50, 70), QPointF(580, 200), false}, lucasMorra(),
              QPointF(530, 172), 0.98);
    caption(p, QStringLiteral("INSP. MORRA"), QPointF(540, 162), 8);
    chasePanel(p, at.chase);
    bustPanel(p, at.fence, {QColor(90, 190, 110), QColor(20, 110, 60), QPointF(318, 360), true}, titoBarraca(),
              QPointF(262, 318), 1.0);
    caption(p, QStringLiteral("TITO BARRACA"), QPointF(250, 314), 8);
    nightPanel(p, at.night);
    caption(p, QStringLiteral("WANTED"), QPointF(414, 314), 8);
    // Borders are drawn last so no panel or caption covers them.
    for (const QPolygonF *shape :
         {&at.hero, &at.city, &at.boss, &at.fishwife, &at.inspector, &at.chase, &at.fence, &at.night})
        panelBorder(p, *shape);
}

// The title in the middle, over a red glow.
void splashTitle(QPainter &p)
{
    // The red glow is centred on the picture and fades out over 190 units behind the title.
    QRadialGradient glow(QPointF(320, 240), 190);
    glow.setColorAt(0, QColor(180, 40, 20, 120));
    glow.setColorAt(1, QColor(180, 40, 20, 0));
    p.fillRect(QRectF(120, 156, 400, 146), glow);
    // The tag is turned 8 degrees anticlockwise above the logo.
    drawSlantedTag(p, QStringLiteral("Zivizerozo about"), QRectF(150, 158, 300, 56), -8);
    drawVostrelLogo(p, QRectF(132, 214, 376, 76));
}

// The bottom strip: the maker's addresses, its mark, the loading note.
void splashFooter(QPainter &p)
{
    // The footer's addresses are white 12-point text, 17 units apart.
    const QFont small = font(QStringLiteral("Liberation Sans"), 12, QFont::Normal);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Both address lines come from build-time macros, placed at fixed positions from the left
    // edge.
    p.drawPath(textPath(QStringLiteral(VOSTREL_MAKER_EMAIL), small).translated(12, 452));
    p.drawPath(textPath(QStringLiteral(VOSTREL_HOME_PAGE_URL), small).translated(12, 469));
    // The mark sits in the middle of the footer strip.
    drawMakerMark(p, QRectF(262, 443, 124, 28));
    QPainterPath loading = slanted(
        textPath(QStringLiteral("LOADING..."), font(QStringLiteral("Liberation Sans"), 16, QFont::Bold), 1.5), 0.25);
    // The loading note is right aligned in a band ending at x = 630.
    loading = placed(loading, QRectF(460, 454, 170, 13), Qt::AlignRight | Qt::AlignVCenter);
    p.setBrush(QColor(150, 150, 150));
    p.drawPath(loading);
}

QImage drawSplashArt()
{
    // Panels first, then the title over the middle gap, then the footer in the strip below the
    // panels.
    return supersampled(640, 480, 3, Qt::black, [](QPainter &p) {
        splashPanels(p, SplashPanels());
        splashTitle(p);
        splashFooter(p);
    });
}

} // namespace

// The program icon's drawing at side x side pixels, for the desktop's icon theme.
QImage appIconAt(int side)
{
    // The icon's 32-unit drawing is scaled to side: 256 gives a scale of 8.
    const qreal scale = side / 32.0;
    // This uses a supersampling factor of 4 and a transparent background.
    return supersampled(side, side, 4, Qt::transparent, [scale](QPainter &p) {
        p.scale(scale, scale);
        paintAppIcon(p);
    });
}

std::vector<Asset> sharedAssets()
{
    // Each entry names an output file, its format, its size and the function that draws it; the
    // hand cursor's 12 and 1 equal the fingertip pixel named in the hand cursor section.
    return {
        {QStringLiteral("shared/AppIcon.ico"), Format::Ico256, 32, 32, drawAppIcon},
        {QStringLiteral("shared/HandCursor.cur"), Format::Cur16, 32, 32, drawHandCursor, 85, 12, 1},
        {QStringLiteral("shared/CloseButtonArt.gif"), Format::Gif89a, 222, 31, drawCloseButton},
        {QStringLiteral("shared/HomePageBanner.jpg"), Format::Jpeg, 472, 20, drawHomePageBanner, 100},
        {QStringLiteral("load/SplashArt.jpg"), Format::Jpeg, 640, 480, drawSplashArt, 72},
        {QStringLiteral("vostrel/MenuArt.gif"), Format::Gif89a, 640, 480, drawMenuArt, 85, 0, 0, true},
    };
}

} // namespace artgen
