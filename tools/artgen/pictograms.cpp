// The forty weapon tiles of the Weapons page: a white pictogram on a dark red-brown rounded tile.
#include "artgen.h"
#include "paint.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <climits>
#include <cmath>
#include <initializer_list>
#include <iterator>

namespace artgen {
namespace {

constexpr int Side = 64;

const QColor PageGrey(240, 240, 240);
const QColor TileTop(118, 39, 27);
const QColor TileBottom(88, 26, 17);
const QColor TileRim(58, 14, 8);
const QColor ShadowTint(34, 8, 4, 150);

// The pictogram's tones: white for the main body, two greys for shading and secondary parts.
const QColor White(255, 255, 255);
const QColor Light(222, 214, 210);
const QColor Mid(176, 162, 156);

using P = QPointF;
using paint::mix;

QPainterPath polygonPath(std::initializer_list<P> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<P>(points)));
    path.closeSubpath();
    return path;
}

// Drawing kit for one pictogram: everything is painted on a transparent layer that the tile
// later receives with a soft drop shadow. Coordinates are the tile's pixels (0..64).
class Kit
{
public:
    // Draws moved by shift and scaled about the tile's middle, on a layer outScale times the
    // tile's size.
    Kit(QImage &layer, QPoint shift, qreal scale, int outScale = 1)
        : p(&layer)
    {
        p.setRenderHint(QPainter::Antialiasing);
        if (outScale != 1)
            p.scale(outScale, outScale);
        p.translate(shift);
        p.translate(Side / 2.0, Side / 2.0);
        p.scale(scale, scale);
        p.translate(-Side / 2.0, -Side / 2.0);
    }

    // Draws in a frame turned by the angle about the origin until straighten().
    void turn(P origin, qreal degrees)
    {
        p.save();
        p.translate(origin);
        p.rotate(degrees);
    }
    void straighten() { p.restore(); }

    void fill(const QPainterPath &path, const QColor &tone = White)
    {
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.fillPath(path, tone);
    }
    void poly(std::initializer_list<P> points, const QColor &tone = White) { fill(polygonPath(points), tone); }
    void box(qreal x, qreal y, qreal w, qreal h, const QColor &tone = White, qreal radius = 0)
    {
        QPainterPath path;
        if (radius > 0)
            path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
        else
            path.addRect(QRectF(x, y, w, h));
        fill(path, tone);
    }
    void disc(qreal cx, qreal cy, qreal r, const QColor &tone = White)
    {
        QPainterPath path;
        path.addEllipse(P(cx, cy), r, r);
        fill(path, tone);
    }
    void oval(qreal cx, qreal cy, qreal rx, qreal ry, const QColor &tone = White)
    {
        QPainterPath path;
        path.addEllipse(P(cx, cy), rx, ry);
        fill(path, tone);
    }
    void stroke(const QPainterPath &path, qreal width, const QColor &tone = White, Qt::PenCapStyle cap = Qt::RoundCap)
    {
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.strokePath(path, QPen(tone, width, Qt::SolidLine, cap, Qt::RoundJoin));
    }
    void line(P a, P b, qreal width, const QColor &tone = White, Qt::PenCapStyle cap = Qt::RoundCap)
    {
        QPainterPath path(a);
        path.lineTo(b);
        stroke(path, width, tone, cap);
    }
    void ring(qreal cx, qreal cy, qreal r, qreal width, const QColor &tone = White)
    {
        QPainterPath path;
        path.addEllipse(P(cx, cy), r, r);
        stroke(path, width, tone);
    }

    // Cuts let the tile show through: holes, slots and engraved lines.
    void cut(const QPainterPath &path)
    {
        p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        p.fillPath(path, Qt::black);
    }
    void cutPoly(std::initializer_list<P> points) { cut(polygonPath(points)); }
    void cutBox(qreal x, qreal y, qreal w, qreal h, qreal radius = 0)
    {
        QPainterPath path;
        if (radius > 0)
            path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
        else
            path.addRect(QRectF(x, y, w, h));
        cut(path);
    }
    void cutDisc(qreal cx, qreal cy, qreal r)
    {
        QPainterPath path;
        path.addEllipse(P(cx, cy), r, r);
        cut(path);
    }
    void cutLine(P a, P b, qreal width, Qt::PenCapStyle cap = Qt::FlatCap)
    {
        QPainterPath path(a);
        path.lineTo(b);
        cutStroke(path, width, cap);
    }
    void cutStroke(const QPainterPath &path, qreal width, Qt::PenCapStyle cap = Qt::FlatCap)
    {
        QPainterPathStroker stroker;
        stroker.setWidth(width);
        stroker.setCapStyle(cap);
        stroker.setJoinStyle(Qt::RoundJoin);
        cut(stroker.createStroke(path));
    }

    // Parts that many firearms share.
    // A trigger guard hanging below the frame line y: from the grip's front at x0 to x1, depth d.
    void triggerGuard(qreal x0, qreal x1, qreal y, qreal d, qreal width = 1.5)
    {
        const qreal r = d * 0.55;
        QPainterPath guard(P(x0, y + d * 0.45));
        guard.lineTo(P(x0 + 0.8, y + d));
        guard.lineTo(P(x1 - r, y + d));
        guard.quadTo(P(x1, y + d), P(x1, y + d - r));
        guard.lineTo(P(x1, y));
        stroke(guard, width, White, Qt::FlatCap);
    }
    void trigger(qreal x, qreal y, qreal h)
    {
        QPainterPath t(P(x, y));
        t.quadTo(P(x + 0.6, y + h * 0.7), P(x - 1.0, y + h));
        stroke(t, 1.2, White, Qt::FlatCap);
    }

private:
    QPainter p;
};

// The few colours a finished tile may use: the page grey, the rim, the tile's gradient in bands,
// the shadow, the three tones, and the blends their anti-aliased edges need. Keeping to them
// gives crisp pictures and small files.
std::vector<QRgb> tilePalette()
{
    constexpr int Bands = 4;
    const QColor middle = mix(TileTop, TileBottom, 0.5);
    const QColor shadow = mix(middle, ShadowTint, ShadowTint.alphaF());
    std::vector<QColor> colours = {PageGrey,
                                   TileRim,
                                   mix(PageGrey, TileRim, 0.5),
                                   mix(TileRim, middle, 0.5),
                                   shadow,
                                   White,
                                   Light,
                                   Mid,
                                   mix(White, Light, 0.5),
                                   mix(Light, Mid, 0.5),
                                   mix(White, shadow, 0.5)};
    for (int i = 0; i < Bands; ++i)
        colours.push_back(mix(TileTop, TileBottom, (i + 0.5) / Bands));
    for (const QColor &tone : {White, Light, Mid})
        for (qreal t : {0.25, 0.5, 0.75})
            colours.push_back(mix(middle, tone, t));
    std::vector<QRgb> palette;
    for (const QColor &c : colours)
        palette.push_back(c.rgb());
    return palette;
}

QImage snapToPalette(const QImage &image, const std::vector<QRgb> &palette)
{
    QImage out = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = row[x];
            QRgb best = palette.front();
            int bestDistance = INT_MAX;
            for (QRgb entry : palette) {
                const int dr = qRed(c) - qRed(entry), dg = qGreen(c) - qGreen(entry), db = qBlue(c) - qBlue(entry);
                const int distance = dr * dr + dg * dg + db * db;
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = entry;
                }
            }
            row[x] = best;
        }
    }
    return out;
}

// The dark rounded tile on the page's grey.
void paintTile(QPainter &p)
{
    p.fillRect(0, 0, Side, Side, PageGrey);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 1, 0, Side - 1);
    shade.setColorAt(0, TileTop);
    shade.setColorAt(1, TileBottom);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(1, 1, Side - 2, Side - 2), 8, 8);
    p.fillPath(tile, TileRim);
    QPainterPath inner;
    inner.addRoundedRect(QRectF(2, 2, Side - 4, Side - 4), 7, 7);
    p.fillPath(inner, shade);
}

using Drawing = void (*)(Kit &);

// The drawing's bounding box of painted pixels.
QRect paintedBounds(const QImage &layer)
{
    QRect bounds;
    for (int y = 0; y < layer.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(layer.constScanLine(y));
        for (int x = 0; x < layer.width(); ++x)
            if (qAlpha(row[x]) > 0)
                bounds |= QRect(x, y, 1, 1);
    }
    return bounds;
}

QImage drawLayer(Drawing drawing, int size, QPoint shift, qreal scale, int outScale = 1)
{
    QImage layer(size * outScale, size * outScale, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        Kit kit(layer, shift, scale, outScale);
        drawing(kit);
    }
    return layer;
}

// The pictogram drawn at the given scale in the middle of its tile; a null image when it does not
// fit inside the tile's rim.
QImage pictogram(Drawing drawing, qreal scale)
{
    // Draw once on a larger canvas to measure, then again moved by whole pixels so that the
    // pictogram and its shadow sit in the middle of the tile. The measure is taken at 1x, so a
    // twin's pictogram sits exactly where the 1x one does.
    const int outScale = drawScale();
    const QPoint margin(Side / 2, Side / 2);
    const QRect bounds
        = paintedBounds(drawLayer(drawing, 2 * Side, margin, scale)).translated(-margin).adjusted(0, 0, 1, 1);
    if (bounds.width() > Side - 4 || bounds.height() > Side - 4)
        return {};
    const QPoint shift((Side - bounds.width()) / 2 - bounds.left(), (Side - bounds.height()) / 2 - bounds.top());
    const QImage layer = drawLayer(drawing, Side, shift, scale, outScale);

    QImage shadow = layer;
    {
        QPainter tint(&shadow);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(shadow.rect(), ShadowTint);
    }

    QImage tile(Side * outScale, Side * outScale, QImage::Format_RGB32);
    QPainter p(&tile);
    if (outScale != 1)
        p.scale(outScale, outScale);
    paintTile(p);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(2, 2, Side - 4, Side - 4), 7, 7);
    p.setClipPath(clip);
    // The layers are already at the tile's pixel size: laid on one to one.
    p.resetTransform();
    p.drawImage(QPoint(outScale, outScale), shadow);
    p.drawImage(QPoint(0, 0), layer);
    p.end();
    static const std::vector<QRgb> palette = tilePalette();
    return snapToPalette(tile, palette);
}

// ---- close combat ----------------------------------------------------------------------------

void knuckleIron(Kit &k)
{
    // four finger rings in a row over a curved palm bar
    QPainterPath body;
    body.addRoundedRect(QRectF(10, 20, 44, 14), 7, 7);
    QPainterPath palm(P(14, 32));
    palm.cubicTo(P(20, 48), P(44, 48), P(50, 32));
    palm.lineTo(P(45, 32));
    palm.cubicTo(P(40, 41), P(24, 41), P(19, 32));
    palm.closeSubpath();
    k.fill(body.united(palm));
    for (int i = 0; i < 4; ++i)
        k.cutDisc(16.5 + i * 10.3, 27, 4.2);
    k.cutPoly({P(24, 35), P(40, 35), P(35, 38.5), P(29, 38.5)});
    k.line(P(21, 41), P(43, 41), 1, Light, Qt::FlatCap);
}

void jackflickKnife(Kit &k)
{
    // an open flick knife on the diagonal: slim blade up-right, ribbed handle down-left
    k.turn(P(32, 32), -45);
    k.box(-30, -3.5, 29, 7, Light, 3.5);
    for (qreal x = -24; x < -5; x += 4)
        k.cutLine(P(x, -3.5), P(x, 3.5), 1);
    k.box(-14, -5.2, 5, 1.8, White, 0.8); // release button
    k.box(-3, -3.8, 4, 7.6, White, 1);    // bolster
    k.disc(-1, 0, 1.3, Mid);
    QPainterPath blade(P(1, -2.6));
    blade.lineTo(P(24, -2.6));
    blade.lineTo(P(34, -1.6));
    blade.quadTo(P(28, 2.6), P(18, 2.8));
    blade.lineTo(P(1, 2.8));
    blade.closeSubpath();
    k.fill(blade);
    k.line(P(4, -0.6), P(22, -0.6), 0.9, Light, Qt::FlatCap);
    k.straighten();
}

void longballBat(Kit &k)
{
    // a baseball bat on the diagonal: thick barrel up-right, taped handle and knob down-left
    QPainterPath bat(P(13, 51));
    bat.lineTo(P(40, 19));
    bat.quadTo(P(45, 12), P(51, 15));
    bat.quadTo(P(55, 19), P(49, 25));
    bat.lineTo(P(17, 54));
    bat.closeSubpath();
    k.fill(bat);
    k.line(P(17, 51), P(10, 58), 3.2, Light, Qt::FlatCap);
    k.oval(9.5, 57.5, 3, 2.2, White);
    k.line(P(44, 20), P(48, 17), 1.2, Light);
}

void sidePocketCue(Kit &k)
{
    // a pool cue from corner to corner: thick banded butt, long thin shaft, small tip
    k.turn(P(32, 32), -45);
    QPainterPath shaft(P(-36, -2.8));
    shaft.lineTo(P(32, -1));
    shaft.lineTo(P(32, 1));
    shaft.lineTo(P(-36, 2.8));
    shaft.closeSubpath();
    k.fill(shaft);
    QPainterPath butt(P(-36, -2.8));
    butt.lineTo(P(-10, -2.15));
    butt.lineTo(P(-10, 2.15));
    butt.lineTo(P(-36, 2.8));
    butt.closeSubpath();
    k.fill(butt, Light);
    k.cutLine(P(-13, -3), P(-13, 3), 1);
    k.cutLine(P(-31, -3), P(-31, 3), 1);
    k.box(-38, -3, 2.5, 6, White, 1);
    k.box(32, -1, 2.5, 2, Light, 0.8);
    k.straighten();
}

void canefieldMachete(Kit &k)
{
    // a broad blade widening to a clipped tip, riveted handle at the left
    QPainterPath blade(P(22, 28.5));
    blade.lineTo(P(46, 26));
    blade.lineTo(P(58, 30));
    blade.quadTo(P(59, 39), P(52, 41));
    blade.quadTo(P(36, 39), P(22, 37));
    blade.closeSubpath();
    k.fill(blade);
    QPainterPath bevel(P(24, 35));
    bevel.quadTo(P(38, 36.5), P(53, 38.5));
    k.stroke(bevel, 1.4, Light, Qt::FlatCap);
    k.box(19, 27, 4, 11.5, Light, 1);
    QPainterPath handle(P(20, 29));
    handle.lineTo(P(6, 29.5));
    handle.quadTo(P(3, 33), P(6, 36.5));
    handle.lineTo(P(20, 36.5));
    handle.closeSubpath();
    k.fill(handle, Light);
    k.disc(9.5, 33, 1.3, Mid);
    k.disc(15.5, 33, 1.3, Mid);
    k.cutDisc(5.5, 33, 1);
}

void timberjawChainsaw(Kit &k)
{
    // engine block with a loop handle at the left, front handle bar over it, toothed guide bar
    k.box(30, 27, 30, 9, White, 4.5);
    k.cutBox(34, 30.5, 22, 2, 1);
    for (qreal x = 32; x < 58; x += 3) {
        k.poly({P(x, 27.2), P(x + 1.5, 25.2), P(x + 3, 27.2)});
        k.poly({P(x, 35.8), P(x + 1.5, 37.8), P(x + 3, 35.8)});
    }
    k.box(14, 22, 19, 18, Light, 3);
    k.cutLine(P(18, 28), P(29, 28), 1);
    k.cutLine(P(18, 32), P(29, 32), 1);
    k.cutLine(P(18, 36), P(29, 36), 1);
    QPainterPath loop;
    loop.addRoundedRect(QRectF(5, 24, 12, 14), 4, 4);
    k.stroke(loop, 2.4);
    QPainterPath bar(P(17, 22));
    bar.quadTo(P(22, 13), P(31, 17));
    bar.lineTo(P(32, 24));
    k.stroke(bar, 2.2);
}

// ---- handguns --------------------------------------------------------------------------------

void brask9(Kit &k)
{
    // a square slide with sights, grip serrations and ejection port; angled grip
    k.poly({P(12, 20), P(52, 20), P(53, 21), P(53, 28), P(12, 28)});
    k.box(50, 18, 2, 2);
    k.box(13, 18, 3, 2);
    for (qreal x = 15.5; x < 21; x += 2)
        k.cutLine(P(x, 21), P(x, 26), 1);
    k.cutBox(31, 22, 9, 2.5, 0.8);
    k.poly({P(12, 28), P(46, 28), P(46, 31), P(26, 31), P(24, 33)});
    k.poly({P(13, 28), P(25, 28), P(23, 47), P(12, 47), P(10.8, 45.5), P(13, 31)}, Light);
    k.box(11, 46.5, 12.5, 3, White, 0.8);
    k.triggerGuard(24.5, 36, 31, 6);
    k.trigger(30, 31, 4.5);
}

void brask9Hush(Kit &k)
{
    // a smaller pistol with a long round silencer ahead of the slide
    k.poly({P(8, 23), P(32, 23), P(33, 24), P(33, 29), P(8, 29)});
    k.box(9, 21, 3, 2);
    k.cutBox(18, 24.5, 7, 2, 0.8);
    k.box(33, 21.5, 25, 9, Light, 3.5);
    k.cutLine(P(37, 21.5), P(37, 30.5), 1);
    k.cutLine(P(54, 21.5), P(54, 30.5), 1);
    k.poly({P(8, 29), P(28, 29), P(28, 31.5), P(19, 31.5), P(18, 33)});
    k.poly({P(9, 29), P(19, 29), P(17.5, 43), P(8.5, 43), P(7.5, 41.5), P(9, 32)}, Light);
    k.box(7.5, 42.5, 10.5, 2.5, White, 0.8);
    k.triggerGuard(18.5, 27, 31.5, 5);
    k.trigger(22.5, 31.5, 3.8);
}

void harrow44(Kit &k)
{
    // a revolver: long ribbed barrel, fluted cylinder, hammer spur, curved grip with a screw
    k.box(30, 20, 26, 5, White, 0.8);
    k.box(30, 25, 21, 2.5, Light);
    k.poly({P(52.5, 20), P(54, 17.5), P(55.5, 17.5), P(55.5, 20)});
    k.poly({P(14, 19), P(31, 19), P(31, 33), P(23, 33), P(17, 30), P(14, 26)});
    k.box(18, 20.5, 12, 10, Light, 2);
    k.cutLine(P(19, 24), P(29, 24), 1);
    k.cutLine(P(19, 27), P(29, 27), 1);
    k.poly({P(14, 19.5), P(11, 16.5), P(9.5, 17.5), P(13, 23)});
    QPainterPath grip(P(14, 25));
    grip.lineTo(P(20, 30));
    grip.cubicTo(P(19.5, 38), P(21, 44), P(22.5, 50));
    grip.lineTo(P(12.5, 50));
    grip.cubicTo(P(10, 42), P(9, 32), P(14, 25));
    k.fill(grip, Light);
    k.disc(16.2, 40, 1.2, Mid);
    k.triggerGuard(21, 31, 33, 6);
    k.trigger(26.5, 33, 4.5);
}

void pocketDerring(Kit &k)
{
    // a derringer drawn large: two stacked short barrels, hammer, spur trigger, bird's-head grip
    k.box(26, 17, 26, 8, White, 1.5);
    k.box(26, 25.5, 26, 8, White, 1.5);
    k.cutLine(P(26, 25.25), P(52, 25.25), 1.2);
    k.box(49, 15.5, 2, 2);
    k.box(26, 23, 4, 5, Light, 1);
    k.disc(28, 25.25, 1, Mid);
    k.poly({P(15, 17), P(27, 17), P(27, 33.5), P(21, 33.5), P(15, 28)});
    k.poly({P(16, 18), P(10, 12), P(8.5, 13.5), P(14, 22)});
    k.poly({P(22.5, 33), P(26, 33), P(22.5, 40), P(21, 39.5)});
    QPainterPath grip(P(15, 23));
    grip.lineTo(P(22, 32));
    grip.cubicTo(P(21, 38), P(21, 44), P(17, 48));
    grip.cubicTo(P(15, 51), P(9, 52), P(6.5, 49));
    grip.cubicTo(P(5, 47), P(7, 45), P(9, 44.5));
    grip.cubicTo(P(11, 42), P(11, 37), P(10.5, 33));
    grip.cubicTo(P(10, 29), P(12, 25), P(15, 23));
    k.fill(grip, Light);
    k.disc(15, 37, 1.2, Mid);
}

// ---- submachine guns -------------------------------------------------------------------------

void waspMP(Kit &k)
{
    // a compact boxy body, the long magazine down through the grip, a stubby threaded barrel
    k.box(18, 20, 26, 10, White, 1.5);
    k.box(44, 22, 6, 4);
    k.box(50, 22.5, 3, 3, Light);
    k.box(40, 18, 2, 2);
    k.box(19, 18, 3, 2);
    k.cutBox(27, 22.5, 8, 2.5, 0.8);
    k.poly({P(20, 30), P(29, 30), P(28, 44), P(21, 44)}, Light);
    k.box(21.5, 44, 6.5, 10, White, 0.5);
    k.box(20.5, 53, 8.5, 2.5, White, 0.8);
    k.cutLine(P(24.75, 45.5), P(24.75, 52), 1);
    k.triggerGuard(28.5, 37, 30, 6);
    k.trigger(32.5, 30, 4.5);
}

void stoat30(Kit &k)
{
    // perforated barrel shroud, a curved magazine ahead of the trigger, folded wire stock behind
    k.box(16, 20, 30, 9, White, 1);
    k.box(46, 22, 12, 5);
    for (qreal x = 48.5; x < 57; x += 3)
        k.cutDisc(x, 24.5, 1);
    k.box(55, 19, 1.5, 3);
    k.box(19, 18, 4, 2.2);
    k.cutBox(29, 22, 8, 2.5, 0.8);
    QPainterPath stock(P(16, 22));
    stock.lineTo(P(5, 23));
    stock.lineTo(P(5, 31));
    stock.lineTo(P(16, 28));
    k.stroke(stock, 2);
    k.poly({P(20, 29), P(28, 29), P(27, 41), P(21, 41), P(21.5, 34)}, Light);
    QPainterPath mag(P(35, 29));
    mag.lineTo(P(41, 29));
    mag.quadTo(P(42, 41), P(48, 49));
    mag.lineTo(P(42.5, 52));
    mag.quadTo(P(36, 42), P(35, 29));
    mag.closeSubpath();
    k.fill(mag);
    k.triggerGuard(27.5, 34, 29, 5);
    k.trigger(31, 29, 4);
}

void drumline45(Kit &k)
{
    // wooden stock, a round drum under the body, vertical front grip, finned barrel
    k.poly({P(3, 25), P(17, 22.5), P(17, 29.5), P(12, 30), P(4, 34), P(3, 34)}, Light);
    k.box(2, 24.5, 2.5, 10, White, 0.8);
    k.box(16, 21, 22, 8.5, White, 1);
    k.cutBox(24, 23, 7, 2.2, 0.8);
    k.box(38, 21.5, 16, 6.5, White, 1);
    for (qreal x = 40.5; x < 53; x += 2.5)
        k.cutLine(P(x, 21.5), P(x, 28), 1);
    k.box(54, 23.5, 6, 2.5);
    k.box(57, 20.5, 1.5, 3);
    k.box(45, 28, 5, 10, Light, 2);
    k.poly({P(17, 29), P(23, 29), P(21, 40), P(16, 40), P(17.5, 33)}, Light);
    k.disc(31, 36, 8.5);
    k.ring(31, 36, 5.5, 1, Mid);
    k.disc(31, 36, 2, Mid);
    k.triggerGuard(21.5, 25, 29, 4, 1.3);
}

// ---- shotguns --------------------------------------------------------------------------------

void farrierSawnOff(Kit &k)
{
    // two short barrels (drawn stacked), the action with a hammer, a cut-down pistol-grip stock
    k.box(24, 21, 30, 5, White, 0.8);
    k.box(24, 26.5, 28, 4.5, Light, 0.8);
    k.cutLine(P(24, 26.25), P(54, 26.25), 1);
    k.box(15, 20, 11, 11, White, 1.5);
    k.disc(20.5, 25.5, 1.3, Mid);
    k.poly({P(17, 20.5), P(13, 16.5), P(12, 17.5), P(15, 22)});
    QPainterPath grip(P(17, 26));
    grip.lineTo(P(6, 40));
    grip.quadTo(P(5, 45), P(10, 44));
    grip.lineTo(P(21, 31));
    grip.closeSubpath();
    k.fill(grip, Light);
    k.triggerGuard(18.5, 27, 31, 5);
    k.trigger(22.5, 31, 4);
}

void ridgebackPump(Kit &k)
{
    // long barrel over the magazine tube, a ribbed pump slide, a full stock with a butt plate
    k.box(22, 24, 38, 3);
    k.box(26, 27, 31, 2.5, Light);
    k.box(58, 22.5, 1.5, 1.5);
    k.box(34, 26.5, 13, 5, White, 1.5);
    for (qreal x = 36.5; x < 46; x += 2.5)
        k.cutLine(P(x, 27), P(x, 31), 1);
    k.poly({P(17, 23), P(30, 23), P(30, 30), P(17, 30)});
    k.poly({P(4, 31), P(17, 23.5), P(19, 30), P(14, 32), P(6, 38), P(4, 38)}, Light);
    k.box(3, 30, 2.5, 8.5, White, 0.8);
    k.triggerGuard(18, 26, 30, 5);
    k.trigger(22, 30, 4);
}

void ironsleetDrum(Kit &k)
{
    // a chunky automatic shotgun: thick barrel, carry handle, a big round drum, solid stock
    k.box(16, 19, 28, 11, White, 1.5);
    k.box(44, 21, 14, 6, White, 1);
    k.box(44, 27, 11, 2.5, Light);
    for (qreal x = 46.5; x < 56; x += 3)
        k.cutBox(x, 22.5, 1.6, 3, 0.5);
    QPainterPath handle(P(20, 19));
    handle.lineTo(P(21, 13.5));
    handle.lineTo(P(38, 13.5));
    handle.lineTo(P(39, 19));
    k.stroke(handle, 2.4, White, Qt::FlatCap);
    k.poly({P(4, 20), P(16, 20), P(16, 30), P(10, 30), P(7, 33), P(4, 33)}, Light);
    k.cutBox(7, 23, 6, 4, 1.5);
    k.poly({P(18, 30), P(24, 30), P(23, 41), P(17, 41), P(18.5, 35)}, Light);
    k.disc(35, 38, 11);
    k.ring(35, 38, 7, 1.2, Mid);
    k.ring(35, 38, 3, 1.2, Mid);
    k.triggerGuard(23.5, 27, 30, 4.5, 1.3);
}

// ---- assault rifles --------------------------------------------------------------------------

void kovacKR9(Kit &k)
{
    // a strongly curved magazine, wooden stock and handguard, gas tube over the barrel
    k.box(19, 23, 21, 7, White, 0.8);
    k.box(40, 23, 11, 4.5, Light, 1.2);
    k.box(40, 21.5, 11, 1.6);
    k.box(51, 24, 10, 2);
    k.box(56.5, 21, 1.5, 3);
    k.poly({P(3, 27), P(19, 23.5), P(19, 30), P(15, 31), P(4, 35)}, Light);
    k.box(2.5, 26.5, 2.5, 9, White, 0.8);
    k.poly({P(21, 30), P(26, 30), P(23.5, 39), P(19, 39), P(20.5, 33)}, Light);
    QPainterPath mag(P(30, 30));
    mag.lineTo(P(37, 30));
    mag.quadTo(P(37, 40), P(43, 46));
    mag.lineTo(P(37, 49.5));
    mag.quadTo(P(30.5, 41), P(30, 30));
    mag.closeSubpath();
    k.fill(mag);
    k.triggerGuard(25, 30.5, 30, 4);
}

void brackenCarbine(Kit &k)
{
    // carry handle, straight magazine, triangular front sight, short sliding stock
    k.box(18, 22, 22, 8, White, 0.8);
    k.box(40, 23, 12, 5.5, Light, 1.5);
    for (qreal x = 42.5; x < 51; x += 2.5)
        k.cutLine(P(x, 24), P(x, 27.5), 1);
    k.box(52, 24.5, 9, 2);
    k.poly({P(52.5, 24.5), P(54.5, 18.5), P(56.5, 24.5)});
    QPainterPath handle(P(21, 22));
    handle.lineTo(P(22, 17));
    handle.lineTo(P(36, 17));
    handle.lineTo(P(37, 22));
    k.stroke(handle, 2, White, Qt::FlatCap);
    k.box(7, 23, 12, 4, Light, 1);
    k.poly({P(5, 22), P(10, 22), P(10, 33), P(5, 33)});
    k.poly({P(20, 30), P(25, 30), P(23, 40), P(18.5, 40), P(20, 33)}, Light);
    k.poly({P(29, 30), P(35, 30), P(36, 45), P(30.5, 45)});
    k.triggerGuard(24, 29, 30, 4);
}

void vireoBullpup(Kit &k)
{
    // a short rifle whose magazine sits behind the trigger, with a scope tube on top
    QPainterPath body(P(6, 24));
    body.lineTo(P(44, 24));
    body.lineTo(P(46, 27));
    body.lineTo(P(46, 32));
    body.lineTo(P(40, 33));
    body.lineTo(P(8, 35));
    body.quadTo(P(6, 35), P(6, 33));
    body.closeSubpath();
    k.fill(body);
    k.box(4.5, 23.5, 3, 12, Light, 1);
    k.cutLine(P(12, 29), P(24, 29), 1);
    k.box(46, 26, 13, 2.5);
    k.box(57, 25, 3, 4.5, Light, 0.8);
    k.box(18, 14, 22, 6, White, 3);
    k.box(15, 15, 4, 4, Light, 1);
    k.box(39, 14.5, 4, 5, Light, 1);
    k.box(22, 20, 3, 4);
    k.box(34, 20, 3, 4);
    k.poly({P(15, 33), P(22, 33), P(23, 46), P(16, 46)}, Light);
    k.poly({P(33, 32), P(39, 32), P(37, 44), P(32, 44), P(33.5, 36)}, Light);
    k.triggerGuard(32.5, 43, 33, 5);
    k.trigger(39, 33, 3.5);
}

// ---- long rifles -----------------------------------------------------------------------------

void huntsmanLeverRifle(Kit &k)
{
    // a long slim rifle with a tube magazine, a lever loop under the grip and a curved stock
    k.box(26, 25, 35, 2.2);
    k.box(28, 27.2, 28, 1.8, Light);
    k.box(58.5, 23.2, 1.5, 1.8);
    k.box(36, 25, 12, 4.5, Light, 1.5);
    k.box(18, 23, 10, 7, White, 1);
    k.disc(22, 26.5, 1, Mid);
    QPainterPath stock(P(19, 24));
    stock.cubicTo(P(12, 26), P(8, 27), P(3, 28));
    stock.lineTo(P(3, 36));
    stock.cubicTo(P(9, 34), P(14, 32), P(20, 30));
    stock.closeSubpath();
    k.fill(stock, Light);
    k.box(2, 27.5, 2.5, 9, White, 0.8);
    QPainterPath lever(P(27, 30));
    lever.lineTo(P(26, 34));
    lever.cubicTo(P(25, 38), P(17, 38), P(16, 33));
    lever.lineTo(P(19, 30));
    k.stroke(lever, 1.7, White, Qt::FlatCap);
    k.trigger(23.5, 30, 3);
}

void hawkreachSniper(Kit &k)
{
    // long thin barrel, a large scope on two rings, bolt knob, slim stock with a sling
    k.box(28, 27, 32, 2.2);
    k.box(18, 26, 16, 5, White, 1);
    k.poly({P(3, 33), P(20, 27), P(36, 28), P(44, 29), P(44, 31.5), P(28, 31.5), P(20, 33), P(8, 39), P(3, 39)}, Light);
    k.box(18, 17, 24, 4, White, 2);
    k.poly({P(38, 16), P(45, 15), P(45, 23), P(38, 22)});
    k.poly({P(20, 16.5), P(15, 16), P(15, 22), P(20, 21.5)});
    k.box(22, 21, 2, 5);
    k.box(35, 21, 2, 5);
    k.line(P(26, 27.5), P(24, 33), 1.6);
    k.disc(23.8, 33.5, 1.6);
    QPainterPath sling(P(10, 36));
    sling.quadTo(P(26, 48), P(40, 31));
    k.stroke(sling, 1.1, Mid);
    k.triggerGuard(14, 20, 33, 4);
}

void thunderlance50(Kit &k)
{
    // heavy barrel with a boxy muzzle brake, big scope, bipod legs, skeleton stock
    k.box(30, 27, 26, 3);
    k.box(56, 25.5, 6, 6, White, 0.8);
    k.cutLine(P(59, 25.5), P(59, 31.5), 1);
    k.box(16, 25, 16, 7, White, 1);
    k.poly({P(3, 25), P(16, 26), P(16, 32), P(12, 32), P(8, 36), P(3, 36)}, Light);
    k.cutPoly({P(7, 28), P(13, 28.5), P(12, 31.5), P(8, 33)});
    k.box(14, 15, 26, 5.5, White, 2.5);
    k.box(36, 13.5, 7, 8.5, White, 2);
    k.box(11, 14.5, 5, 6.5, White, 1.5);
    k.cutLine(P(26, 15), P(26, 20.5), 1);
    k.box(20, 20.5, 2.5, 5);
    k.box(31, 20.5, 2.5, 5);
    k.line(P(44, 30), P(40, 42), 1.5, Light);
    k.line(P(45, 30), P(50, 42), 1.5, Light);
    k.poly({P(18, 32), P(23, 32), P(21, 41), P(17, 41)}, Light);
    k.box(25, 32, 5, 7, Light, 0.8);
    k.triggerGuard(22, 25, 32, 3.5, 1.2);
}

// ---- thrown weapons --------------------------------------------------------------------------

void pepperpotGrenade(Kit &k)
{
    // a ribbed oval with its spoon lever, pin and pull ring
    QPainterPath body;
    body.addEllipse(P(30, 38), 13, 15);
    k.fill(body);
    for (qreal y : {32.0, 39.0, 46.0})
        k.cutLine(P(17, y), P(43, y), 1.1);
    k.cutLine(P(25.5, 23), P(25.5, 53), 1.1);
    k.cutLine(P(34.5, 23), P(34.5, 53), 1.1);
    k.box(25, 17, 10, 7, Light, 1);
    QPainterPath lever(P(33, 18));
    lever.lineTo(P(40, 17));
    lever.quadTo(P(46, 18), P(45, 30));
    k.stroke(lever, 2.4, Light);
    k.ring(19, 17, 4.5, 1.6);
    k.line(P(23, 19), P(26, 20), 1.4);
}

// A small cloud: three bumps over a rounded base.
QPainterPath puff(qreal x, qreal y, qreal r)
{
    QPainterPath cloud;
    cloud.setFillRule(Qt::WindingFill);
    cloud.addEllipse(P(x, y - r * 0.3), r * 0.55, r * 0.55);
    cloud.addEllipse(P(x - r * 0.55, y + r * 0.05), r * 0.42, r * 0.42);
    cloud.addEllipse(P(x + r * 0.55, y + r * 0.05), r * 0.42, r * 0.42);
    cloud.addRoundedRect(QRectF(x - r, y - r * 0.05, 2 * r, r * 0.5), r * 0.25, r * 0.25);
    return cloud.simplified();
}

void weeperCanister(Kit &k)
{
    // an upright canister with a cap and a nozzle, three puffs of gas rising
    k.box(24, 34, 16, 24, White, 2);
    k.box(24, 42, 16, 8, Light);
    k.cutLine(P(24, 42), P(40, 42), 0.8);
    k.box(22, 30, 20, 5, Light, 1.5);
    k.box(29, 26, 6, 4.5, White, 1);
    k.fill(puff(32, 19, 11), Light);
    k.fill(puff(17, 10, 8.5), White);
    k.fill(puff(47, 10, 8.5), White);
}

void firewaterBottle(Kit &k)
{
    // a bottle with a label, a rag in its neck and a flame on top
    QPainterPath bottle(P(24, 56));
    bottle.lineTo(P(40, 56));
    bottle.quadTo(P(42, 56), P(42, 54));
    bottle.lineTo(P(42, 36));
    bottle.quadTo(P(42, 31), P(36, 28));
    bottle.lineTo(P(36, 20));
    bottle.lineTo(P(28, 20));
    bottle.lineTo(P(28, 28));
    bottle.quadTo(P(22, 31), P(22, 36));
    bottle.lineTo(P(22, 54));
    bottle.quadTo(P(22, 56), P(24, 56));
    k.fill(bottle);
    k.box(22, 40, 20, 9, Light);
    k.cutLine(P(22, 40), P(42, 40), 0.8);
    QPainterPath rag(P(29, 20));
    rag.quadTo(P(27, 15), P(31, 12));
    rag.lineTo(P(34, 14));
    rag.quadTo(P(33, 17), P(35, 20));
    rag.closeSubpath();
    k.fill(rag, Light);
    QPainterPath flame(P(31, 12));
    flame.cubicTo(P(26, 8), P(30, 4), P(28, 2));
    flame.cubicTo(P(36, 5), P(38, 9), P(34, 14));
    flame.closeSubpath();
    k.fill(flame);
}

void quarryCharge(Kit &k)
{
    // a canvas satchel with a buckled flap, a shoulder strap and a short antenna
    QPainterPath strap(P(15, 32));
    strap.cubicTo(P(14, 8), P(50, 8), P(49, 32));
    k.stroke(strap, 2.4, Light);
    k.box(11, 30, 42, 24, Light, 3);
    QPainterPath flap(P(11, 33));
    flap.quadTo(P(11, 30), P(14, 30));
    flap.lineTo(P(50, 30));
    flap.quadTo(P(53, 30), P(53, 33));
    flap.lineTo(P(53, 42));
    flap.quadTo(P(32, 47), P(11, 42));
    flap.closeSubpath();
    k.fill(flap);
    k.box(18, 42, 5, 6, White, 1);
    k.box(41, 42, 5, 6, White, 1);
    k.cutBox(19.5, 44, 2, 2.5);
    k.cutBox(42.5, 44, 2, 2.5);
    k.line(P(44, 30), P(50, 19), 1.3);
    k.disc(50.5, 18, 1.8);
}

void whistlerKnives(Kit &k)
{
    // three small double-edged throwing knives fanned out, points up
    for (qreal angle : {-34.0, 34.0, 0.0}) {
        k.turn(P(32, 56), angle);
        QPainterPath outline(P(0, -46));
        outline.lineTo(P(5, -28));
        outline.lineTo(P(3, -19));
        outline.lineTo(P(3, -6));
        outline.lineTo(P(-3, -6));
        outline.lineTo(P(-3, -19));
        outline.lineTo(P(-5, -28));
        outline.closeSubpath();
        k.cutStroke(outline, 2.5, Qt::RoundCap);
        QPainterPath blade(P(0, -46));
        blade.lineTo(P(5, -28));
        blade.lineTo(P(2.5, -19));
        blade.lineTo(P(-2.5, -19));
        blade.lineTo(P(-5, -28));
        blade.closeSubpath();
        k.fill(blade);
        k.line(P(0, -42), P(0, -21), 1, Light, Qt::FlatCap);
        k.box(-4, -20, 8, 2.2, White, 0.8);
        k.box(-2.5, -18, 5, 11, Light, 1);
        k.ring(0, -4.5, 2.4, 1.4, Light);
        k.straighten();
    }
}

// ---- heavy artillery -------------------------------------------------------------------------

void dunmarrRPG(Kit &k)
{
    // a launcher tube with a flared rear, two grips, a sight and a cone-shaped warhead
    k.box(14, 25, 34, 6, White, 1);
    k.poly({P(4, 23), P(14, 25), P(14, 31), P(4, 33)});
    k.cutLine(P(14, 28), P(48, 28), 0.8);
    QPainterPath head(P(47, 26));
    head.lineTo(P(52, 20.5));
    head.lineTo(P(63, 28));
    head.lineTo(P(52, 35.5));
    head.lineTo(P(47, 30));
    head.closeSubpath();
    k.fill(head, Light);
    k.cutLine(P(52, 20.5), P(52, 35.5), 1);
    k.box(28, 19, 6, 6, Light, 1);
    k.box(33, 20.5, 2, 3, Light);
    k.poly({P(24, 31), P(29, 31), P(27.5, 42), P(23, 42)}, Light);
    k.poly({P(38, 31), P(43, 31), P(42, 40), P(38, 40)}, Light);
    k.triggerGuard(28.5, 33, 31, 4, 1.2);
}

void skyhoundLauncher(Kit &k)
{
    // a long square tube with a boxy sight on top and a crosshair mark on its side
    k.box(4, 24, 56, 11, White, 1);
    k.box(4, 24, 4, 11, Light);
    k.box(56, 24, 4, 11, Light);
    k.cutLine(P(8, 24), P(8, 35), 0.8);
    k.cutLine(P(56, 24), P(56, 35), 0.8);
    k.box(22, 14, 14, 8, White, 1);
    k.box(27, 21, 4, 3);
    k.cutBox(24, 16, 6, 4, 1);
    k.box(35.5, 16, 3, 4, Light);
    QPainterPath mark;
    mark.addEllipse(P(45, 29.5), 3.2, 3.2);
    k.cutStroke(mark, 1);
    k.cutLine(P(40, 29.5), P(50, 29.5), 1);
    k.cutLine(P(45, 24.5), P(45, 34.5), 1);
    k.poly({P(20, 35), P(26, 35), P(24.5, 46), P(19, 46)}, Light);
    k.poly({P(32, 35), P(37, 35), P(36, 43), P(32, 43)}, Light);
}

void dragonbreathFlamer(Kit &k)
{
    // a round back tank, its hose curling back from the nozzle wand, a tongue of flame
    k.disc(14, 44, 10, Light);
    k.ring(14, 44, 6.5, 1, Mid);
    k.box(11.5, 32.5, 5, 3, White, 1);
    k.box(18, 23, 24, 7, White, 2);
    k.cutLine(P(22, 23), P(22, 30), 1);
    k.box(42, 24.5, 7, 4);
    k.box(48, 23.5, 2.5, 6, Light, 0.8);
    k.poly({P(23, 30), P(28, 30), P(27, 40), P(22.5, 40)}, Light);
    k.box(35, 30, 4, 7, Light, 1);
    QPainterPath hose(P(37, 37));
    hose.cubicTo(P(37, 50), P(30, 52), P(23.5, 47));
    k.stroke(hose, 2);
    QPainterPath flame(P(51, 26.5));
    flame.cubicTo(P(54, 17), P(58, 23), P(63, 15));
    flame.cubicTo(P(61, 22), P(64, 28), P(59, 35));
    flame.cubicTo(P(56, 30), P(54, 35), P(51, 26.5));
    flame.closeSubpath();
    k.fill(flame);
}

void buzzsawRotary(Kit &k)
{
    // a bundle of parallel barrels in two clamps, motor housing, top carry handle, ammunition belt
    for (qreal y : {21.0, 25.0, 29.0})
        k.box(26, y, 34, 2.6, y == 25.0 ? Light : White, 1.2);
    k.box(44, 19, 3.5, 14, White, 1);
    k.box(54, 19.5, 3, 13, White, 1);
    k.box(10, 18, 17, 16, White, 3);
    k.cutLine(P(14, 21), P(14, 31), 1);
    k.cutLine(P(18, 21), P(18, 31), 1);
    k.box(4, 22, 6, 8, Light, 1.5);
    QPainterPath handle(P(18, 18));
    handle.lineTo(P(18, 13));
    handle.lineTo(P(32, 13));
    handle.lineTo(P(32, 21));
    k.stroke(handle, 2.2, Light);
    QPainterPath belt(P(19, 34));
    belt.cubicTo(P(20, 46), P(30, 48), P(38, 56));
    k.stroke(belt, 4, Light, Qt::FlatCap);
    for (qreal t = 0.15; t < 1.0; t += 0.18) {
        const P at = belt.pointAtPercent(t);
        k.cutDisc(at.x(), at.y(), 0.8);
    }
}

void mortarman40(Kit &k)
{
    // a fat short barrel over a big fluted revolving cylinder, grips, a folding wire stock
    QPainterPath stock(P(17, 19));
    stock.lineTo(P(4, 19));
    stock.lineTo(P(4, 31));
    stock.lineTo(P(17, 27));
    k.stroke(stock, 2);
    k.box(15, 16, 16, 9, White, 1.5);
    k.box(29, 15, 24, 12, White, 3);
    k.box(51, 14, 6, 14, White, 1.5);
    k.cutLine(P(51, 14), P(51, 28), 1);
    k.box(17, 25, 27, 19, Light, 6);
    for (qreal y : {30.0, 34.5, 39.0})
        k.cutLine(P(20, y), P(41, y), 1.2);
    k.disc(30.5, 34.5, 1.6, White);
    k.box(47, 27, 5, 11, Light, 2);
    k.poly({P(11, 30), P(17, 30), P(16, 44), P(10, 44), P(11.5, 36)}, Light);
}

// ---- equipment -------------------------------------------------------------------------------

void snapjackCamera(Kit &k)
{
    // a compact camera from the front: body, big round lens, flash window, shutter button
    k.box(20, 16, 8, 4, White, 1);
    k.box(8, 19, 48, 28, White, 4);
    k.box(8, 24, 48, 4, Light);
    k.cutBox(12, 22, 10, 7, 1.5);
    k.box(13.5, 23.5, 7, 4, Light, 1);
    k.box(45, 23, 7, 4, Mid, 1);
    k.disc(36, 35, 10.5, Light);
    k.disc(36, 35, 7.5, White);
    k.cutDisc(36, 35, 5.5);
    k.disc(34, 33, 1.5, White);
}

void tagdauberSprayCan(Kit &k)
{
    // an aerosol can with a nozzle cap and a fan of spray dots
    k.box(23, 22, 18, 32, White, 3);
    k.box(23, 32, 18, 12, Light);
    k.box(26, 17, 12, 6, Light, 2);
    k.box(29, 13, 5, 5, White, 1);
    const P dots[] = {P(38, 12), P(41, 9),  P(41, 14), P(44, 11), P(45, 6), P(46, 15),
                      P(48, 9),  P(50, 13), P(51, 5),  P(52, 17), P(54, 10)};
    for (int i = 0; i < int(std::size(dots)); ++i)
        k.disc(dots[i].x(), dots[i].y(), i % 3 == 0 ? 1.3 : 1.0);
}

void firebreakExtinguisher(Kit &k)
{
    // a tall cylinder with a squeeze handle on top and a hose to a nozzle
    k.box(22, 22, 18, 34, White, 6);
    k.box(22, 34, 18, 10, Light);
    k.box(27, 16, 8, 7, White, 1);
    k.poly({P(27, 16), P(18, 12), P(18, 14.5), P(27, 19)}, Light);
    k.poly({P(35, 15), P(40, 12), P(41, 13.5), P(35, 18)});
    QPainterPath hose(P(35, 19));
    hose.cubicTo(P(48, 20), P(50, 32), P(46, 44));
    k.stroke(hose, 2.2);
    k.box(43.5, 43, 5, 7, Light, 1);
}

void owlEyeGoggles(Kit &k)
{
    // night-vision goggles from the front: two tubes on a bridge, the head strap behind
    QPainterPath strap(P(8, 30));
    strap.quadTo(P(32, 16), P(56, 30));
    k.stroke(strap, 3, Light);
    k.box(12, 24, 40, 10, White, 5);
    k.box(29, 18, 6, 7, Light, 1);
    k.disc(21, 36, 9.5);
    k.disc(43, 36, 9.5);
    k.cutDisc(21, 36, 6.5);
    k.cutDisc(43, 36, 6.5);
    k.disc(21, 36, 4, Light);
    k.disc(43, 36, 4, Light);
    k.disc(19.8, 34.8, 1, White);
    k.disc(41.8, 34.8, 1, White);
}

void skylarkParachute(Kit &k)
{
    // a dome canopy with panel lines, rigging lines down to a small pack
    QPainterPath canopy(P(8, 30));
    canopy.cubicTo(P(10, 6), P(54, 6), P(56, 30));
    canopy.quadTo(P(50, 26), P(45, 30));
    canopy.quadTo(P(38, 26), P(32, 30));
    canopy.quadTo(P(26, 26), P(19, 30));
    canopy.quadTo(P(14, 26), P(8, 30));
    k.fill(canopy);
    k.cutLine(P(19, 29), P(24, 12), 1);
    k.cutLine(P(45, 29), P(40, 12), 1);
    k.cutLine(P(32, 29), P(32, 10), 1);
    for (qreal x : {8.0, 19.0, 45.0, 56.0})
        k.line(P(x, 30), P(32, 47), 0.9, Light);
    k.box(27, 46, 10, 10, White, 2);
    k.box(27, 49, 10, 2, Light);
}

// ---- other -----------------------------------------------------------------------------------

void sweetheartBouquet(Kit &k)
{
    // three roses in a paper cone tied with a bow
    QPainterPath leaves(P(32, 28));
    leaves.quadTo(P(14, 22), P(12, 31));
    leaves.quadTo(P(24, 34), P(32, 28));
    leaves.moveTo(P(32, 28));
    leaves.quadTo(P(50, 22), P(52, 31));
    leaves.quadTo(P(40, 34), P(32, 28));
    k.fill(leaves, Light);
    for (const P &at : {P(21, 19), P(43, 19), P(32, 12)}) {
        for (int i = 0; i < 5; ++i) {
            const qreal a = (i * 72 - 90) * M_PI / 180;
            k.disc(at.x() + 3.2 * std::cos(a), at.y() + 3.2 * std::sin(a), 3.4);
        }
        k.disc(at.x(), at.y(), 2.6, Light);
        k.cutDisc(at.x() + 0.6, at.y() + 0.4, 1);
    }
    QPainterPath cone(P(16, 26));
    cone.lineTo(P(48, 26));
    cone.lineTo(P(33, 60));
    cone.lineTo(P(31, 60));
    cone.closeSubpath();
    k.fill(cone, Light);
    k.poly({P(16, 26), P(30, 26), P(32, 60), P(31, 60)});
    QPainterPath bow(P(32, 41));
    bow.setFillRule(Qt::WindingFill);
    bow.lineTo(P(23, 36));
    bow.lineTo(P(23, 46));
    bow.closeSubpath();
    bow.moveTo(P(32, 41));
    bow.lineTo(P(41, 36));
    bow.lineTo(P(41, 46));
    bow.closeSubpath();
    bow.addEllipse(P(32, 41), 2.4, 2.4);
    bow = bow.simplified();
    k.cutStroke(bow, 1.8, Qt::RoundCap);
    k.fill(bow);
    k.line(P(32, 43), P(27, 51), 2.2);
    k.line(P(32, 43), P(37, 51), 2.2);
}

void silverheadCane(Kit &k)
{
    // a walking cane standing upright: round silver knob, collar, thin shaft, rubber tip
    k.box(30, 16, 4, 38, Light);
    k.box(30, 16, 2, 38);
    k.disc(32, 11, 6);
    k.disc(30.2, 9.2, 1.8, Light);
    k.box(29, 16, 6, 3, White, 1);
    k.box(29.5, 53, 5, 6, Mid, 1.5);
}

void roadsideJerrycan(Kit &k)
{
    // a jerrycan: a tall body with a chamfered corner, triple handle on top, spout, embossed cross
    QPainterPath body(P(22, 16));
    body.lineTo(P(48, 16));
    body.quadTo(P(50, 16), P(50, 18));
    body.lineTo(P(50, 55));
    body.quadTo(P(50, 57), P(48, 57));
    body.lineTo(P(16, 57));
    body.quadTo(P(14, 57), P(14, 55));
    body.lineTo(P(14, 24));
    body.closeSubpath();
    k.fill(body);
    k.box(24, 10, 22, 7, White, 1.5);
    k.cutBox(26.5, 12, 4, 3.5, 0.8);
    k.cutBox(33, 12, 4, 3.5, 0.8);
    k.cutBox(39.5, 12, 4, 3.5, 0.8);
    k.poly({P(15, 22), P(11, 15), P(13.5, 13.5), P(19.5, 19)}, Light);
    k.box(17, 23, 29, 30, Light, 1.5);
    k.cutLine(P(19, 25), P(44, 51), 1.4);
    k.cutLine(P(44, 25), P(19, 51), 1.4);
}

struct Cell {
    const char *control;
    QImage (*draw)();
};

// Small items are drawn a little larger so that every tile looks about equally full.
template <Drawing drawing, int percent = 100>
QImage render()
{
    return pictogram(drawing, percent / 100.0);
}

} // namespace

std::vector<Asset> pictogramAssets()
{
    // The grid in reading order: ten columns, four rows.
    static const Cell cells[] = {
        {"Image4", render<knuckleIron>},
        {"Image1", render<jackflickKnife>},
        {"Image34", render<longballBat>},
        {"Image35", render<sidePocketCue>},
        {"Image36", render<canefieldMachete>},
        {"Image37", render<timberjawChainsaw>},
        {"Image38", render<brask9, 116>},
        {"Image39", render<brask9Hush, 112>},
        {"Image40", render<harrow44, 110>},
        {"Image41", render<pocketDerring, 104>},

        {"Image2", render<waspMP, 112>},
        {"Image7", render<stoat30>},
        {"Image8", render<drumline45>},
        {"Image9", render<farrierSawnOff, 110>},
        {"Image10", render<ridgebackPump>},
        {"Image28", render<ironsleetDrum>},
        {"Image17", render<kovacKR9>},
        {"Image18", render<brackenCarbine>},
        {"Image19", render<vireoBullpup>},
        {"Image31", render<huntsmanLeverRifle>},

        {"Image6", render<hawkreachSniper>},
        {"Image26", render<thunderlance50>},
        {"Image11", render<pepperpotGrenade>},
        {"Image12", render<weeperCanister>},
        {"Image13", render<firewaterBottle>},
        {"Image29", render<quarryCharge>},
        {"Image20", render<whistlerKnives>},
        {"Image21", render<dunmarrRPG>},
        {"Image22", render<skyhoundLauncher>},
        {"Image32", render<dragonbreathFlamer>},

        {"Image3", render<buzzsawRotary>},
        {"Image27", render<mortarman40>},
        {"Image14", render<snapjackCamera>},
        {"Image15", render<tagdauberSprayCan>},
        {"Image16", render<firebreakExtinguisher>},
        {"Image30", render<owlEyeGoggles>},
        {"Image23", render<skylarkParachute>},
        {"Image24", render<sweetheartBouquet>},
        {"Image25", render<silverheadCane>},
        {"Image33", render<roadsideJerrycan>},
    };
    std::vector<Asset> assets;
    for (const Cell &cell : cells)
        assets.push_back(
            {QStringLiteral("weapons/%1.gif").arg(QLatin1String(cell.control)), Format::Gif89a, Side, Side, cell.draw});
    return assets;
}

} // namespace artgen
