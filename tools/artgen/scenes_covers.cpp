// The hero drawn large (the Eating page's before-and-after pair) and the three box covers.
#include "scenes_list.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace artgen::scenes {

using namespace scene;

namespace {

// Pi, used for the step between the sun's rays and for the curve of the bridge hangers.
constexpr double kPi = 3.14159265358979323846;

// Fills a path with a left-lit gradient of the colour and a dark edge.
void shaded(QPainter &p, const QPainterPath &path, const QColor &c, double edge = 0.7, double lift = 1.18,
            double drop = 0.62)
{
    const QRectF b = path.boundingRect();
    // The gradient runs from the bounding box's left edge to its right and falls 15 % of the
    // height on the way, so light comes from the upper left. Stop 0 mixes the colour toward white
    // by lift − 1 (0.18 by default), stop 0.45 is the colour itself and stop 1 is the colour
    // shaded by drop. The pen and brush stay set on the painter after return.
    QLinearGradient g(b.left(), b.top(), b.right(), b.top() + b.height() * 0.15);
    g.setColorAt(0, mix(c, QColor(255, 255, 255), lift - 1));
    g.setColorAt(0.45, c);
    g.setColorAt(1, shade(c, drop));
    p.setPen(QPen(QColor(22, 18, 16), edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(path);
}

} // namespace

// Rafe from the front, feet at `feet`, h pixels tall; girth 1 is fit, about 1.9 is fat.
void drawHeroFront(QPainter &p, QPointF feet, double h, double girth, bool pistol)
{
    // f measures how far past fit the body is: girth 1 gives 0 and girth 1.9 gives 0.9, and girths
    // below 1 or above 2.2 clamp to 0 or 1.2. Every width below grows linearly with f.
    const double f = std::clamp(girth - 1.0, 0.0, 1.2);
    const Outfit o = rafe(girth);
    // This save pairs with the restore at the end, which also undoes the translation, the scale
    // and the antialias hint. After the scale the figure is drawn in a frame 100 units tall, feet
    // at 0 and head near -100; h 178 gives a scale of 1.78.
    p.save();
    p.translate(feet);
    p.scale(h / 100.0, h / 100.0);
    p.setRenderHint(QPainter::Antialiasing);

    // Legs: cargo trousers with thigh pockets.
    for (int s : {-1, 1}) {
        // s is -1 for the left side and 1 for the right; every x is multiplied by s, so one path
        // serves both sides.
        QPainterPath leg;
        leg.moveTo(s * 0.8, -47);
        leg.cubicTo(QPointF(s * 4, -50.5), QPointF(s * (8 + 3 * f), -51), QPointF(s * (9.5 + 4.5 * f), -49.5));
        leg.cubicTo(QPointF(s * (10.5 + 5 * f), -40), QPointF(s * (9 + 3.5 * f), -30),
                    QPointF(s * (8.4 + 2.6 * f), -24));
        leg.lineTo(s * (7.9 + 1.6 * f), -5);
        leg.lineTo(s * (3.6 + 0.6 * f), -5);
        leg.lineTo(s * (2.7 + 1.0 * f), -24);
        leg.cubicTo(QPointF(s * (2.3 + 0.8 * f), -32), QPointF(s * 1.4, -40), QPointF(s * 0.8, -47));
        // The right leg is shaded a little darker, in keeping with the light from the left.
        if (s > 0)
            shaded(p, leg, shade(o.legs, 0.92));
        else
            shaded(p, leg, o.legs);
        QPainterPath pocket;
        // QRectF needs a left edge, so the side picks it: the right pocket starts at 5.6 + 2.8f
        // and the left at -(9.9 + 4.2f). With width 4.3 + 1.4f the left one ends at -(5.6 + 2.8f),
        // an exact mirror.
        pocket.addRoundedRect(QRectF(s > 0 ? 5.6 + 2.8 * f : -(9.9 + 4.2 * f), -40, 4.3 + 1.4 * f, 9), 0.8, 0.8);
        p.setPen(QPen(shade(o.legs, 0.55), 0.45));
        p.setBrush(shade(o.legs, 0.9));
        p.drawPath(pocket);
        p.drawLine(QPointF(s > 0 ? 5.6 + 2.8 * f : -(9.9 + 4.2 * f), -37.8),
                   QPointF(s > 0 ? 9.9 + 4.2 * f : -(5.6 + 2.8 * f), -37.8));
        p.setPen(QPen(shade(o.legs, 0.6), 0.4));
        p.drawLine(QPointF(s * (5.3 + 1.8 * f), -22), QPointF(s * (5.6 + 1.2 * f), -8));
        // White trainers.
        QPainterPath shoe;
        // The shoe is mirrored the same way: the right shoe spans 2.6 + 0.4f to 10.6 + 1.8f and
        // the left its negative. The grey sole strip is inset 0.2 at each end.
        shoe.addRoundedRect(QRectF(s > 0 ? 2.6 + 0.4 * f : -(10.6 + 1.8 * f), -6.2, 8 + 1.4 * f, 6.2), 2.6, 2.6);
        shaded(p, shoe, o.shoes, 0.6, 1.05, 0.78);
        p.fillRect(QRectF(s > 0 ? 2.8 + 0.4 * f : -(10.4 + 1.8 * f), -1.4, 7.6 + 1.4 * f, 1.2), QColor(160, 160, 165));
        p.setPen(QPen(QColor(150, 150, 155), 0.35));
        for (int k = 0; k < 3; ++k)
            p.drawLine(QPointF(s * (5.2 + 0.8 * f), -5.2 + k * 1.1), QPointF(s * (7.6 + 1.2 * f), -5.2 + k * 1.1));
    }
    // Vest and belly.
    const double sw = 12.3 * (1 + 0.22 * f);
    // sw is the shoulder half-width, 12.3 when fit and about 14.7 at f 0.9. The belly bulges out
    // to 10 + 11.5f at y -57, and its lowest point sits at -44.5 − 5.5(1 − f): -50 when fit,
    // inside the belt, and about -45 at f 0.9, hanging below it.
    QPainterPath torso;
    torso.moveTo(-sw + 1.5, -80.5);
    torso.lineTo(sw - 1.5, -80.5);
    torso.cubicTo(QPointF(sw, -70), QPointF(9.5 + 9 * f, -63), QPointF(10 + 11.5 * f, -57));
    torso.cubicTo(QPointF(10.5 + 10 * f, -50), QPointF(6 + 3 * f, -44 - 5 * (1 - f)),
                  QPointF(0, -44.5 - 5.5 * (1 - f)));
    torso.cubicTo(QPointF(-6 - 3 * f, -44 - 5 * (1 - f)), QPointF(-10.5 - 10 * f, -50), QPointF(-10 - 11.5 * f, -57));
    torso.cubicTo(QPointF(-9.5 - 9 * f, -63), QPointF(-sw, -70), QPointF(-sw + 1.5, -80.5));
    // Belt first under a heavy belly, above a flat one.
    QPainterPath belt;
    belt.addRect(QRectF(-(9.8 + 4.4 * f), -51, 19.6 + 8.8 * f, 3.2));
    // f above 0.3 means girth above 1.3, and the same threshold picks the open jacket, the zip and
    // the double chin. This branch sketches the navel and the belly fold; the other adds a buckle.
    if (f > 0.3) {
        shaded(p, belt, QColor(60, 40, 28), 0.5);
        shaded(p, torso, o.top, 0.7, 1.04, 0.74);
        p.setPen(QPen(QColor(170, 160, 150), 0.5));
        p.setBrush(Qt::NoBrush);
        // Qt arc angles are in sixteenths of a degree, counter-clockwise from three o'clock, so
        // 200° to 340° is the lower curve of each ellipse.
        p.drawArc(QRectF(-1.2, -56, 2.4, 2.0), 200 * 16, 140 * 16); // navel
        p.drawArc(QRectF(-9 - 9 * f, -52, 18 + 18 * f, 8), 200 * 16, 140 * 16);
    } else {
        shaded(p, torso, o.top, 0.7, 1.04, 0.74);
        shaded(p, belt, QColor(60, 40, 28), 0.5);
        p.setPen(QPen(QColor(40, 30, 20), 0.4));
        p.setBrush(QColor(200, 190, 150));
        p.drawRect(QRectF(-1.6, -50.6, 3.2, 2.4));
    }
    // The jacket: zipped half-way on the fit man, hanging open on the heavy one.
    for (int s : {-1, 1}) {
        QPainterPath panel;
        panel.moveTo(s * 3.6, -84);
        panel.lineTo(s * (sw + 0.6), -81.5);
        panel.cubicTo(QPointF(s * (sw + 1.4), -72), QPointF(s * (sw + 0.5 + 3 * f), -62),
                      QPointF(s * (sw - 0.6 + 4.5 * f), -50));
        // The fit jacket reaches down to -47.5, while the open one stops higher at -52.5 so the
        // belly shows below it.
        const double hem = f < 0.3 ? -47.5 : -52.5;
        panel.lineTo(s * (sw - 0.9 + 4.5 * f), hem);
        // Fit: the inner edge drops straight at x ±0.2 from -65 to the hem, so the two panels meet
        // in the middle under the zip. Heavy: the inner edge starts at ±(10 + 8f) at the hem and
        // curves back to the neck, leaving the front open.
        if (f < 0.3) {
            panel.lineTo(s * 0.2, hem);
            panel.lineTo(s * 0.2, -65);
            panel.cubicTo(QPointF(s * 1.5, -72), QPointF(s * 2.6, -78), QPointF(s * 3.6, -84));
        } else {
            panel.lineTo(s * (10 + 8 * f), hem);
            panel.cubicTo(QPointF(s * (8 + 7 * f), -60), QPointF(s * (5 + 3 * f), -72), QPointF(s * 3.6, -84));
        }
        panel.closeSubpath();
        shaded(p, s < 0 ? panel : panel, s > 0 ? shade(o.jacket, 0.9) : o.jacket, 0.7, 1.15, 0.6);
        // Ribbed hem and a pocket welt.
        p.setPen(QPen(shade(o.jacket, 0.55), 0.5));
        // hx0 is the inner end of the hem and hx1 the outer; on the left both are negative with
        // hx0 the larger, hence min and abs. Fit left: hx0 -0.2 and hx1 -11.4 give a band from
        // -11.4, 11.2 wide. Ribs start 0.8 in and repeat every 1.1.
        const double hx0 = f < 0.3 ? s * 0.2 : s * (10 + 8 * f), hx1 = s * (sw - 0.9 + 4.5 * f);
        p.setBrush(shade(o.jacket, 0.75));
        p.drawRect(QRectF(std::min(hx0, hx1), hem - 3, std::abs(hx1 - hx0), 3));
        for (double x = std::min(hx0, hx1) + 0.8; x < std::max(hx0, hx1); x += 1.1)
            p.drawLine(QPointF(x, hem - 2.8), QPointF(x, hem - 0.2));
        p.drawLine(QPointF(s * (sw - 5 + 3 * f), -60), QPointF(s * (sw - 1.5 + 4 * f), -63));
        p.setPen(QPen(mix(o.jacket, QColor(255, 255, 255), 0.25), 0.35));
        p.drawLine(QPointF(s * (sw - 2.5), -79), QPointF(s * (sw - 1.0 + 2 * f), -62));
    }
    if (f < 0.3) { // the zip
        p.setPen(QPen(QColor(60, 60, 55), 0.7));
        p.drawLine(QPointF(0, -65), QPointF(0, -48));
        p.setPen(QPen(QColor(200, 200, 190), 0.5));
        p.drawLine(QPointF(0, -65.5), QPointF(0.4, -62.5));
    }
    // Collar.
    QPainterPath collar;
    collar.moveTo(-6, -84.5);
    collar.quadTo(0, -81, 6, -84.5);
    collar.lineTo(5.6, -86.5);
    collar.quadTo(0, -83.5, -5.6, -86.5);
    collar.closeSubpath();
    shaded(p, collar, shade(o.jacket, 0.8), 0.5);
    // Arms in sleeves, hands.
    for (int s : {-1, 1}) {
        QPainterPath sleeve;
        // ox, ex and wx are the x of the shoulder, elbow and wrist, each pushed outward by f, and
        // wd is the sleeve's half-width. The path runs down the outer side, across the cuff at
        // -48.5 and back up the inner side.
        const double ox = s * (sw + 0.3 + 1.5 * f), ex = s * (sw + 2.4 + 4 * f), wx = s * (sw + 2.9 + 5 * f);
        const double wd = 4.0 + 1.6 * f;
        sleeve.moveTo(ox - s * wd, -81);
        sleeve.cubicTo(QPointF(ox + s * wd * 0.6, -83), QPointF(ex + s * wd * 0.9, -70),
                       QPointF(ex + s * wd * 0.8, -63));
        sleeve.lineTo(wx + s * wd * 0.7, -48.5);
        sleeve.lineTo(wx - s * wd * 0.75, -48.5);
        sleeve.lineTo(ex - s * wd * 0.9, -63);
        sleeve.cubicTo(QPointF(ex - s * wd, -70), QPointF(ox - s * wd * 1.2, -75), QPointF(ox - s * wd, -81));
        shaded(p, sleeve, s > 0 ? shade(o.jacket, 0.88) : o.jacket, 0.7, 1.15, 0.6);
        p.setPen(QPen(shade(o.jacket, 0.55), 0.5));
        p.setBrush(shade(o.jacket, 0.72));
        // The cuff's left edge is the smaller of the two cuff x values, and its width wd × 1.45 is
        // the sum of the 0.7 and 0.75 offsets.
        p.drawRoundedRect(QRectF(std::min(wx + s * wd * 0.7, wx - s * wd * 0.75), -49.5, wd * 1.45, 2.6), 0.8, 0.8);
        p.setPen(QPen(shade(o.jacket, 0.6), 0.35));
        p.drawLine(QPointF(ex - s * 1.5, -66), QPointF(ex + s * 1.2, -64));
        QPainterPath hand;
        hand.addEllipse(QPointF(wx, -44.2), 2.5 + 0.5 * f, 3.4);
        shaded(p, hand, o.skin, 0.5);
        // The pistol goes in the right hand only: a grip at the hand and a barrel pointing down to
        // -31.
        if (pistol && s > 0) {
            QPainterPath gun;
            gun.addRoundedRect(QRectF(wx - 1.2, -45.5, 2.6, 4), 0.5, 0.5);
            gun.addRect(QRectF(wx - 0.9, -42, 2.0, 11));
            shaded(p, gun, QColor(45, 45, 50), 0.5);
        }
    }
    // Neck, head, hair, glasses, beard.
    QPainterPath neck;
    neck.addRect(QRectF(-(2.9 + 1.8 * f), -89, 5.8 + 3.6 * f, 6.5));
    shaded(p, neck, shade(o.skin, 0.85), 0.5);
    // Fat widens the head by 24 % but lengthens it by only 7 %: at f 0.9, rx is about 7.54 and ry
    // about 7.76, against 6.2 and 7.3.
    const double rx = 6.2 * (1 + 0.24 * f), ry = 7.3 * (1 + 0.07 * f);
    const QPointF hc(0, -93.4);
    for (int s : {-1, 1}) {
        QPainterPath ear;
        // The ears sit at 0.98 rx and are drawn before the head, which covers their inner half.
        ear.addEllipse(hc + QPointF(s * rx * 0.98, 0.6), 1.2, 1.9);
        shaded(p, ear, o.skin, 0.45);
    }
    QPainterPath head;
    head.moveTo(hc + QPointF(-rx, -1));
    // The crown's controls at 1.35 ry put the top of the head about ry above the centre; the jaw
    // flares by 0.15f.
    head.cubicTo(hc + QPointF(-rx, -ry * 1.35), hc + QPointF(rx, -ry * 1.35), hc + QPointF(rx, -1));
    head.cubicTo(hc + QPointF(rx * (1 + 0.15 * f), ry * 0.7), hc + QPointF(rx * 0.45, ry * 1.05),
                 hc + QPointF(0, ry * 1.02));
    head.cubicTo(hc + QPointF(-rx * 0.45, ry * 1.05), hc + QPointF(-rx * (1 + 0.15 * f), ry * 0.7),
                 hc + QPointF(-rx, -1));
    shaded(p, head, o.skin, 0.6, 1.12, 0.72);
    // The double chin uses the same lower-arc angles; the cheeks are translucent red ellipses at
    // alpha 70.
    if (f > 0.3) { // double chin and full cheeks
        p.setPen(QPen(shade(o.skin, 0.55), 0.6));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(-rx * 0.62, hc.y() + ry * 0.62, rx * 1.24, ry * 0.7), 200 * 16, 140 * 16);
        p.drawArc(QRectF(-rx * 0.75, hc.y() + ry * 0.35, rx * 1.5, ry * 0.8), 210 * 16, 120 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 120, 100, 70));
        p.drawEllipse(hc + QPointF(-rx * 0.6, ry * 0.3), 1.6, 1.1);
        p.drawEllipse(hc + QPointF(rx * 0.6, ry * 0.3), 1.6, 1.1);
    }
    // The thin beard along the jaw.
    QPainterPath beard;
    // The beard is a band: the outer curve follows the jaw to the chin, the inner one comes back
    // higher at 0.8 ry, and the fill between them is alpha 200 over the skin.
    beard.moveTo(hc + QPointF(-rx * 0.97, 0.5));
    beard.cubicTo(hc + QPointF(-rx * 0.95, ry * 0.8), hc + QPointF(-rx * 0.4, ry * 1.05), hc + QPointF(0, ry * 1.02));
    beard.cubicTo(hc + QPointF(rx * 0.4, ry * 1.05), hc + QPointF(rx * 0.95, ry * 0.8), hc + QPointF(rx * 0.97, 0.5));
    beard.cubicTo(hc + QPointF(rx * 0.78, ry * 0.62), hc + QPointF(rx * 0.35, ry * 0.82), hc + QPointF(0, ry * 0.8));
    beard.cubicTo(hc + QPointF(-rx * 0.35, ry * 0.82), hc + QPointF(-rx * 0.78, ry * 0.62),
                  hc + QPointF(-rx * 0.97, 0.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 24, 200));
    p.drawPath(beard);
    QPainterPath hair;
    // The hair cap runs just outside the crown (1.02 to 1.1 rx), and its lower edge sweeps from
    // the right temple to the left as a fringe.
    hair.moveTo(hc + QPointF(-rx * 1.02, -0.5));
    hair.cubicTo(hc + QPointF(-rx * 1.1, -ry * 1.45), hc + QPointF(rx * 1.1, -ry * 1.45),
                 hc + QPointF(rx * 1.02, -0.5));
    hair.lineTo(hc + QPointF(rx * 0.86, -ry * 0.45));
    hair.cubicTo(hc + QPointF(rx * 0.4, -ry * 0.8), hc + QPointF(-rx * 0.2, -ry * 0.55),
                 hc + QPointF(-rx * 0.86, -ry * 0.45));
    hair.closeSubpath();
    shaded(p, hair, o.hair, 0.5, 1.35, 0.8);
    // Wraparound sunglasses.
    QPainterPath shades;
    // The lenses span the head from side to side and dip to a bridge at the centre, and the
    // gradient is darkest at its middle. The single white glint sits on the left lens, the lit
    // side.
    shades.moveTo(hc + QPointF(-rx * 1.02, -ry * 0.28));
    shades.cubicTo(hc + QPointF(-rx * 0.3, -ry * 0.42), hc + QPointF(rx * 0.3, -ry * 0.42),
                   hc + QPointF(rx * 1.02, -ry * 0.28));
    shades.lineTo(hc + QPointF(rx * 0.95, ry * 0.02));
    shades.cubicTo(hc + QPointF(rx * 0.5, ry * 0.12), hc + QPointF(rx * 0.15, ry * 0.02), hc + QPointF(0, -ry * 0.06));
    shades.cubicTo(hc + QPointF(-rx * 0.15, ry * 0.02), hc + QPointF(-rx * 0.5, ry * 0.12),
                   hc + QPointF(-rx * 0.95, ry * 0.02));
    shades.closeSubpath();
    QLinearGradient sg(hc + QPointF(0, -ry * 0.4), hc + QPointF(0, ry * 0.1));
    sg.setColorAt(0, QColor(70, 74, 86));
    sg.setColorAt(0.5, QColor(14, 14, 18));
    sg.setColorAt(1, QColor(30, 30, 36));
    p.setPen(QPen(QColor(5, 5, 8), 0.45));
    p.setBrush(sg);
    p.drawPath(shades);
    p.setPen(QPen(QColor(255, 255, 255, 170), 0.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hc + QPointF(-rx * 0.7, -ry * 0.22), hc + QPointF(-rx * 0.35, -ry * 0.28));
    // Nose and mouth.
    p.setPen(QPen(shade(o.skin, 0.62), 0.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hc + QPointF(0.3, ry * 0.12), hc + QPointF(0.8, ry * 0.36));
    p.drawLine(hc + QPointF(-1.8, ry * 0.6), hc + QPointF(1.8, ry * 0.58));
    p.restore();
}

namespace {

// Paints the background, a spotlight, a floor pool and a shadow, then the figure on a canvas 100
// wide and of the given height; each later layer paints over the earlier ones.
QImage eatingPortrait(int height, double girth)
{
    Canvas c(100, height);
    QPainter &p = c.p();
    QLinearGradient bg(0, 0, 0, height);
    bg.setColorAt(0, QColor(88, 112, 140));
    bg.setColorAt(0.7, QColor(46, 58, 78));
    bg.setColorAt(1, QColor(32, 38, 50));
    p.fillRect(QRectF(0, 0, 100, height), bg);
    // A spotlight from above and the floor it falls on.
    QRadialGradient spot(QPointF(50, 40), 70);
    spot.setColorAt(0, QColor(255, 255, 240, 70));
    spot.setColorAt(1, QColor(255, 255, 240, 0));
    p.fillRect(QRectF(0, 0, 100, height), spot);
    const double floorY = height - 9.0;
    QRadialGradient pool(QPointF(50, floorY), 40);
    pool.setColorAt(0, QColor(160, 170, 185, 160));
    pool.setColorAt(1, QColor(160, 170, 185, 0));
    p.save();
    // Scaling y by 0.22 squashes the 90 by 90 gradient square into a flat ellipse about 20 tall,
    // and the shadow to radii 17 + 6(girth − 1) by 2.64; girth 1.9 gives a horizontal radius of
    // 22.4.
    p.translate(50, floorY);
    p.scale(1, 0.22);
    p.fillRect(QRectF(-45, -45, 90, 90), pool);
    p.setBrush(QColor(0, 0, 0, 110));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(0, 0), 17 + 6 * (girth - 1), 12);
    p.restore();
    // The feet go 1.5 below the floor line and the figure is height − 14 tall: 122 for the fit
    // portrait and 121 for the fat one. The figure is drawn after the shadow, so the feet sit on
    // top of it.
    drawHeroFront(p, QPointF(50, floorY + 1.5), height - 14.0, girth, false);
    return c.finish(0.25);
}

// The skyline of the old town on its hill with the red bridge, as painted on the covers.
void coverArt(QPainter &p, double w, double h, Rng &rng)
{
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(34, 30, 74));
    sky.setColorAt(0.35, QColor(120, 54, 96));
    sky.setColorAt(0.62, QColor(236, 110, 70));
    sky.setColorAt(0.78, QColor(252, 186, 96));
    sky.setColorAt(1, QColor(250, 214, 140));
    p.fillRect(QRectF(0, 0, w, h), sky);
    // The sun's centre (0.62w, 0.74h) is shared by the rays, the glitter and the first bridge
    // tower, and the hill ends at the same x; moving it means moving them too.
    QRadialGradient sun(QPointF(w * 0.62, h * 0.74), w * 0.45);
    sun.setColorAt(0, QColor(255, 245, 200, 230));
    sun.setColorAt(0.12, QColor(255, 220, 140, 160));
    sun.setColorAt(1, QColor(255, 180, 100, 0));
    p.fillRect(QRectF(0, 0, w, h), sun);
    // Rays from the sun, comic style.
    p.save();
    p.setPen(Qt::NoPen);
    // Sixteen rays at pi/8 steps, turned by 0.1, go all the way round. Each is a triangle 0.09
    // radian wide reaching 2w out, past every edge, at alpha 28.
    for (int i = 0; i < 16; ++i) {
        const double a = i * kPi / 8 + 0.1;
        QPolygonF ray{QPointF(w * 0.62, h * 0.74),
                      QPointF(w * 0.62 + std::cos(a) * w * 2, h * 0.74 + std::sin(a) * w * 2),
                      QPointF(w * 0.62 + std::cos(a + 0.09) * w * 2, h * 0.74 + std::sin(a + 0.09) * w * 2)};
        p.setBrush(QColor(255, 230, 170, 28));
        p.drawPolygon(ray);
    }
    p.restore();
    // The bridge far away on the right.
    const double deck = h * 0.79;
    p.setPen(QPen(QColor(170, 40, 36), w * 0.012));
    p.drawLine(QPointF(w * 0.45, deck), QPointF(w * 1.1, deck));
    // Each tower is two posts 0.024w apart, running from 0.05h below the deck to 0.2h above it.
    for (double tx : {0.62, 0.95}) {
        p.drawLine(QPointF(w * tx - w * 0.012, deck + h * 0.05), QPointF(w * tx - w * 0.012, deck - h * 0.2));
        p.drawLine(QPointF(w * tx + w * 0.012, deck + h * 0.05), QPointF(w * tx + w * 0.012, deck - h * 0.2));
    }
    p.setPen(QPen(QColor(170, 40, 36), w * 0.005));
    // The main cable runs from the deck's start up to the first tower top, sags to 0.02h above the
    // deck between the towers, and falls past the right edge.
    QPainterPath cable(QPointF(w * 0.45, deck));
    cable.quadTo(QPointF(w * 0.55, deck - h * 0.05), QPointF(w * 0.62, deck - h * 0.2));
    cable.quadTo(QPointF(w * 0.785, deck - h * 0.02), QPointF(w * 0.95, deck - h * 0.2));
    cable.quadTo(QPointF(w * 1.02, deck - h * 0.08), QPointF(w * 1.1, deck - h * 0.02));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cable);
    // Hangers every 0.025w. The height 0.02h + 0.18h·sin²((x − 0.62)/0.33 · π/2) is 0.02h at the
    // first tower and 0.2h at the second (x 0.95), where the sine reaches 1; at x 0.785 it is
    // 0.11h. This is a formula of its own, not a sample of the cable path.
    for (double x = 0.47; x < 1.1; x += 0.025)
        p.drawLine(
            QPointF(w * x, deck),
            QPointF(w * x, deck - h * 0.02 - h * 0.18 * std::pow(std::abs(std::sin((x - 0.62) / 0.33 * kPi / 2)), 2)));
    // Water with the sun's glitter.
    QLinearGradient water(0, deck, 0, h);
    water.setColorAt(0, QColor(200, 110, 90));
    water.setColorAt(1, QColor(70, 40, 70));
    p.fillRect(QRectF(0, deck + 1, w, h - deck), water);
    p.setPen(Qt::NoPen);
    // Forty glitter dashes. Each one's sideways spread is (y − deck) × 0.5 times a random factor,
    // so the glitter widens downward in a cone under the sun.
    for (int i = 0; i < 40; ++i) {
        p.setBrush(QColor(255, 230, 170, 120 + rng.pick(100)));
        const double y = rng.range(deck + 2, h);
        p.drawRect(QRectF(w * 0.62 + rng.range(-1, 1) * (y - deck) * 0.5, y, rng.range(2, 6), 0.8));
    }
    // The old town climbing its hill on the left, houses in silhouette with lit windows.
    QPainterPath hill(QPointF(-2, h));
    // The hill's top edge falls from 0.52h at the left to 0.82h at x 0.62w.
    hill.lineTo(-2, h * 0.52);
    hill.cubicTo(QPointF(w * 0.2, h * 0.5), QPointF(w * 0.4, h * 0.62), QPointF(w * 0.62, h * 0.82));
    hill.lineTo(w * 0.62, h);
    hill.closeSubpath();
    p.setBrush(QColor(54, 30, 50));
    p.drawPath(hill);
    for (double x = -2; x < w * 0.6; x += rng.range(4, 8)) {
        // t runs from 0 to about 1 across the hill, so base h(0.52 + 0.3t²) + 4 follows the hill
        // from 0.52h to 0.82h, sunk 4 below it. Each house extends bh + 20 downward so its foot
        // stays inside the hill. Roofs overhang by 0.8, and each house tries three windows at even
        // odds.
        const double t = x / (w * 0.62);
        const double base = h * (0.52 + 0.3 * t * t) + 4;
        const double bw = rng.range(5, 9), bh = rng.range(7, 13);
        p.setBrush(QColor(70 + rng.pick(20), 36, 58));
        p.drawRect(QRectF(x, base - bh, bw, bh + 20));
        p.setBrush(QColor(110, 40, 40));
        p.drawPolygon(QPolygonF{QPointF(x - 0.8, base - bh), QPointF(x + bw / 2, base - bh - 3),
                                QPointF(x + bw + 0.8, base - bh)});
        for (int k = 0; k < 3; ++k)
            if (rng.chance(0.5)) {
                p.setBrush(QColor(255, 210, 120));
                p.drawRect(QRectF(x + rng.range(1, bw - 2), base - bh + rng.range(2, bh - 2), 1.3, 1.6));
            }
    }
    // The fort's ruined walls on the hilltop.
    p.setBrush(QColor(60, 34, 54));
    p.drawRect(QRectF(w * 0.02, h * 0.43, w * 0.22, h * 0.1));
    for (double x = w * 0.02; x < w * 0.24; x += 4)
        p.drawRect(QRectF(x, h * 0.415, 2.2, 3));
}

// Lays down the backdrop, halo, searchlight and helicopter, two silhouettes, the hero and a
// darkened foot, then the title, platform band, rating badge and publisher's mark. Only the band
// text, its colours and the seed vary between covers.
QImage cover(const QString &band, const QColor &bandColour, const QColor &bandText, std::uint64_t seed)
{
    const int W = 141, H = 200;
    Canvas c(W, H);
    QPainter &p = c.p();
    Rng rng(seed);
    // coverArt paints the whole background; everything below paints over it.
    coverArt(p, W, H, rng);
    // The hero, large, with a glow behind him.
    QRadialGradient halo(QPointF(70, 120), 60);
    halo.setColorAt(0, QColor(255, 200, 120, 90));
    halo.setColorAt(1, QColor(255, 200, 120, 0));
    p.fillRect(QRectF(0, 40, W, 160), halo);
    // A police helicopter's searchlight sweeping the sky behind him.
    QLinearGradient beam(QPointF(112, 62), QPointF(60, 200));
    beam.setColorAt(0, QColor(255, 255, 230, 120));
    beam.setColorAt(1, QColor(255, 255, 230, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(beam);
    // The beam's apex at (112, 64) sits under the helicopter at (116, 60), which is drawn next and
    // covers the apex.
    p.drawPolygon(QPolygonF{QPointF(112, 64), QPointF(40, 200), QPointF(95, 200)});
    drawHelicopter(p, QPointF(116, 60), 34, false, QColor(30, 30, 40), QColor(60, 90, 200), 8);
    // Two gang members in silhouette either side of him.
    Outfit dark;
    // One dark colour for every part makes the figures silhouettes. The outfit changes between the
    // two drawFigure calls, so the first figure holds a gun and the second a bat.
    dark.skin = dark.hair = dark.top = dark.legs = dark.shoes = QColor(40, 20, 40);
    dark.gun = true;
    drawFigure(p, QPointF(14, 196), 70, Facing::Right, Pose::Aim, 0, dark);
    dark.bat = true;
    dark.gun = false;
    drawFigure(p, QPointF(128, 198), 66, Facing::Front, Pose::Stand, 0, dark);
    // Feet at y 236, below the 200-high canvas, and height 178 put the head near y 58 and crop the
    // legs at the bottom of the frame.
    drawHeroFront(p, QPointF(71, 236), 178, 1.0, true);
    // The foot of the picture darkens towards the badge and the publisher's mark.
    QLinearGradient foot(0, H - 40, 0, H);
    foot.setColorAt(0, QColor(20, 10, 30, 0));
    foot.setColorAt(1, QColor(20, 10, 30, 210));
    p.fillRect(QRectF(0, H - 40, W, 40), foot);
    // Title.
    QFont tf = sansFont(30, true, true);
    tf.setLetterSpacing(QFont::AbsoluteSpacing, -1);
    QPainterPath title;
    title.addText(0, 0, tf, QStringLiteral("VOSTREL"));
    const QRectF tb = title.boundingRect();
    // The title path is fitted to W − 12, leaving 6 on each side. The transform applies its last
    // call first: it moves the bounding box's bottom-left to the origin, scales by sc across and
    // 1.15 sc down, then moves to (6, 52), so the text's bottom lands at y 52. A path 180 wide
    // would get sc ≈ 0.72.
    const double sc = (W - 12) / tb.width();
    QTransform tt;
    tt.translate(6, 52);
    tt.scale(sc, sc * 1.15);
    tt.translate(-tb.left(), -tb.bottom());
    title = tt.map(title);
    // Three passes: a soft shadow offset by 2, a dark 3.2 outline, then the gold fill with a thin
    // white edge.
    p.setPen(QPen(QColor(0, 0, 0, 160), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(title.translated(2, 2));
    p.setPen(QPen(QColor(20, 10, 10), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(title);
    // The gold gradient spans the scaled title's height, from its top down to y 52.
    QLinearGradient gold(0, 52 - tb.height() * sc * 1.15, 0, 52);
    gold.setColorAt(0, QColor(255, 250, 200));
    gold.setColorAt(0.45, QColor(250, 200, 60));
    gold.setColorAt(0.55, QColor(220, 120, 30));
    gold.setColorAt(1, QColor(250, 190, 70));
    p.setPen(QPen(QColor(255, 255, 255, 200), 0.6));
    p.setBrush(gold);
    p.drawPath(title);
    // The platform's band.
    p.fillRect(QRectF(0, 0, W, 15), bandColour);
    p.fillRect(QRectF(0, 15, W, 1.2), QColor(255, 255, 255, 200));
    QFont bf = sansFont(9.5, true);
    QFontMetricsF bfm(bf);
    // The band text is centred from its measured advance, with a ring 7 left of its start.
    // outlinedText gets a transparent outline of width 0, so only the fill shows.
    const double bw = bfm.horizontalAdvance(band);
    p.setPen(Qt::NoPen);
    p.setBrush(bandText);
    p.drawEllipse(QPointF((W - bw) / 2 - 7, 7.5), 3.2, 3.2);
    p.setBrush(bandColour);
    p.drawEllipse(QPointF((W - bw) / 2 - 7, 7.5), 1.5, 1.5);
    outlinedText(p, QPointF((W - bw) / 2, 11.2), band, bf, bandText, QColor(0, 0, 0, 0), 0);
    // Age rating badge.
    const QRectF badge(5, H - 31, 22, 26);
    p.setPen(QPen(QColor(255, 255, 255), 1.2));
    p.setBrush(QColor(20, 20, 20));
    p.drawRoundedRect(badge, 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 30, 30));
    p.drawRect(QRectF(badge.left() + 1.5, badge.top() + 1.5, badge.width() - 3, 15));
    QFont af = sansFont(12.5, true);
    QFontMetricsF afm(af);
    outlinedText(p, QPointF(badge.center().x() - afm.horizontalAdvance(QStringLiteral("18")) / 2, badge.top() + 13.5),
                 QStringLiteral("18"), af, QColor(255, 255, 255), QColor(0, 0, 0, 0), 0);
    QFont sf = sansFont(5.2, true);
    QFontMetricsF sfm(sf);
    outlinedText(
        p, QPointF(badge.center().x() - sfm.horizontalAdvance(QStringLiteral("AGE 18+")) / 2, badge.bottom() - 3.2),
        QStringLiteral("AGE 18+"), sf, QColor(255, 255, 255), QColor(0, 0, 0, 0), 0);
    // Publisher's mark.
    p.setPen(QPen(QColor(150, 220, 90), 1.1, Qt::SolidLine, Qt::RoundCap));
    // Three strokes, each shifted 2.2 to the right and leaning a little more than the last.
    for (int k = 0; k < 3; ++k)
        p.drawLine(QPointF(W - 40 + k * 2.2, H - 6), QPointF(W - 41 + k * 3.2, H - 14 + k));
    QFont pf = sansFont(5.2, true);
    outlinedText(p, QPointF(W - 34, H - 10.5), QStringLiteral("TALLGRASS"), pf, QColor(255, 255, 255), QColor(0, 0, 0),
                 0.5);
    outlinedText(p, QPointF(W - 34, H - 4.5), QStringLiteral("MEDIA"), pf, QColor(200, 230, 170), QColor(0, 0, 0), 0.5);
    return c.finish(0.2);
}

} // namespace

QImage eatingFit()
{
    // The two portraits differ in height as well as girth: 136 and 135.
    return eatingPortrait(136, 1.0);
}
QImage eatingFat()
{
    return eatingPortrait(135, 1.9);
}

// Each cover has its own seed, so the backdrop's random details differ while the layout stays the
// same.
QImage coverPc()
{
    return cover(QStringLiteral("PC CD-ROM"), QColor(12, 12, 14), QColor(255, 255, 255), 7201);
}
QImage coverLumen()
{
    return cover(QStringLiteral("LUMEN GX"), QColor(30, 70, 190), QColor(255, 255, 255), 7202);
}
QImage coverHalcyon()
{
    return cover(QStringLiteral("HALCYON BOX"), QColor(10, 140, 80), QColor(255, 255, 255), 7203);
}

} // namespace artgen::scenes
