// The restaurant logos of the Eating page and the clothing-store logos of the Clothing page.
// Every mark is drawn from vector shapes and outlined lettering, so it stays crisp at its small size.
#include "artgen.h"
#include "fonts.h"
#include "writers.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace artgen {
namespace {

// ---------------------------------------------------------------------------------------------
// Drawing kit

QColor rgb(unsigned hex)
{
    // Splits a 0xRRGGBB value into its three channels and ignores any higher byte. For example,
    // 0xd3261b gives red 211, green 38 and blue 27.
    return QColor((hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff);
}

// Runs body on an antialiased painter over a w x h canvas filled with base; returns it opaque,
// drawScale() times that size.
template <typename Body>
QImage canvas(int w, int h, QColor base, Body &&body)
{
    // The caller gives w and h in 1x pixels. At draw scale 2, a 200 x 59 logo becomes a 400 x 118
    // image, and the painter is scaled to match, so the body's coordinates do not change.
    const int scale = drawScale();
    QImage image(w * scale, h * scale, QImage::Format_ARGB32_Premultiplied);
    // The fill has to happen before the painter opens, because it sets the page colour that shows
    // around the rounded plate's corners.
    image.fill(base);
    {
        // The painter is held in an inner block, so it has finished with the image before the
        // image is converted and returned.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // At scale 1 no transform is added, so the 1x picture is drawn exactly as the coordinates
        // say.
        if (scale != 1)
            p.scale(scale, scale);
        body(p);
    }
    // Converting to RGB32 drops the alpha channel, so every pixel comes out opaque whatever the
    // body painted.
    return image.convertToFormat(QImage::Format_RGB32);
}

// The picture reduced to at most the given number of colours, as a small web logo's palette is:
// fewer, purer colours and flat areas that pack tightly.
QImage limited(const QImage &image, int colours)
{
    // The indexed result is turned back into an RGB image. Each pixel's palette entry is forced
    // fully opaque, so the image writer later sees at most the given number of distinct colours.
    const IndexedImage indexed = quantize(image, colours, false);
    QImage out(indexed.width, indexed.height, QImage::Format_RGB32);
    for (int y = 0; y < indexed.height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < indexed.width; ++x)
            row[x] = indexed.palette.at(indexed.pixels[std::size_t(y) * indexed.width + x]) | 0xff000000u;
    }
    return out;
}

// Asset::draw is a plain function pointer, which cannot carry the colour count. This template
// bakes the draw function and the count into a function of its own for each logo.
template <QImage (*Draw)(), int Colours>
QImage reduced()
{
    // The full-colour picture is drawn first and only then reduced. The colour count therefore
    // limits the stored palette, not the drawing.
    return limited(Draw(), Colours);
}

// A font for outlines: large, unhinted, never substituted glyph by glyph.
QFont face(const QString &family, int weight = QFont::Bold, bool italic = false, qreal tracking = 0,
           QFont::Stretch stretch = QFont::AnyStretch)
{
    // Glyphs are set at 200 pixels, so their outlines keep their detail when fitInk scales them
    // down to a few pixels high. The stretch is set only when one is asked for.
    QFont font(family);
    if (stretch != QFont::AnyStretch)
        font.setStretch(stretch);
    font.setPixelSize(200);
    font.setWeight(QFont::Weight(weight));
    font.setItalic(italic);
    font.setKerning(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    // NoFontMerging stops Qt from taking a missing glyph from another font. PreferOutline asks for
    // scalable outlines, which addText turns into paths.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    if (tracking != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, tracking * 200);
    // The font goes through fonts::checked, so a face the generator's folder lacks is reported
    // rather than quietly drawn in a look-alike.
    return fonts::checked(font);
}

QPainterPath textPath(const QString &text, const QFont &font)
{
    QPainterPath path;
    // The baseline lies at y 0, so most of the ink sits above the origin. Callers place the text
    // by its ink bounds through fitInk rather than by this origin.
    path.addText(0, 0, font, text);
    return path;
}

// Scales and moves a path so its ink fills box: height first, then narrowed (never widened)
// to the box's width; maxStretch lets it widen up to that factor to fill the width.
QPainterPath fitInk(const QPainterPath &path, const QRectF &box, Qt::Alignment align = Qt::AlignCenter,
                    qreal maxStretch = 1.0)
{
    const QRectF ink = path.boundingRect();
    // An empty path, such as one for blank text, has no size to scale by. It is returned as it is
    // instead of dividing by a zero height.
    if (ink.isEmpty())
        return path;
    // The height always fills the box exactly and the ink's top sits on the box's top, so vertical
    // alignment is never needed. For example, ink 100 x 20 in a 128 x 26 box gives sy 1.3; the
    // width would be 130, so sx becomes 1.28.
    qreal sy = box.height() / ink.height();
    qreal sx = sy;
    if (ink.width() * sx > box.width())
        sx = box.width() / ink.width();
    else if (maxStretch > 1.0)
        sx = std::min(sy * maxStretch, box.width() / ink.width());
    const qreal w = ink.width() * sx;
    qreal x = box.left();
    // Horizontal centre is tested before right, and the default Qt::AlignCenter includes it. Any
    // other alignment starts at the box's left edge.
    if (align & Qt::AlignHCenter)
        x = box.left() + (box.width() - w) / 2;
    else if (align & Qt::AlignRight)
        x = box.right() - w;
    // QTransform applies the last operation first. Each point is therefore moved so the ink's top
    // left is at the origin, then scaled, then placed at x and the box's top.
    QTransform t;
    t.translate(x, box.top());
    t.scale(sx, sy);
    t.translate(-ink.left(), -ink.top());
    return t.map(path);
}

QPainterPath moved(const QPainterPath &path, qreal dx, qreal dy)
{
    return path.translated(dx, dy);
}

// Lettering or a shape with an outline of the given width drawn outside the fill.
void outlined(QPainter &p, const QPainterPath &path, const QBrush &fill, const QColor &line, qreal width)
{
    // A pen is centred on the path, so a stroke twice the width reaches the given width outside
    // the edge. The fill drawn afterwards covers the inner half. A width of 0 or less draws the
    // fill alone.
    if (width > 0) {
        QPen pen(line, 2 * width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.strokePath(path, pen);
    }
    p.fillPath(path, fill);
}

void stroke(QPainter &p, const QPainterPath &path, const QColor &line, qreal width)
{
    // Unlike outlined, this pen is centred on the path with the full width, for lines such as
    // smiles and creases.
    p.strokePath(path, QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

QLinearGradient vertical(const QRectF &r, const QColor &top, const QColor &bottom)
{
    // Only the y of the rectangle matters, because the gradient runs down its left edge. That is
    // why callers often pass a rectangle 1 wide at x 0, giving only the y range the colours span.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

QPainterPath rounded(const QRectF &r, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

QPainterPath ellipse(const QRectF &r)
{
    QPainterPath path;
    path.addEllipse(r);
    return path;
}

QPainterPath ellipse(QPointF c, qreal rx, qreal ry)
{
    // The ellipse is given by its centre and two radii, not by a bounding box.
    return ellipse(QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry));
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    // The last point is joined back to the first, so the shape can be filled or outlined as a
    // closed figure.
    path.closeSubpath();
    return path;
}

QPointF polar(QPointF c, qreal r, qreal degrees)
{
    // The y axis points down, so angles grow clockwise on screen and -90 degrees points straight
    // up.
    const qreal a = degrees * std::numbers::pi / 180.0;
    return {c.x() + r * std::cos(a), c.y() + r * std::sin(a)};
}

// A star with n points, the first pointing at the given angle (degrees, -90 is up).
QPainterPath star(QPointF c, qreal outer, qreal inner, int n, qreal start = -90)
{
    // There are 2n corners, alternating between the outer and inner radius, 180/n degrees apart.
    // For example, a 5-pointed star turns 36 degrees per corner over 10 corners.
    QPolygonF poly;
    for (int i = 0; i < 2 * n; ++i)
        poly << polar(c, i % 2 == 0 ? outer : inner, start + i * 180.0 / n);
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

// Rays fanning out from c between two angles, as wedges (for sunbursts).
QPainterPath rays(QPointF c, qreal r, int n, qreal from = 0, qreal to = 360)
{
    QPainterPath path;
    // The angle range is cut into 2n equal steps. Each ray takes one step and leaves the next one
    // empty. For example, 16 rays over -90..270 gives 11.25-degree wedges with 11.25-degree gaps.
    const qreal step = (to - from) / (2 * n);
    for (int i = 0; i < n; ++i) {
        const qreal a = from + 2 * i * step;
        // Each wedge is a triangle from the centre, so its outer edge is a straight chord, not an
        // arc. The radius must reach beyond the clip for the chord to stay hidden.
        path.addPolygon(QPolygonF({c, polar(c, r, a), polar(c, r, a + step), c}));
        path.closeSubpath();
    }
    return path;
}

// A soft highlight over the upper part of a shape, for a glossy look.
void gloss(QPainter &p, const QPainterPath &shape, int strength = 110)
{
    const QRectF r = shape.boundingRect();
    // The clip to the shape is saved and restored, so later drawing is not clipped.
    p.save();
    p.setClipPath(shape);
    // The ellipse's top lies 0.9 of the height above the shape and its bottom 0.55 of the height
    // below the top. Inside the clip, only its lower bulge shows, over the upper 55 %, which is
    // where the gradient fades out.
    QPainterPath hi
        = ellipse(QRectF(r.left() - r.width() * 0.2, r.top() - r.height() * 0.9, r.width() * 1.4, r.height() * 1.45));
    QLinearGradient g(r.topLeft(), QPointF(r.left(), r.top() + r.height() * 0.55));
    g.setColorAt(0, QColor(255, 255, 255, strength));
    // The highlight fades to a fifth of its strength. For example, 70 at the top becomes 14 at the
    // bulge's lower edge.
    g.setColorAt(1, QColor(255, 255, 255, strength / 5));
    p.fillPath(hi, g);
    p.restore();
}

// Lettering like twisted rope: a base colour crossed by light and dark diagonal strands.
void ropeFill(QPainter &p, const QPainterPath &path, const QColor &base, const QColor &light, const QColor &dark,
              qreal pitch)
{
    p.fillPath(path, base);
    p.save();
    p.setClipPath(path);
    const QRectF r = path.boundingRect();
    // Strands lean right by 0.55 of the height as they rise. Starting one lean to the left of the
    // box makes strands that begin outside still cross the lower left corner.
    const qreal lean = r.height() * 0.55;
    for (qreal x = r.left() - lean; x < r.right() + pitch; x += pitch) {
        // With a pitch of 3.4, each light strand is about 1.43 wide. The dark strand is about 0.61
        // wide, offset 1.87 along the same lean. The clip keeps both inside the letters.
        p.setPen(QPen(light, pitch * 0.42, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(x, r.bottom()), QPointF(x + lean, r.top()));
        p.setPen(QPen(dark, pitch * 0.18, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(x + pitch * 0.55, r.bottom()), QPointF(x + pitch * 0.55 + lean, r.top()));
    }
    p.restore();
}

// Several runs of text, each in its own font, set one after another on one baseline.
QPainterPath textRuns(std::initializer_list<std::pair<QString, QFont>> runs)
{
    QPainterPath path;
    qreal x = 0;
    for (const auto &[text, font] : runs) {
        path.addText(x, 0, font, text);
        // Each run starts where the previous run's advance ends, so the runs share a baseline.
        // Switching to an italic font mid-line, as for the ampersand, keeps the spacing Qt
        // measures.
        x += QFontMetricsF(font).horizontalAdvance(text);
    }
    return path;
}

QPainterPath mirroredX(const QPainterPath &path, qreal axis)
{
    // Maps x to 2 * axis - x and leaves y alone. For example, the ribbon tail at x 57..72 mirrored
    // about 126 lands at 180..195.
    QTransform t;
    t.translate(axis, 0);
    t.scale(-1, 1);
    t.translate(-axis, 0);
    return t.map(path);
}

QPainterPath rotated(const QPainterPath &path, QPointF centre, qreal degrees)
{
    // The turn is about the given centre, not the origin. With y pointing down, negative degrees
    // turn the path anticlockwise on screen.
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(degrees);
    t.translate(-centre.x(), -centre.y());
    return t.map(path);
}

QPainterPath sheared(const QPainterPath &path, qreal sx)
{
    // The shear pivots on the path's bottom edge, so the baseline stays put and higher points move
    // right. For example, a point 18 above the bottom moves 0.12 x 18 = 2.16 with sx 0.12. The
    // result can reach past the box that fitInk filled.
    const qreal base = path.boundingRect().bottom();
    QTransform t;
    t.translate(0, base);
    t.shear(-sx, 0);
    t.translate(0, -base);
    return t.map(path);
}

// The page colours around the plates: the Eating page shows the system button face, the
// Clothing page its own light grey.
QColor buttonFace()
{
    // These colours must match the pages' backgrounds, because the canvas fill shows around each
    // plate's rounded corners.
    return QColor(240, 240, 240);
}
QColor clothingGrey()
{
    return QColor(224, 224, 224);
}

// ---------------------------------------------------------------------------------------------
// Fast-food chains

// A burger with a face, wearing a cowboy hat; it fills roughly x 3..59, y 3..54.
void burgerMascot(QPainter &p)
{
    // The parts are drawn from the bottom up: bottom bun, patty, cheese, lettuce, then the top
    // bun. Each later part covers the seam of the one below.
    const QColor ink = rgb(0x3d1e06);
    outlined(p, rounded(QRectF(10, 45, 42, 8), 4), vertical(QRectF(0, 45, 1, 8), rgb(0xf0a444), rgb(0xc67a22)), ink, 1);
    outlined(p, rounded(QRectF(7.5, 39.5, 47, 7), 3.5), vertical(QRectF(0, 39, 1, 8), rgb(0x8a4a1e), rgb(0x5a2c0c)),
             ink, 1);
    QPainterPath cheese = polygon(
        {{8, 37.5}, {54, 37.5}, {54, 40}, {47, 40}, {44, 44.5}, {41, 40}, {26, 40}, {22.5, 45}, {19, 40}, {8, 40}});
    outlined(p, cheese, rgb(0xffc21a), ink, 0.8);
    QPainterPath lettuce;
    for (int i = 0; i < 10; ++i)
        lettuce.addEllipse(QPointF(9.5 + i * 4.8, 37.2), 3.2, 2.2);
    // The overlapping leaves are merged into one outline, so the outline runs only around the edge
    // of the lettuce, not through each overlap.
    lettuce = lettuce.simplified();
    outlined(p, lettuce, rgb(0x62bd2f), rgb(0x24561a), 0.8);
    QPainterPath bun;
    bun.moveTo(7.5, 37.5);
    bun.cubicTo(7.5, 21, 54.5, 21, 54.5, 37.5);
    bun.closeSubpath();
    outlined(p, bun, vertical(QRectF(0, 22, 1, 16), rgb(0xf6b24e), rgb(0xd2801f)), ink, 1);
    for (const QPointF seed : {QPointF(12.5, 33), QPointF(49.5, 33), QPointF(16, 29.5), QPointF(46, 29.5)})
        p.fillPath(ellipse(seed, 1.3, 0.8), rgb(0xfff3d6));
    // the face
    for (const qreal x : {25.0, 37.0}) {
        outlined(p, ellipse(QPointF(x, 30.5), 2.6, 3.0), Qt::white, ink, 0.8);
        p.fillPath(ellipse(QPointF(x + 0.7, 31.2), 1.3, 1.6), ink);
    }
    QPainterPath smile;
    smile.moveTo(27, 34.6);
    smile.quadTo(31, 37.2, 35, 34.6);
    stroke(p, smile, ink, 1.2);
    // the hat, tilted back a little
    QPainterPath crown;
    crown.moveTo(17, 21.5);
    crown.lineTo(19, 8.5);
    crown.quadTo(25, 4, 31, 8.5);
    crown.quadTo(37, 4, 43, 8.5);
    crown.lineTo(45, 21.5);
    crown.quadTo(31, 24.5, 17, 21.5);
    QPainterPath brim;
    brim.moveTo(2.5, 15.5);
    brim.quadTo(8, 25.5, 31, 26.5);
    brim.quadTo(54, 25.5, 59.5, 15.5);
    brim.quadTo(54, 21, 31, 21);
    brim.quadTo(8, 21, 2.5, 15.5);
    // The crown, its band and its crease all turn by -7 degrees about the same pivot, so the hat
    // stays in one piece.
    const QPointF pivot(31, 20);
    crown = rotated(crown, pivot, -7);
    brim = rotated(brim, pivot, -7);
    const QLinearGradient felt = vertical(QRectF(0, 4, 1, 22), rgb(0xb07338), rgb(0x6e3f18));
    outlined(p, crown, felt, ink, 1);
    p.save();
    // The dark band is clipped to the crown, so its ends take the crown's sloping sides. The brim
    // is drawn last to cover the crown's lower edge.
    p.setClipPath(crown);
    p.fillPath(rotated(rounded(QRectF(14, 16, 34, 4.5), 1), pivot, -7), rgb(0x4a260b));
    p.restore();
    stroke(p,
           rotated(
               [] {
                   QPainterPath crease;
                   crease.moveTo(31, 9);
                   crease.lineTo(31, 14);
                   return crease;
               }(),
               pivot, -7),
           rgb(0x5a2f10), 1);
    outlined(p, brim, felt, ink, 1);
}

QImage bigBoloBurgers()
{
    return canvas(200, 59, buttonFace(), [](QPainter &p) {
        const QColor ink = rgb(0x4a2608);
        const QPainterPath plate = rounded(QRectF(1, 1, 198, 57), 8);
        // The page colour shows outside the plate's 8-pixel corners. The plate's outline, 1 wide,
        // lies on the 1-pixel margin left by the rectangle at (1, 1).
        outlined(p, plate, vertical(plate.boundingRect(), rgb(0xffe15e), rgb(0xf4b400)), ink, 1);
        p.save();
        p.setClipPath(plate);
        // The rays centre on the mascot. A 90-pixel radius reaches past every corner of the plate,
        // and the clip trims them to it. White at alpha 60 lightens alternate wedges.
        p.fillPath(rays(QPointF(31, 31), 90, 16, -90, 270), QColor(255, 255, 255, 60));
        p.restore();
        stroke(p, rounded(QRectF(3.5, 3.5, 193, 52), 6), rgb(0xfff5c4), 1);
        burgerMascot(p);

        QFont bookman = face("URW Bookman", QFont::DemiBold);
        QPainterPath words = fitInk(textPath("BIG BOLO", bookman), QRectF(62, 5, 128, 26), Qt::AlignHCenter, 1.25);
        // The shadow is drawn first, offset down and right, with one colour for the fill and the
        // outline, so it reads as a solid, slightly larger copy behind the word.
        outlined(p, moved(words, 1.5, 1.8), rgb(0xb86e00), rgb(0xb86e00), 1.4);
        outlined(p, words, rgb(0x8a4b16), ink, 1.4);
        // The rope strands are painted after the outline, over the fill, so the dark outline stays
        // intact around them.
        ropeFill(p, words, rgb(0x8a4b16), rgb(0xc8863e), rgb(0x4e2608), 3.4);

        // the red ribbon: tails behind, folds, then the band
        const QColor red = rgb(0xd3261b), redDark = rgb(0x951a10), fold = rgb(0x5c0d07);
        // The tails are drawn before the band, so the band hides their inner ends. The small dark
        // triangles stand for the fold where each tail tucks behind.
        const QPainterPath leftTail = polygon({{57, 39}, {72, 39}, {72, 54}, {57, 54}, {61.5, 46.5}});
        const QPainterPath rightTail = mirroredX(leftTail, 126);
        outlined(p, leftTail, redDark, ink, 0.8);
        outlined(p, rightTail, redDark, ink, 0.8);
        p.fillPath(polygon({{66, 51}, {72, 51}, {72, 54}}), fold);
        p.fillPath(polygon({{186, 51}, {180, 51}, {180, 54}}), fold);
        const QPainterPath band = rounded(QRectF(66, 35, 120, 16), 1.5);
        outlined(p, band, vertical(band.boundingRect(), rgb(0xe8402f), red), ink, 0.8);
        QPainterPath burgers
            = fitInk(textPath("BURGERS", face("DejaVu Sans", QFont::Bold, false, 0.16)), QRectF(82, 38.5, 88, 9));
        p.fillPath(moved(burgers, 0.8, 0.8), fold);
        p.fillPath(burgers, Qt::white);
    });
}

// A pizza slice with an eye-patch, point down, tilted; it fills roughly x 4..58, y 3..54.
void pirateSlice(QPainter &p)
{
    const QColor ink = rgb(0x2a1604);
    // Every part is given in the slice's own coordinates, with the crust near the origin. Each
    // part is scaled by 0.94, turned -12 degrees and moved to (31, 9), so the slice turns as one.
    QTransform t;
    t.translate(31, 9);
    t.rotate(-12);
    t.scale(0.94, 0.94);
    auto map = [&t](const QPainterPath &path) { return t.map(path); };
    const QPainterPath cheese = polygon({{-21, 2}, {21, 2}, {0, 46}});
    // The gradient is built from the bounds of the mapped shape, so the gradient follows the shape
    // after it is turned and moved.
    outlined(p, map(cheese), vertical(map(cheese).boundingRect(), rgb(0xffd84a), rgb(0xf5a623)), ink, 1);
    QPainterPath crust;
    crust.moveTo(-24, -1);
    crust.quadTo(0, -6, 24, -1);
    crust.quadTo(25.5, 3, 22, 4.5);
    crust.quadTo(0, 0.5, -22, 4.5);
    crust.quadTo(-25.5, 3, -24, -1);
    outlined(p, map(crust), vertical(map(crust).boundingRect(), rgb(0xe9a55a), rgb(0xa8611f)), ink, 1);
    const QColor pepperoni = rgb(0xc22d1c);
    for (const auto &[c, r] :
         {std::pair{QPointF(-11, 24.5), 3.2}, std::pair{QPointF(1.5, 33), 3.0}, std::pair{QPointF(-13.5, 5.5), 2.3}}) {
        outlined(p, map(ellipse(c, r, r)), pepperoni, rgb(0x7a1409), 0.6);
        // The highlight sits up and to the left of each slice of pepperoni, at about a third of
        // its radius.
        p.fillPath(map(ellipse(c + QPointF(-0.8, -0.8), r * 0.35, r * 0.3)), rgb(0xe0604a));
    }
    // the face: a patch on the left eye, its strap across the slice, a grin
    QPainterPath strap;
    strap.moveTo(-20, 17);
    strap.lineTo(15, 0.5);
    // The strap is drawn before the patch, so the patch covers the point where the strap meets it.
    stroke(p, map(strap), ink, 1.6);
    outlined(p, map(ellipse(QPointF(-6, 11.5), 4.8, 4.2)), rgb(0x101010), ink, 0.5);
    outlined(p, map(ellipse(QPointF(6, 10.5), 3.8, 4.2)), Qt::white, ink, 0.8);
    p.fillPath(map(ellipse(QPointF(6.8, 11.2), 1.8, 2.1)), ink);
    QPainterPath grin;
    grin.moveTo(-7, 18);
    grin.quadTo(0, 24.5, 8, 17);
    grin.quadTo(0, 21, -7, 18);
    outlined(p, map(grin), rgb(0x6a1a0a), ink, 0.8);
}

QImage pizzaPirata()
{
    return canvas(200, 59, buttonFace(), [](QPainter &p) {
        const QColor ink = rgb(0x0a2412);
        const QPainterPath plate = rounded(QRectF(1, 1, 198, 57), 7);
        outlined(p, plate, vertical(plate.boundingRect(), rgb(0x2d7f40), rgb(0x16502a)), ink, 1);
        p.save();
        p.setClipPath(plate);
        const QColor red = rgb(0xd8291f);
        // The three 2-pixel stripes lie inside the plate's clip, so their ends follow the rounded
        // lower corners.
        p.fillRect(QRectF(0, 49, 200, 2), red);
        p.fillRect(QRectF(0, 51, 200, 2), Qt::white);
        p.fillRect(QRectF(0, 53, 200, 2), red);
        p.restore();
        stroke(p, rounded(QRectF(3.5, 3.5, 193, 52), 5), QColor(255, 255, 255, 40), 1);
        pirateSlice(p);

        const QFont italic = face("DejaVu Sans", QFont::Bold, true);
        const QPainterPath pizza
            = sheared(fitInk(textPath("PIZZA", italic), QRectF(68, 5, 118, 18), Qt::AlignHCenter, 1.6), 0.12);
        const QPainterPath pirata
            = sheared(fitInk(textPath("PIRATA", italic), QRectF(62, 25.5, 126, 20), Qt::AlignHCenter, 1.6), 0.12);
        for (const QPainterPath &word : {pizza, pirata}) {
            // The dark copy is offset 2 pixels down and right and grown by its own 2-pixel
            // outline, so it forms a drop shadow behind the white word.
            outlined(p, moved(word, 2, 2), rgb(0x06180b), rgb(0x06180b), 2);
            outlined(p, word, Qt::white, rgb(0x0b0b0b), 2);
        }
    });
}

// A red rooster's head in profile on a yellow disc centred at (30, 29.5).
void roosterDisc(QPainter &p)
{
    const QColor ink = rgb(0x6a0d06);
    const QPointF c(30, 29.5);
    // The gradient's centre sits up and to the left of the disc's centre, so the disc looks lit
    // from the upper left.
    const QPainterPath disc = ellipse(c, 25, 25);
    QRadialGradient sun(c + QPointF(-6, -8), 32);
    sun.setColorAt(0, rgb(0xfff07a));
    sun.setColorAt(1, rgb(0xf7b500));
    outlined(p, disc, sun, rgb(0xd07800), 1.2);
    p.save();
    // The comb and the head are clipped to the disc, so the neck's lower end is cut off by the
    // disc's edge.
    p.setClipPath(disc);
    QPainterPath comb;
    comb.addEllipse(QPointF(20.5, 15.5), 4.2, 4.2);
    comb.addEllipse(QPointF(26.5, 11.5), 4.8, 4.8);
    comb.addEllipse(QPointF(33, 12), 4.4, 4.4);
    comb.addEllipse(QPointF(38, 15.5), 3.4, 3.4);
    // The four overlapping circles become one outline, as with the burger's lettuce.
    comb = comb.simplified();
    outlined(p, comb, rgb(0xb3140c), ink, 1);
    QPainterPath head;
    head.moveTo(14, 56);
    head.cubicTo(16, 44, 12, 34, 15, 24);
    head.cubicTo(17, 17, 25, 14.5, 32, 15);
    head.cubicTo(37, 15.5, 41, 19, 41.5, 23.5);
    head.cubicTo(42, 29, 38, 32, 38.5, 38);
    head.cubicTo(39, 44, 44, 50, 46, 56);
    head.closeSubpath();
    outlined(p, head, vertical(QRectF(0, 15, 1, 40), rgb(0xe8412c), rgb(0xb8200f)), ink, 1);
    for (const qreal y : {40.0, 45.0, 50.0}) {
        QPainterPath feather;
        feather.moveTo(20, y);
        feather.quadTo(27, y + 3, 33, y - 1);
        stroke(p, feather, rgb(0x8e160a), 1);
    }
    // The wattle, beak and eye are drawn after the clip is lifted, and they sit on top of the
    // head.
    p.restore();
    QPainterPath wattle;
    wattle.moveTo(38.5, 27);
    wattle.cubicTo(44, 29, 43.5, 37, 40, 37.5);
    wattle.cubicTo(37, 38, 36.5, 31, 38.5, 27);
    outlined(p, wattle, rgb(0xb3140c), ink, 0.9);
    const QPainterPath beak = polygon({{40, 19.5}, {50, 23.5}, {40, 27}});
    outlined(p, beak, vertical(beak.boundingRect(), rgb(0xffb42e), rgb(0xf07e00)), ink, 0.9);
    stroke(
        p,
        [] {
            QPainterPath line;
            line.moveTo(41, 23.5);
            line.lineTo(47, 23.5);
            return line;
        }(),
        ink, 0.6);
    outlined(p, ellipse(QPointF(33, 21), 3.2, 3.2), Qt::white, ink, 0.8);
    p.fillPath(ellipse(QPointF(34, 21), 1.6, 1.8), rgb(0x111111));
}

QImage cluckhouse()
{
    return canvas(200, 59, buttonFace(), [](QPainter &p) {
        const QColor blue = rgb(0x1c43c2), navy = rgb(0x0b1f6b);
        const QPainterPath plate = rounded(QRectF(1, 1, 198, 57), 9);
        outlined(p, plate, vertical(plate.boundingRect(), Qt::white, rgb(0xeef1f8)), blue, 1.5);
        stroke(p, rounded(QRectF(4.5, 4.5, 191, 50), 6), rgb(0xd8261c), 1);
        roosterDisc(p);

        const QPainterPath word = fitInk(textPath("CLUCKHOUSE", face("URW Gothic", QFont::DemiBold, false, 0.12)),
                                         QRectF(63, 11, 127, 25), Qt::AlignHCenter, 1.2);
        // The navy copy 2.2 pixels lower gives the letters depth below them.
        outlined(p, moved(word, 0, 2.2), navy, navy, 1.4);
        outlined(p, word, vertical(word.boundingRect(), rgb(0x3a6af0), blue), blue, 1.4);
        p.save();
        p.setClipPath(word);
        // The band is clipped to the word, so only the top 6 pixels of each letter are lightened.
        p.fillRect(QRectF(60, 11, 135, 6), QColor(255, 255, 255, 50));
        p.restore();
        const QPainterPath tag
            = fitInk(textPath("FRIED CHICKEN", face("DejaVu Sans", QFont::Bold, false, 0.22)), QRectF(80, 42, 93, 7.5));
        p.fillPath(tag, rgb(0xd8261c));
        for (const qreal x : {71.0, 182.0})
            p.fillPath(star(QPointF(x, 45.5), 4, 1.7, 5), rgb(0xf5b400));
    });
}

// ---------------------------------------------------------------------------------------------
// Clothing-store chains

QImage marloweKeir()
{
    return canvas(224, 37, clothingGrey(), [](QPainter &p) {
        const QPainterPath plate = rounded(QRectF(0.5, 0.5, 223, 36), 3);
        outlined(p, plate, vertical(plate.boundingRect(), rgb(0x182a5a), rgb(0x0a1432)), rgb(0x050b1e), 0.5);
        // Extra stops at 0.5 and 0.56 give a sharp change from bright to dark gold halfway down.
        // The gradient runs from y 9 to 28, so the lettering at 11..26 crosses that change.
        QLinearGradient gold = vertical(QRectF(0, 9, 1, 19), rgb(0xfff0b0), rgb(0xe2b955));
        gold.setColorAt(0.5, rgb(0xc99a35));
        gold.setColorAt(0.56, rgb(0xa67a24));
        const QColor line = rgb(0xcfa94a);
        for (const qreal y : {4.5, 32.5}) {
            // Each rule runs from x 12 to 212 and each diamond sits just beyond an end, at x 9 and
            // 215, so both rules stop short of the diamonds.
            p.fillRect(QRectF(12, y - 0.5, 200, 1), line);
            for (const qreal x : {9.0, 215.0})
                p.fillPath(polygon({{x - 2.5, y}, {x, y - 2.5}, {x + 2.5, y}, {x, y + 2.5}}), line);
        }
        const QFont roman = face("P052", QFont::Bold, false, 0.14);
        const QFont italic = face("P052", QFont::Bold, true);
        // Only the ampersand is set in italic. The 0.14 tracking on the upright runs spaces the
        // capitals apart.
        const QPainterPath words = fitInk(textRuns({{"MARLOWE ", roman}, {"&", italic}, {" KEIR", roman}}),
                                          QRectF(14, 11, 196, 15), Qt::AlignHCenter, 1.5);
        p.fillPath(moved(words, 1, 1), rgb(0x03081a));
        p.fillPath(words, gold);
    });
}

QImage docksideDenim()
{
    return canvas(126, 61, clothingGrey(), [](QPainter &p) {
        const QPainterPath plate = rounded(QRectF(0.5, 0.5, 125, 60), 6);
        outlined(p, plate, rgb(0x27407c), rgb(0x111d3e), 0.6);
        QPen stitch(rgb(0xf08c26), 1.2, Qt::CustomDashLine, Qt::FlatCap);
        // Dash patterns count in pen widths, so with a 1.2-wide pen the stitches are 2.88 long
        // with gaps of 1.92.
        stitch.setDashPattern({2.4, 1.6});
        p.strokePath(rounded(QRectF(4.5, 4.5, 117, 52), 4), stitch);
        // the rivet
        const QPointF c(19, 30.5);
        QRadialGradient copper(c + QPointF(-2.5, -2.5), 9);
        copper.setColorAt(0, rgb(0xffc38e));
        copper.setColorAt(0.5, rgb(0xc86c2c));
        copper.setColorAt(1, rgb(0x7a3a12));
        outlined(p, ellipse(c, 8, 8), copper, rgb(0x3e1c08), 0.8);
        stroke(p, ellipse(c, 5, 5), rgb(0x8a4416), 1);
        p.fillPath(ellipse(c + QPointF(-2.5, -2.8), 1.8, 1.3), rgb(0xffe2c4));
        const QFont slab = face("DejaVu Serif", QFont::Bold);
        // maxStretch 2 lets the short word DENIM widen to match the width of DOCKSIDE in the same
        // 84-wide column.
        const QPainterPath dockside = fitInk(textPath("DOCKSIDE", slab), QRectF(33, 13, 84, 15), Qt::AlignHCenter, 2);
        const QPainterPath denim = fitInk(textPath("DENIM", face("DejaVu Serif", QFont::Bold, false, 0.12)),
                                          QRectF(33, 33, 84, 15), Qt::AlignHCenter, 2);
        for (const QPainterPath &word : {dockside, denim}) {
            p.fillPath(moved(word, 1, 1), rgb(0x101a38));
            p.fillPath(word, Qt::white);
        }
    });
}

QImage kickback()
{
    return canvas(125, 37, clothingGrey(), [](QPainter &p) {
        const QPainterPath plate = rounded(QRectF(0.5, 0.5, 124, 36), 5);
        outlined(p, plate, vertical(plate.boundingRect(), rgb(0xee3a40), rgb(0xb0121c)), rgb(0x5c080d), 0.6);
        gloss(p, plate, 70);
        const QFont italic = face("DejaVu Sans", QFont::Bold, true);
        // The word is sheared by 0.1 after fitting, so it leans forward like the streaks beside
        // it.
        const QPainterPath word
            = sheared(fitInk(textPath("Kickback", italic), QRectF(35, 7, 84, 22), Qt::AlignHCenter, 1.3), 0.1);
        // three speed streaks running out of the word, slanted like it
        for (const auto &[y, x0] : {std::pair{12.0, 14.0}, std::pair{18.5, 7.0}, std::pair{25.0, 12.0}}) {
            // A streak above the middle one (y 18.5) moves right, and one below moves left. For
            // example, y 12 gives +1.95 and y 25 gives -1.95, which matches the lean of the word.
            const qreal slant = (18.5 - y) * 0.3;
            // Each streak is a thin kite from x0 to about x 35.5, widest near its right end. It
            // gets the same dark shadow as the word.
            const QPainterPath streak
                = polygon({{x0 + slant, y}, {34 + slant, y - 1.8}, {35.5 + slant, y}, {34 + slant, y + 1.8}});
            p.fillPath(moved(streak, 1, 1), rgb(0x6e0a10));
            p.fillPath(streak, Qt::white);
        }
        outlined(p, moved(word, 1.4, 1.4), rgb(0x6e0a10), rgb(0x6e0a10), 0.6);
        p.fillPath(word, Qt::white);
    });
}

QImage rowdian()
{
    return canvas(120, 61, clothingGrey(), [](QPainter &p) {
        const QPainterPath plate = rounded(QRectF(0.5, 0.5, 119, 60), 5);
        outlined(p, plate, rgb(0x131313), rgb(0x000000), 0.6);
        // the crown tag, drawn by hand
        QPainterPath crown;
        crown.moveTo(51, 15.5);
        crown.lineTo(50, 6.5);
        crown.lineTo(55.5, 11);
        crown.lineTo(60, 4);
        crown.lineTo(64.5, 11);
        crown.lineTo(70, 6.5);
        crown.lineTo(69, 15.5);
        crown.closeSubpath();
        crown = rotated(crown, QPointF(60, 10), -6);
        // The crown is outlined, not filled, and each tip ends in a small dot.
        stroke(p, crown, Qt::white, 1.3);
        for (const QPointF tip : {QPointF(49.6, 6.9), QPointF(59.3, 4.2), QPointF(69.6, 5.4)})
            p.fillPath(ellipse(tip, 1.3, 1.3), Qt::white);
        // the letters, each set at its own small angle like a quick tag
        const QFont heavy = face("DejaVu Sans", QFont::Black, false, 0, QFont::Condensed);
        const QString letters = QStringLiteral("ROWDIAN");
        const qreal angles[] = {-5, 3, -3, 4, -2, 3, -4};
        const qreal lifts[] = {0.5, -1, 0.8, -0.6, 0.4, -1, 0.6};
        QPainterPath word;
        qreal x = 0;
        const QFontMetricsF fm(heavy);
        for (int i = 0; i < letters.size(); ++i) {
            QPainterPath glyph;
            // Each letter is set apart at the running x and lifted by its own amount times 10, in
            // the 200-pixel font's units. It is then turned about the centre of its own ink.
            glyph.addText(x, lifts[i] * 10, heavy, QString(letters[i]));
            const QRectF ink = glyph.boundingRect();
            word.addPath(rotated(glyph, ink.center(), angles[i]));
            // Advancing by 94 % of each letter's width draws the letters closer together, so
            // neighbouring letters can overlap after their turns.
            x += fm.horizontalAdvance(letters[i]) * 0.94;
        }
        // The overlapping letters are merged into one outline before fitting, so the drips, glow
        // and fill treat the word as a single shape.
        word = fitInk(word.simplified(), QRectF(7, 20, 106, 23), Qt::AlignHCenter, 1.2);
        // drips running down from the letters' feet
        QPainterPath drips;
        const qreal bottom = word.boundingRect().bottom();
        // Each pair gives the x where a drip should fall and the drip's length below the letter.
        const std::pair<qreal, qreal> runs[] = {{10, 9}, {27, 5}, {45, 12}, {63, 4}, {79, 10}, {97, 6}, {110, 8}};
        for (const auto &[target, length] : runs) {
            // find the nearest spot where a letter touches its own bottom edge
            for (int d = 0; d < 12; ++d) {
                const qreal xs[] = {target + d, target - d};
                bool found = false;
                for (const qreal dx : xs) {
                    qreal foot = bottom - 0.5;
                    // This scans upward in half-pixel steps from just above the word's lowest
                    // point. It stops at the first point inside a letter, or gives up 6 pixels up.
                    while (foot > bottom - 6 && !word.contains(QPointF(dx, foot)))
                        foot -= 0.5;
                    if (foot <= bottom - 6)
                        continue;
                    // The stem starts 2 pixels inside the letter, so it joins the letter without a
                    // gap. The drop at its end is a little wider than the stem.
                    drips.addRoundedRect(QRectF(dx - 0.9, foot - 2, 1.8, length + 2), 0.9, 0.9);
                    drips.addEllipse(QPointF(dx, foot + length), 1.5, 1.7);
                    found = true;
                    break;
                }
                if (found)
                    break;
            }
        }
        // The drips are merged with the word, so the glow and gradient run over both as one
        // outline.
        const QPainterPath paint = word.united(drips);
        // Two translucent strokes, the wider and fainter one first, give a glow around the paint.
        // The solid fill drawn over them hides each stroke's inner half.
        p.strokePath(paint, QPen(QColor(140, 230, 40, 60), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.strokePath(paint, QPen(QColor(140, 230, 40, 110), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.fillPath(paint, vertical(paint.boundingRect(), rgb(0xd2ff5a), rgb(0x6cc418)));
    });
}

QImage oxtor()
{
    return canvas(68, 61, clothingGrey(), [](QPainter &p) {
        const QColor cream = rgb(0xf3e6c6), brown = rgb(0x5e371c);
        const QPainterPath plate = rounded(QRectF(0.5, 0.5, 67, 60), 6);
        outlined(p, plate, rgb(0x6f4325), rgb(0x2e1808), 0.6);
        stroke(p, rounded(QRectF(3.5, 3.5, 61, 54), 4), cream, 1);
        QPainterPath horn;
        horn.moveTo(28, 16.5);
        horn.cubicTo(20, 18.5, 11, 16, 10.5, 6.5);
        horn.cubicTo(14, 12, 20, 12.5, 27.5, 11.5);
        horn.closeSubpath();
        QPainterPath ear;
        ear.addEllipse(QPointF(0, 0), 6, 2.8);
        // The ear is made at the origin, then turned 18 degrees and moved to (20.5, 20.5). It
        // turns about its own centre.
        ear = QTransform().translate(20.5, 20.5).rotate(18).map(ear);
        QPainterPath head;
        head.moveTo(25.5, 12.5);
        head.quadTo(34, 9.5, 42.5, 12.5);
        head.quadTo(44.5, 22, 40.5, 31);
        head.quadTo(44, 34, 43, 38);
        head.quadTo(41, 43.5, 34, 43.5);
        head.quadTo(27, 43.5, 25, 38);
        head.quadTo(24, 34, 27.5, 31);
        head.quadTo(23.5, 22, 25.5, 12.5);
        // The horn and the ear are mirrored about x 34, the middle of the head. The union gives
        // one cream shape with no seams to show.
        QPainterPath ox = head.united(horn).united(mirroredX(horn, 34)).united(ear).united(mirroredX(ear, 34));
        p.fillPath(ox, cream);
        // features cut out in the plate's brown
        for (const qreal x : {29.0, 39.0})
            p.fillPath(ellipse(QPointF(x, 22.5), 1.7, 1.4), brown);
        for (const qreal x : {30.8, 37.2})
            p.fillPath(ellipse(QPointF(x, 38), 1.5, 1.9), brown);
        QPainterPath brow;
        brow.moveTo(28.5, 31.5);
        brow.quadTo(34, 33.5, 39.5, 31.5);
        stroke(p, brow, brown, 0.9);
        p.fillPath(polygon({{31, 12}, {34, 16}, {37, 12}}), brown);
        const QPainterPath name
            = fitInk(textPath("OXTOR", face("DejaVu Sans", QFont::Bold, false, 0.18)), QRectF(16, 47, 36, 7));
        p.fillPath(name, cream);
    });
}

QImage glint()
{
    return canvas(56, 61, clothingGrey(), [](QPainter &p) {
        const QPainterPath plate = rounded(QRectF(0.5, 0.5, 55, 60), 6);
        outlined(p, plate, rgb(0x0d0d10), rgb(0x000000), 0.6);
        stroke(p, rounded(QRectF(3, 3, 50, 55), 4), rgb(0x4a4f57), 1);
        // Every lower facet runs down to this point at the bottom of the gem.
        const QPointF culet(28, 41);
        struct Facet {
            std::initializer_list<QPointF> corners;
            unsigned tone;
        };
        // The top row of facets runs from y 10 to y 20 and the lower row runs down to the bottom
        // point. The tones get darker towards the right, which lights the gem from the upper left.
        const Facet facets[] = {
            {{{7, 20}, {18.5, 10}, {16, 20}}, 0xcdd3db},    {{{16, 20}, {18.5, 10}, {28, 20}}, 0xf4f6f9},
            {{{18.5, 10}, {37.5, 10}, {28, 20}}, 0xffffff}, {{{28, 20}, {37.5, 10}, {40, 20}}, 0xdde2e8},
            {{{40, 20}, {37.5, 10}, {49, 20}}, 0x9aa3ae},   {{{7, 20}, {16, 20}, culet}, 0xaab2bd},
            {{{16, 20}, {28, 20}, culet}, 0xe6eaef},        {{{28, 20}, {40, 20}, culet}, 0x838c98},
            {{{40, 20}, {49, 20}, culet}, 0x5b636e},
        };
        for (const Facet &f : facets) {
            QPainterPath facet;
            facet.addPolygon(QPolygonF(QList<QPointF>(f.corners)));
            facet.closeSubpath();
            p.fillPath(facet, rgb(f.tone));
            // Each facet gets a thin grey edge after its fill, so neighbouring facets stay apart
            // even where their tones are close.
            stroke(p, facet, rgb(0x3b4048), 0.6);
        }
        // The two four-pointed stars with thin inner radii are the sparkles, one large at the
        // upper right and one small at the left.
        p.fillPath(star(QPointF(43, 9), 5.5, 1.1, 4, -90), Qt::white);
        p.fillPath(star(QPointF(11.5, 30), 3.2, 0.8, 4, -90), rgb(0xd8dde4));
        const QPainterPath name
            = fitInk(textPath("GLINT", face("DejaVu Sans", QFont::Bold, false, 0.22)), QRectF(13, 47, 30, 7));
        p.fillPath(name, vertical(name.boundingRect(), rgb(0xffffff), rgb(0x9aa2ad)));
    });
}

} // namespace

// Each entry's size matches its canvas at 1x. Each draw function draws and then cuts the picture
// to the listed number of colours. The restaurant logos are written as GIF87a and the clothing
// logos as GIF89a.
std::vector<Asset> logoAssets()
{
    return {
        {"eating/Image3.gif", Format::Gif87a, 200, 59, reduced<bigBoloBurgers, 96>},
        {"eating/Image4.gif", Format::Gif87a, 200, 59, reduced<pizzaPirata, 96>},
        {"eating/Image5.gif", Format::Gif87a, 200, 59, reduced<cluckhouse, 128>},
        {"clothing/Image4.gif", Format::Gif89a, 224, 37, reduced<marloweKeir, 160>},
        {"clothing/Image5.gif", Format::Gif89a, 126, 61, reduced<docksideDenim, 14>},
        {"clothing/Image1.gif", Format::Gif89a, 125, 37, reduced<kickback, 96>},
        {"clothing/Image3.gif", Format::Gif89a, 120, 61, reduced<rowdian, 24>},
        {"clothing/Image2.gif", Format::Gif89a, 68, 61, reduced<oxtor, 14>},
        {"clothing/Image6.gif", Format::Gif89a, 56, 61, reduced<glint, 48>},
    };
}

} // namespace artgen
