// The scene kit's actors: vehicles built from lit prisms, figures, trees.
#include "scenes.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace artgen::scene {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A colour under a coloured light: each channel scaled by the light's, the alpha kept.
QColor tinted(const QColor &c, const QColor &t)
{
    // Each channel is multiplied by the light's and divided by 255 in integers: a red of 200 under
    // a light of 128 gives 200*128/255 = 100 after truncation. A white light (255) leaves a
    // channel unchanged, and no channel can rise above its own value, so a tint only darkens or
    // keeps.
    return QColor(c.red() * t.red() / 255, c.green() * t.green() / 255, c.blue() * t.blue() / 255, c.alpha());
}

// A colour seen through haze: mixed towards the haze, its alpha kept.
QColor hazed(const QColor &c, const QColor &haze, double amount)
{
    // The alpha is read before the mix and written back after it, so whatever mix does with the
    // haze's alpha, a translucent colour stays as translucent as it was.
    const int a = c.alpha();
    QColor m = mix(c, haze, amount);
    m.setAlpha(a);
    return m;
}

// ---------------------------------------------------------------- vehicles

struct Frame {
    // A vehicle's local axes in world space. at() turns local metres across (lx, along right), up
    // (ly) and along (lz, along fwd) into a world point. up is fixed to the world's y axis, so a
    // frame can yaw but never pitch or roll.
    V3 pos, fwd, right, up{0, 1, 0};
    V3 at(double lx, double ly, double lz) const { return pos + right * lx + up * ly + fwd * lz; }
};

// Heading 0 faces +z: fwd is (sin h, 0, cos h) and right is (cos h, 0, -sin h), whose dot product
// is zero for every heading. At heading pi/2, fwd is (1, 0, 0) and right is (0, 0, -1). lift
// raises the origin, and with it every point at() makes, off the ground.
Frame frameFor(double x, double z, double heading, double lift)
{
    Frame f;
    f.pos = {x, lift, z};
    f.fwd = {std::sin(heading), 0, std::cos(heading)};
    f.right = {std::cos(heading), 0, -std::sin(heading)};
    return f;
}

// The kind of panel an edge of a profile is. CarPainter::edge switches on it to choose the art for
// that strip, and drawPrism passes the tag of the strip's starting vertex.
enum class Tag { Bottom, FrontLow, Front, Hood, Deck, Trunk, Rear, RearLow, Glass, Roof, Plain };

// One vertex of a side profile, in metres: z runs along the vehicle's length and y is the height
// above the frame origin.
struct PV {
    double z, y;
    Tag edge; // the edge from this vertex to the next
};

// An axle position along the length and a tyre radius. The tyre's centre sits at height r, so the
// tyre touches y = 0; both the wheel discs and the dark wheel arches in bodySide rely on this.
struct Wheel {
    double z, r;
};

// Everything drawn for one vehicle type: up to three convex profiles, each extruded to its own
// half width, plus overall dimensions. length, width and height feed the ground shade, the shadow
// outline and the wheel offsets, not the profiles, so they must be kept in step with the profiles
// by hand.
struct Model {
    // The lower shell, drawn for every vehicle. It must be convex, since drawPrism treats each
    // edge as an outward face; its vertices may wind either way.
    std::vector<PV> body;
    // Half the width the body profile is extruded to; the cabin and the box have their own half
    // widths.
    double bodyHalf = 0.9;
    // The vertex order matters: [0] is the rear of the floor, [1] the front of the floor, [2] the
    // front of the roof and [3] the rear of the roof. modelFor, cabinSide and roofSign read those
    // indices directly.
    std::vector<PV> cabin; // may be empty
    double cabinHalf = 0.78;
    // These stay zero unless modelFor copies them from cabin[0] and cabin[1]; bodySide places its
    // door lines from them.
    double cabinZ0 = 0, cabinZ1 = 0; // cabin's extent, for the side windows
    // The vertex order is [0] bottom-rear, [1] bottom-front, [2] top-front; boxSide reads these to
    // size its rectangle.
    std::vector<PV> box;             // a truck's cargo box
    double boxHalf = 1.2;
    std::vector<Wheel> wheels;
    // The defaults match the saloon, which sets none of these itself.
    double length = 4.6, width = 1.8, height = 1.45;
};

// The profiles of each body, cabin and cargo box (z forwards, y up, in metres) and its wheels.

Model saloonModel() // also the taxi and the police car
{
    // Each profile starts at the rear of the floor, runs forwards along it, then goes up the front
    // and back over the top. FrontLow is the front bumper, Front the grille rising to the bonnet,
    // and Deck the long top under the cabin from z 0.95 back to -1.8.
    Model m;
    m.body = {{-2.3, 0.30, Tag::Bottom}, {2.3, 0.30, Tag::FrontLow}, {2.36, 0.55, Tag::Front},
              {2.2, 0.82, Tag::Hood},    {0.95, 0.93, Tag::Deck},    {-1.8, 0.96, Tag::Trunk},
              {-2.25, 0.93, Tag::Rear},  {-2.36, 0.55, Tag::RearLow}};
    // The cabin sits at the body's deck height of 0.93. Its two Glass edges are the windscreen,
    // from z 0.9 up to the roof at 0.02, and the rear window.
    m.cabin = {{-1.75, 0.93, Tag::Bottom}, {0.9, 0.93, Tag::Glass}, {0.02, 1.42, Tag::Roof}, {-1.1, 1.42, Tag::Glass}};
    // Front axle at +1.42 and rear at -1.42, each tyre 0.33 m in radius.
    m.wheels = {{1.42, 0.33}, {-1.42, 0.33}};
    return m;
}

Model coupeModel() // also the sports car
{
    Model m;
    m.body
        = {{-2.2, 0.26, Tag::Bottom}, {2.2, 0.26, Tag::FrontLow}, {2.3, 0.45, Tag::Front}, {2.12, 0.68, Tag::Hood},
           {0.55, 0.84, Tag::Deck},   {-1.7, 0.88, Tag::Trunk},   {-2.2, 0.84, Tag::Rear}, {-2.3, 0.5, Tag::RearLow}};
    m.cabin
        = {{-1.6, 0.84, Tag::Bottom}, {0.55, 0.84, Tag::Glass}, {-0.35, 1.22, Tag::Roof}, {-1.05, 1.22, Tag::Glass}};
    m.bodyHalf = 0.95;
    m.cabinHalf = 0.76;
    m.width = 1.9;
    m.length = 4.5;
    m.height = 1.25;
    // The rear tyre is a centimetre larger than the front; the arches in bodySide follow each
    // wheel's own radius.
    m.wheels = {{1.38, 0.33}, {-1.38, 0.34}};
    return m;
}

Model muscleModel()
{
    Model m;
    m.body
        = {{-2.45, 0.30, Tag::Bottom}, {2.45, 0.30, Tag::FrontLow}, {2.5, 0.62, Tag::Front}, {2.42, 0.86, Tag::Hood},
           {0.45, 0.95, Tag::Deck},    {-1.9, 0.95, Tag::Trunk},    {-2.42, 0.9, Tag::Rear}, {-2.5, 0.6, Tag::RearLow}};
    m.cabin = {{-1.75, 0.94, Tag::Bottom}, {0.45, 0.94, Tag::Glass}, {-0.3, 1.36, Tag::Roof}, {-1.2, 1.36, Tag::Glass}};
    m.bodyHalf = 0.95;
    m.cabinHalf = 0.8;
    m.width = 1.9;
    m.length = 5.0;
    m.wheels = {{1.55, 0.36}, {-1.5, 0.37}};
    return m;
}

Model vanModel()
{
    Model m;
    // No cabin: the Glass edge at z 1.75 is a windscreen in the body itself. shellInOrder
    // therefore draws this body alone, and bodySide adds the side window at z 1.05 to 1.8.
    m.body = {{-2.45, 0.35, Tag::Bottom}, {2.45, 0.35, Tag::FrontLow}, {2.5, 0.75, Tag::Front},
              {2.35, 1.05, Tag::Hood},    {1.75, 1.15, Tag::Glass},    {0.95, 2.0, Tag::Roof},
              {-2.4, 2.05, Tag::Rear},    {-2.45, 0.75, Tag::RearLow}};
    m.bodyHalf = 0.98;
    m.width = 1.96;
    m.length = 5.0;
    m.height = 2.05;
    m.wheels = {{1.6, 0.36}, {-1.55, 0.36}};
    return m;
}

Model pickupModel()
{
    Model m;
    // The Deck edge runs from z 1.0 back to -2.55. At 3.55 m it is over the 2 m that panel needs
    // before it paints the load bed. There is no Trunk edge.
    m.body = {{-2.6, 0.42, Tag::Bottom}, {2.6, 0.42, Tag::FrontLow}, {2.66, 0.75, Tag::Front},   {2.5, 1.06, Tag::Hood},
              {1.0, 1.12, Tag::Deck},    {-2.55, 1.12, Tag::Rear},   {-2.62, 0.75, Tag::RearLow}};
    // The cabin's last edge is Plain rather than Glass, so its back is painted as a panel rather
    // than a window.
    m.cabin = {{-0.6, 1.1, Tag::Bottom}, {1.05, 1.1, Tag::Glass}, {0.45, 1.8, Tag::Roof}, {-0.55, 1.8, Tag::Plain}};
    m.bodyHalf = 0.98;
    m.cabinHalf = 0.92;
    m.width = 1.96;
    m.length = 5.3;
    m.height = 1.8;
    m.wheels = {{1.7, 0.42}, {-1.65, 0.42}};
    return m;
}

Model truckModel()
{
    Model m;
    // The cab is at the front: the Glass and Roof edges climb to 2.85 m. The Plain edge at z 2.3
    // then drops to the Deck at 1.2 m, which runs to the rear under the cargo box.
    m.body = {{-4.2, 0.55, Tag::Bottom}, {4.2, 0.55, Tag::FrontLow}, {4.25, 1.1, Tag::Front},
              {4.2, 1.7, Tag::Glass},    {3.8, 2.8, Tag::Roof},      {2.3, 2.85, Tag::Plain},
              {2.3, 1.2, Tag::Deck},     {-4.2, 1.2, Tag::Rear},     {-4.25, 0.9, Tag::RearLow}};
    // The cargo box sits 5 cm above the deck and reaches 3.6 m, the model's height. Its boxHalf of
    // 1.25 is wider than the cab's 1.2.
    m.box = {{-4.25, 1.25, Tag::Bottom}, {2.1, 1.25, Tag::Plain}, {2.1, 3.6, Tag::Roof}, {-4.25, 3.6, Tag::Rear}};
    m.bodyHalf = 1.2;
    m.boxHalf = 1.25;
    m.width = 2.5;
    m.length = 8.5;
    m.height = 3.6;
    // Three axles: one under the cab and a pair under the box.
    m.wheels = {{3.0, 0.52}, {-2.0, 0.52}, {-3.2, 0.52}};
    return m;
}

Model limoModel()
{
    Model m;
    // This is the saloon's outline with the body lengthened a metre at each end and the cabin
    // stretched to match; width and height keep the defaults.
    m.body = {{-3.3, 0.30, Tag::Bottom}, {3.3, 0.30, Tag::FrontLow}, {3.36, 0.55, Tag::Front},
              {3.2, 0.82, Tag::Hood},    {1.8, 0.93, Tag::Deck},     {-2.8, 0.96, Tag::Trunk},
              {-3.25, 0.93, Tag::Rear},  {-3.36, 0.55, Tag::RearLow}};
    m.cabin = {{-2.75, 0.93, Tag::Bottom}, {1.75, 0.93, Tag::Glass}, {0.9, 1.42, Tag::Roof}, {-2.1, 1.42, Tag::Glass}};
    m.length = 6.7;
    m.wheels = {{2.3, 0.34}, {-2.35, 0.34}};
    return m;
}

Model tramModel()
{
    Model m;
    // The ends are nearly symmetric. A Glass edge rises at the front, from z 7.2 to the roof, and
    // another comes back down at the rear, so both ends get a windscreen.
    m.body = {{-7.0, 0.35, Tag::Bottom}, {7.0, 0.35, Tag::FrontLow}, {7.2, 0.9, Tag::Front}, {7.2, 1.3, Tag::Glass},
              {6.9, 3.0, Tag::Roof},     {-6.9, 3.0, Tag::Glass},    {-7.2, 1.3, Tag::Rear}, {-7.2, 0.9, Tag::RearLow}};
    m.bodyHalf = 1.3;
    m.width = 2.6;
    m.length = 14.4;
    m.height = 3.4;
    // Two bogies, each of two axles 1.2 m apart.
    m.wheels = {{4.8, 0.42}, {3.6, 0.42}, {-3.6, 0.42}, {-4.8, 0.42}};
    return m;
}

Model busModel()
{
    Model m;
    // A flat front with a tall windscreen. The Rear edge runs straight from the roof to the lower
    // rear corner, so tail() paints the rear window on it.
    m.body = {{-5.6, 0.4, Tag::Bottom}, {5.6, 0.4, Tag::FrontLow}, {5.65, 0.9, Tag::Front},   {5.65, 1.3, Tag::Glass},
              {5.5, 2.9, Tag::Roof},    {-5.5, 3.0, Tag::Rear},    {-5.65, 0.9, Tag::RearLow}};
    m.bodyHalf = 1.25;
    m.width = 2.5;
    m.length = 11.3;
    m.height = 3.0;
    m.wheels = {{3.9, 0.5}, {-3.6, 0.5}};
    return m;
}

// Maps each body style to its profile set. Several styles share one shape and differ only in
// CarPainter's art.
Model shapeFor(Body b)
{
    switch (b) {
    case Body::Sedan:
    case Body::Taxi:
    case Body::Police:
        return saloonModel();
    case Body::Coupe:
    case Body::Sports:
        return coupeModel();
    case Body::Muscle:
        return muscleModel();
    case Body::Van:
        return vanModel();
    case Body::Pickup:
        return pickupModel();
    case Body::Truck:
        return truckModel();
    case Body::Limo:
        return limoModel();
    case Body::Tram:
        return tramModel();
    case Body::Bus:
        return busModel();
    }
    // Reached only when b matches no case; the result has empty profiles and no wheels.
    return Model();
}

Model modelFor(Body b)
{
    Model m = shapeFor(b);
    // cabinZ0 and cabinZ1 are taken from the cabin's first two vertices, the rear and front ends
    // of its floor: -1.75 and 0.9 for the saloon. Models without a cabin keep 0 and 0.
    if (!m.cabin.empty()) {
        m.cabinZ0 = m.cabin[0].z;
        m.cabinZ1 = m.cabin[1].z;
    }
    return m;
}

double signedArea(const std::vector<PV> &poly)
{
    // A shoelace sum over each edge, with the last vertex wrapping to the first. The result is
    // positive when the vertices run anticlockwise with z to the right and y up. The saloon body,
    // going forwards along the floor and back over the roof, gives a positive area.
    double a = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const PV &p = poly[i], &q = poly[(i + 1) % poly.size()];
        a += p.z * q.y - q.z * p.y;
    }
    return a / 2;
}

QPainterPath profilePath(const std::vector<PV> &poly)
{
    // A polygon through the vertices in order, closed back to the first, in profile coordinates: z
    // as x and y as y.
    QPainterPath path;
    for (size_t i = 0; i < poly.size(); ++i) {
        if (i == 0)
            path.moveTo(poly[i].z, poly[i].y);
        else
            path.lineTo(poly[i].z, poly[i].y);
    }
    path.closeSubpath();
    return path;
}

using SideArt = std::function<void(QPainter &, bool rightSide)>; // drawn in profile coordinates (z, y up)
using EdgeArt = std::function<void(QPainter &, Tag, int index, double w, double len)>;

// Draws the visible faces of a convex profile extruded across the vehicle's width.
void drawPrism(Scene &s, const Frame &fr, const std::vector<PV> &poly, double hw, const SideArt &side,
               const EdgeArt &edge, const SideArt &sideGlow = {})
{
    // The profile's bounding box sizes the two side faces below. For the saloon body, z spans
    // -2.36 to 2.36 and y spans 0.30 to 0.96.
    double zmin = 1e9, zmax = -1e9, ymin = 1e9, ymax = -1e9;
    for (const auto &v : poly) {
        zmin = std::min(zmin, v.z);
        zmax = std::max(zmax, v.z);
        ymin = std::min(ymin, v.y);
        ymax = std::max(ymax, v.y);
    }
    // orient makes the normal below point outwards whichever way the vertices wind, so a profile
    // may be listed clockwise or anticlockwise.
    const double orient = signedArea(poly) > 0 ? 1 : -1;
    for (size_t i = 0; i < poly.size(); ++i) {
        const PV &a = poly[i], &b = poly[(i + 1) % poly.size()];
        const double dz = b.z - a.z, dy = b.y - a.y;
        const double len = std::hypot(dz, dy);
        // Edges shorter than a millimetre, such as duplicated vertices, are skipped: their
        // direction is undefined, and normalising it would divide by almost zero.
        if (len < 1e-3)
            continue;
        // The edge direction (dz, dy), turned a quarter towards the outside. For the saloon floor,
        // from z -2.3 to 2.3 at y 0.30, dz is 4.6, dy is 0 and orient is +1. That gives fr.up
        // times -4.6, so the bottom faces down.
        const V3 outward = normalized(fr.fwd * (dy * orient) + fr.up * (-dz * orient));
        V3 start = fr.at(0, a.y, a.z), end = fr.at(0, b.y, b.z);
        V3 v = normalized(end - start);
        // An edge that climbs steeply is walked downwards instead. On upright faces such as
        // grilles and tails, the strip's v axis then points down and the art's y = 0 is the top
        // edge. The saloon's Front edge, rising 0.27 m over 0.16 m, is reversed; level edges keep
        // their listed direction.
        if (v.y > 0.2) {
            std::swap(start, end);
            v = v * -1.0;
        }
        // u runs across the vehicle. Its sign is chosen so that u × v agrees with the outward
        // normal, giving every face the same handedness. lx moves the face origin to the side
        // where u starts, so the strip always covers -hw to hw.
        V3 u = fr.right;
        double lx = -hw;
        if (dot(cross(u, v), outward) < 0) {
            u = u * -1.0;
            lx = hw;
        }
        // The strip is 2*hw wide across the vehicle and len long along the edge; these sizes reach
        // the edge art as w and len.
        const Face f{start + fr.right * lx, u, v, 2 * hw, len};
        const Tag tag = a.edge;
        // The edge art gets the strip's tag, its index in the profile and its size. The index is
        // cast because EdgeArt takes an int.
        s.drawFace(f, [&](QPainter &p) { edge(p, tag, int(i), f.w, f.h); });
    }
    // The two side faces: +1 is the right side at lx = +hw, -1 the left at -hw.
    for (int sideSign : {1, -1}) {
        Face f;
        QTransform prof;
        if (sideSign > 0) {
            // Right side: the face origin is the profile's top-rear corner, u runs forwards and v
            // down. prof maps profile (z, y) to face (z - zmin, ymax - y). For the saloon, (-2.36,
            // 0.96) lands on (0, 0) and (2.36, 0.30) on (4.72, 0.66).
            f = {fr.at(hw, ymax, zmin), fr.fwd, fr.up * -1.0, zmax - zmin, ymax - ymin};
            prof = QTransform(1, 0, 0, -1, -zmin, ymax);
        } else {
            // Left side: the origin is the top-front corner and u runs backwards, so prof gives
            // (zmax - z, ymax - y). Art drawn in profile coordinates therefore comes out mirrored
            // on this side, which boxSide undoes for its lettering.
            f = {fr.at(-hw, ymax, zmax), fr.fwd * -1.0, fr.up * -1.0, zmax - zmin, ymax - ymin};
            prof = QTransform(-1, 0, 0, -1, zmax, ymax);
        }
        // The profile's outline in the face's own coordinates, passed to drawFace along with the
        // side painters.
        const QPainterPath shape = prof.map(profilePath(poly));
        s.drawFace(
            f,
            [&](QPainter &p) {
                // Side art is drawn in profile metres with y up. prof is combined with the
                // transform drawFace has set, and save/restore keep it from leaking into later
                // drawing.
                p.save();
                p.setTransform(prof, true);
                side(p, sideSign > 0);
                p.restore();
            },
            [&](QPainter &p) {
                // Without a glow painter, the second callback draws nothing.
                if (!sideGlow)
                    return;
                p.save();
                p.setTransform(prof, true);
                sideGlow(p, sideSign > 0);
                p.restore();
            },
            Scene::Shade | Scene::Haze, shape);
    }
}

void paintGlass(QPainter &p, QRectF r, bool wreck)
{
    // Wreck glass is one flat dark fill. Otherwise the pane gets a diagonal gradient whose steep
    // step between 0.40 and 0.42 reads as a sharp reflection line across it.
    QLinearGradient g(r.topLeft(), r.bottomRight());
    if (wreck) {
        p.fillRect(r, QColor(20, 18, 16));
        return;
    }
    g.setColorAt(0, QColor(150, 175, 200));
    g.setColorAt(0.4, QColor(60, 75, 95));
    g.setColorAt(0.42, QColor(110, 130, 150));
    g.setColorAt(0.6, QColor(40, 50, 62));
    g.setColorAt(1, QColor(25, 30, 38));
    p.fillRect(r, g);
}

void drawWheels(Scene &s, const Frame &fr, const Model &m, int sideSign, bool wreck)
{
    for (const Wheel &w : m.wheels) {
        // out sits 2 cm outside the vehicle's half width and in sits 24 cm inside it. For the
        // saloon's 1.8 m width these are 0.92 and 0.66, on the side chosen by sideSign.
        const double out = sideSign * (m.width / 2 + 0.02), in = sideSign * (m.width / 2 - 0.24);
        const double r = w.r;
        // The tyre's inner face, towards the vehicle's middle: seen through the wheel arch.
        for (int pass = 0; pass < 2; ++pass) {
            // Pass 0 draws the inner disc first and pass 1 draws the outer one over it; only the
            // outer disc gets a rim and spokes.
            const double lx = pass == 0 ? in : out;
            const bool outer = pass == 1;
            Face f;
            // The outer disc faces the way sideSign points and the inner disc the opposite way.
            // Each face is 2r square, with its origin at the tyre's top and v pointing down. u
            // runs forwards or backwards so that the disc is seen from its facing side.
            const int facing = outer ? sideSign : -sideSign;
            if (facing > 0)
                f = {fr.at(lx, r * 2, w.z - r), fr.fwd, fr.up * -1.0, 2 * r, 2 * r};
            else
                f = {fr.at(lx, r * 2, w.z + r), fr.fwd * -1.0, fr.up * -1.0, 2 * r, 2 * r};
            QPainterPath disc;
            // In face coordinates the tyre is a circle of radius r centred at (r, r), filling the
            // square; the same circle is passed as the face's shape.
            disc.addEllipse(QPointF(r, r), r, r);
            s.drawFace(
                f,
                [&](QPainter &p) {
                    p.setPen(Qt::NoPen);
                    p.setBrush(QColor(26, 26, 28));
                    p.drawEllipse(QPointF(r, r), r, r);
                    if (outer) {
                        // The rim is 62% of the tyre's radius. Its gradient is centred up and to
                        // the left of the hub, giving a highlight.
                        const double rim = r * 0.62;
                        QRadialGradient g(QPointF(r - rim * 0.3, r - rim * 0.3), rim * 1.4);
                        g.setColorAt(0, wreck ? QColor(70, 60, 50) : QColor(235, 235, 240));
                        g.setColorAt(1, wreck ? QColor(40, 35, 30) : QColor(120, 125, 135));
                        p.setBrush(g);
                        p.drawEllipse(QPointF(r, r), rim, rim);
                        p.setPen(QPen(QColor(60, 60, 66), r * 0.07));
                        // Five spokes 72 degrees apart, turned 0.3 rad off the axis, each reaching
                        // 92% of the rim.
                        for (int k = 0; k < 5; ++k) {
                            const double a = k * 2 * kPi / 5 + 0.3;
                            p.drawLine(QPointF(r, r),
                                       QPointF(r + std::cos(a) * rim * 0.92, r + std::sin(a) * rim * 0.92));
                        }
                        p.setPen(Qt::NoPen);
                        p.setBrush(QColor(50, 50, 55));
                        p.drawEllipse(QPointF(r, r), rim * 0.22, rim * 0.22);
                    }
                },
                {}, Scene::Shade | Scene::Haze, disc);
        }
    }
}

// The art painters drawPrism calls for a car. Side art works in profile metres with y up, edge art
// in the strip's metres (w across, len along). It holds references only, so the style and the
// model must outlive it.
struct CarPainter {
    const CarStyle &st;
    const Model &m;
    // Above 0.5, a wreck loses its paint for a burnt brown; below that, bodySide only adds soot.
    QColor paint() const { return st.wreck > 0.5 ? QColor(52, 44, 40) : st.paint; }

    void bodySide(QPainter &p, bool) const
    {
        const QColor c = paint();
        // The bounding box of the body profile, which the side art's base fill covers.
        double ymin = 1e9, ymax = -1e9, zmin = 1e9, zmax = -1e9;
        for (const auto &v : m.body) {
            ymin = std::min(ymin, v.y);
            ymax = std::max(ymax, v.y);
            zmin = std::min(zmin, v.z);
            zmax = std::max(zmax, v.z);
        }
        // A vertical gradient from the top (ymax) down: lightened near the shoulder, plain paint
        // just below, darker towards the sill.
        QLinearGradient g(0, ymax, 0, ymin);
        g.setColorAt(0, mix(c, QColor(255, 255, 255), 0.25));
        g.setColorAt(0.18, c);
        g.setColorAt(0.55, shade(c, 0.85));
        g.setColorAt(1, shade(c, 0.55));
        p.fillRect(QRectF(zmin, ymin, zmax - zmin, ymax - ymin), g);
        // Big vehicles get no door lines here; their doors and windows are drawn per type further
        // down.
        const bool big
            = st.body == Body::Truck || st.body == Body::Bus || st.body == Body::Van || st.body == Body::Tram;
        if (st.body == Body::Police && st.paint2.alpha() > 0) {
            // Police: a second-colour panel from z -1.0 to 0.9, covering the full height of the
            // side.
            p.fillRect(QRectF(-1.0, ymin, 1.9, ymax - ymin), st.paint2);
            p.setPen(QPen(QColor(30, 60, 140), 0.08));
        }
        if (st.body == Body::Taxi) {
            // Taxi chequer: 16 squares 0.1 m wide at 0.2 m steps from z -1.6, with every other
            // square raised 8 cm, giving two staggered rows.
            for (int i = 0; i < 16; ++i)
                p.fillRect(QRectF(-1.6 + i * 0.2, 0.62 + (i % 2) * 0.08, 0.1, 0.08), QColor(20, 20, 20));
        }
        if (st.body == Body::Muscle && st.paint2.alpha() > 0)
            p.fillRect(QRectF(zmin, 0.45, zmax - zmin, 0.1), st.paint2);
        // Shoulder line and sill.
        p.fillRect(QRectF(zmin, ymax - 0.14, zmax - zmin, 0.03), QColor(255, 255, 255, 70));
        p.fillRect(QRectF(zmin, ymin, zmax - zmin, 0.1), QColor(20, 20, 20, 150));
        // Doors.
        p.setPen(QPen(QColor(0, 0, 0, 120), 0.025));
        if (!big) {
            // Door lines go just behind the cabin's rear, at its middle and just ahead of its
            // front: for the saloon, at z -1.6, -0.425 and 0.95.
            const double d0 = m.cabinZ0 + 0.15, d1 = (m.cabinZ0 + m.cabinZ1) / 2, d2 = m.cabinZ1 + 0.05;
            p.drawLine(QPointF(d0, ymin + 0.08), QPointF(d0, ymax - 0.02));
            p.drawLine(QPointF(d1, ymin + 0.08), QPointF(d1, ymax - 0.02));
            p.drawLine(QPointF(d2, ymin + 0.08), QPointF(d2, ymax - 0.05));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(200, 200, 205));
            // Door handles sit 0.32 m and 0.35 m behind the middle and front door lines, 20 cm
            // below the shoulder.
            p.drawRect(QRectF(d1 - 0.32, ymax - 0.2, 0.18, 0.04));
            p.drawRect(QRectF(d2 - 0.35, ymax - 0.2, 0.18, 0.04));
        }
        p.setPen(Qt::NoPen);
        // Bumper ends and side markers.
        p.setBrush(QColor(35, 35, 38));
        // Dark bumper corners at both ends, then an amber marker near the front (zmax) and a red
        // one near the rear (zmin). Profile z runs forwards on both sides, so these land correctly
        // on each.
        p.drawRect(QRectF(zmax - 0.3, ymin, 0.35, 0.22));
        p.drawRect(QRectF(zmin - 0.05, ymin, 0.35, 0.22));
        p.setBrush(QColor(240, 150, 40));
        p.drawRect(QRectF(zmax - 0.42, ymin + 0.3, 0.12, 0.05));
        p.setBrush(QColor(200, 30, 30));
        p.drawRect(QRectF(zmin + 0.12, ymin + 0.3, 0.12, 0.05));
        // Wheel arches.
        p.setBrush(QColor(14, 14, 16));
        // Each arch is centred on its wheel's hub at height r and is 7 cm larger than the tyre, so
        // the tyre disc drawn later sits in a dark ring.
        for (const Wheel &w : m.wheels)
            p.drawEllipse(QPointF(w.z, w.r), w.r + 0.07, w.r + 0.07);
        if (st.body == Body::Bus || st.body == Body::Tram) {
            if (st.paint2.alpha() > 0)
                p.fillRect(QRectF(zmin, 1.3, zmax - zmin, 1.55), st.paint2);
            // Side windows start 0.6 m from the rear at 1.3 m steps and stop before zmax - 1.3.
            // For the bus (zmin -5.65), the panes start at -5.05, -3.75 and so on up to 4.05:
            // eight panes. litWindows uses the same loop, so the lit panes fall on these.
            for (double z = zmin + 0.6; z < zmax - 1.3; z += 1.3)
                paintGlass(p, QRectF(z, 1.5, 1.15, 1.1), st.wreck > 0.5);
            // A dark door near the front; a tram gets a second one at the rear.
            p.fillRect(QRectF(zmax - 1.05, 0.45, 0.8, 2.2), QColor(40, 45, 50));
            if (st.body == Body::Tram)
                p.fillRect(QRectF(zmin + 0.25, 0.45, 0.8, 2.2), QColor(40, 45, 50));
            // A light line along the foot of the window band, at 1.3 m.
            p.fillRect(QRectF(zmin, 1.3, zmax - zmin, 0.06), QColor(255, 255, 255, 160));
        }
        if (st.body == Body::Van)
            paintGlass(p, QRectF(1.05, 1.2, 0.75, 0.6), st.wreck > 0.5);
        if (st.body == Body::Truck) {
            // Truck cab: a side window, two door lines, and a dark chassis strip from z -4.2 to
            // 2.3 along the deck under the cargo box.
            paintGlass(p, QRectF(2.6, 1.75, 1.0, 0.75), st.wreck > 0.5);
            p.setPen(QPen(QColor(0, 0, 0, 120), 0.03));
            p.drawLine(QPointF(2.45, 0.7), QPointF(2.45, 2.7));
            p.drawLine(QPointF(3.75, 0.7), QPointF(3.75, 2.4));
            p.setPen(Qt::NoPen);
            p.fillRect(QRectF(-4.2, 0.55, 6.5, 0.65), QColor(40, 40, 44));
        }
        // Any wreck value above 0 adds soot; the burnt colours start only above 0.5.
        if (st.wreck > 0)
            soot(p, QRectF(zmin, ymin, zmax - zmin, ymax - ymin));
    }

    void soot(QPainter &p, QRectF r) const
    {
        // The fixed seed 99 makes each call scatter the same 14 blots at the same relative places
        // inside r, so a wreck looks alike in every frame and on every panel. A coin toss makes
        // half of them dark soot and half rust.
        Rng n(99);
        for (int i = 0; i < 14; ++i) {
            QColor c = n.chance(0.5) ? QColor(20, 16, 14, 150) : QColor(120, 60, 30, 110);
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawEllipse(QPointF(n.range(r.left(), r.right()), n.range(r.top(), r.bottom())), n.range(0.1, 0.5),
                          n.range(0.08, 0.3));
        }
    }

    void cabinSide(QPainter &p, bool) const
    {
        const QColor c = paint();
        // Fills a 12 by 3 m rectangle, larger than any cabin profile, with the paint.
        p.fillRect(QRectF(-6, 0, 12, 3), c);
        // Windows inset from the cabin's outline, split by the middle pillar.
        const auto &cb = m.cabin;
        // The window band runs from 7 cm above the floor to 7 cm below the roof. This relies on
        // the cabin vertex order noted on Model, and on the roof vertices lying higher than the
        // floor ones, since xAt divides by their height difference.
        const double y0 = cb[0].y + 0.07, y1 = cb[2].y - 0.07;
        const double zr = cb[0].z, zf = cb[1].z, rf = cb[2].z, rr = cb[3].z;
        QPainterPath glass;
        // Returns the z at which the line from (za, ya) to (zb, yb) reaches height y.
        auto xAt = [](double za, double ya, double zb, double yb, double y) {
            return za + (zb - za) * (y - ya) / (yb - ya);
        };
        // The front and rear window edges follow the windscreen and rear-window slopes, pulled in
        // by 9 cm at the bottom and 6 cm at the top. For the saloon, y0 is 1.00; the front slope
        // gives 0.774 there, so fz0 = 0.684, and the rear slope gives -1.657, so bz0 = -1.567.
        const double fz0 = xAt(zf, cb[1].y, rf, cb[2].y, y0) - 0.09, fz1 = xAt(zf, cb[1].y, rf, cb[2].y, y1) - 0.06;
        const double bz0 = xAt(zr, cb[0].y, rr, cb[3].y, y0) + 0.09, bz1 = xAt(zr, cb[0].y, rr, cb[3].y, y1) + 0.06;
        glass.moveTo(bz0, y0);
        glass.lineTo(fz0, y0);
        glass.lineTo(fz1, y1);
        glass.lineTo(bz1, y1);
        glass.closeSubpath();
        p.save();
        // The glass is clipped to the slanted outline, so the rectangular gradient takes the
        // trapezoid's shape. restore drops the clip before the pillar is drawn.
        p.setClipPath(glass, Qt::IntersectClip);
        paintGlass(p, QRectF(bz0, y1, fz0 - bz0, y0 - y1), st.wreck > 0.5);
        p.restore();
        // The middle pillar sits halfway along the window's foot: (0.684 - 1.567)/2 ≈ -0.44 for
        // the saloon. It is 12 cm wide, in darkened paint.
        const double pillar = (fz0 + bz0) / 2;
        p.fillRect(QRectF(pillar - 0.06, y0, 0.12, y1 - y0), shade(c, 0.6));
        // Police: the second colour from the floor up to just under the windows.
        if (st.body == Body::Police && st.paint2.alpha() > 0)
            p.fillRect(QRectF(-6, 0, 12, y0 - 0.02), st.paint2);
    }

    void boxSide(QPainter &p, bool rightSide) const
    {
        // The box takes the second paint colour when that has any alpha, and an off-white
        // otherwise. The cargoBox edge art uses the same rule, so the sides and ends match.
        const QColor c = st.paint2.alpha() > 0 ? st.paint2 : QColor(235, 235, 230);
        const auto &b = m.box;
        // A rectangle from the box's floor-rear corner forwards to its front and up to its roof,
        // read from b[0], b[1] and b[2]. For the truck this is z -4.25 to 2.1 and y 1.25 to 3.6.
        const QRectF r(b[0].z, b[0].y, b[1].z - b[0].z, b[2].y - b[0].y);
        QLinearGradient g(0, r.bottom(), 0, r.top());
        g.setColorAt(0, mix(c, QColor(255, 255, 255), 0.2));
        g.setColorAt(1, shade(c, 0.85));
        p.fillRect(r, g);
        p.setPen(QPen(shade(c, 0.75), 0.05));
        // Vertical ribs every 0.6 m.
        for (double z = r.left() + 0.6; z < r.right(); z += 0.6)
            p.drawLine(QPointF(z, r.top()), QPointF(z, r.bottom()));
        p.setPen(Qt::NoPen);
        if (!st.boxText.isEmpty()) {
            // Lettering reads forwards on both sides: undo the profile's mirror on the left.
            p.save();
            p.translate(r.center());
            // x is flipped only on the left side, which prof mirrors. y is flipped on both sides
            // to turn profile y-up into text y-down.
            p.scale(rightSide ? 1 : -1, -1);
            QFont f = sansFont(10, true, true);
            QFontMetricsF fm(f);
            // The text is scaled to fill 85% of the box's width or 45% of its height, whichever is
            // smaller, so long words are bound by the width and short ones by the height.
            const double sc
                = std::min((r.width() * 0.85) / fm.horizontalAdvance(st.boxText), (r.height() * 0.45) / fm.height());
            p.scale(sc, sc);
            p.setFont(f);
            p.setPen(st.paint);
            // An 800-unit-wide rectangle centred on the origin, wider than any scaled text, so
            // AlignCenter centres the words on the box.
            p.drawText(QRectF(-400, -fm.height() / 2, 800, fm.height()), Qt::AlignCenter, st.boxText);
            p.restore();
        }
    }

    // The strip of panel from one profile vertex to the next, w across the vehicle and len long.
    void edge(QPainter &p, Tag tag, double w, double len) const
    {
        // c is the burnt brown on a wreck past 0.5, so every panel of a wreck darkens together.
        const QColor c = paint();
        const bool wreck = st.wreck > 0.5;
        const QRectF all(0, 0, w, len);
        // Every Tag is handled. The tag is the one on the vertex that starts the edge, whether or
        // not drawPrism reversed the strip.
        switch (tag) {
        case Tag::Glass:
            windscreen(p, all, c, wreck);
            break;
        case Tag::Front:
            grille(p, all, c, wreck);
            break;
        case Tag::FrontLow:
        case Tag::RearLow:
            bumper(p, tag, w, len);
            break;
        case Tag::Rear:
            tail(p, all, c, wreck);
            break;
        case Tag::Hood:
        case Tag::Deck:
        case Tag::Trunk:
        case Tag::Roof:
        case Tag::Plain:
            panel(p, tag, all, c, wreck);
            break;
        case Tag::Bottom:
            p.fillRect(all, QColor(32, 32, 34));
            break;
        }
    }

    void windscreen(QPainter &p, const QRectF &all, const QColor &c, bool wreck) const
    {
        const double w = all.width(), len = all.height();
        // A frame of darkened paint, glass inset 7 cm at the sides and 5 cm at the ends, then a
        // faint diagonal glare band unless wrecked.
        p.fillRect(all, shade(c, 0.7));
        paintGlass(p, all.adjusted(0.07, 0.05, -0.07, -0.05), wreck);
        if (!wreck) {
            QLinearGradient g(0, 0, w, len);
            g.setColorAt(0.3, QColor(255, 255, 255, 0));
            g.setColorAt(0.45, QColor(255, 255, 255, 70));
            g.setColorAt(0.6, QColor(255, 255, 255, 0));
            p.fillRect(all, g);
        }
    }

    // The grille between the headlamps.
    void grille(QPainter &p, const QRectF &all, const QColor &c, bool wreck) const
    {
        const double w = all.width(), len = all.height();
        // The middle 40% is a dark grille with slats every 6 cm. It sits between two lamps, each a
        // fifth of the width, which are warm white when lit and dark on a wreck.
        p.fillRect(all, shade(c, 0.9));
        p.fillRect(QRectF(w * 0.3, len * 0.2, w * 0.4, len * 0.6), QColor(30, 30, 32));
        p.setPen(QPen(QColor(90, 90, 95), 0.03));
        for (double y = len * 0.3; y < len * 0.8; y += 0.06)
            p.drawLine(QPointF(w * 0.3, y), QPointF(w * 0.7, y));
        p.setPen(Qt::NoPen);
        const QColor lamp = st.lightsOn ? QColor(255, 255, 235) : QColor(215, 220, 225);
        // The two lamp positions: 6 cm from the left edge, and 6 cm plus the lamp's width from the
        // right edge.
        for (double x : {0.06, w - 0.06 - w * 0.2}) {
            p.fillRect(QRectF(x, len * 0.2, w * 0.2, len * 0.55), wreck ? QColor(25, 25, 25) : lamp);
            // A small white glint near the top-left of each lamp.
            p.fillRect(QRectF(x + w * 0.02, len * 0.25, w * 0.06, len * 0.2), QColor(255, 255, 255));
        }
        // Big vehicles cover the middle half of the strip with a dark panel over the slats.
        if (st.body == Body::Truck || st.body == Body::Bus || st.body == Body::Tram)
            p.fillRect(QRectF(w * 0.25, len * 0.05, w * 0.5, len * 0.9), QColor(40, 40, 44));
    }

    // A bumper with its number plate, and the tail lights of the big vehicles.
    void bumper(QPainter &p, Tag tag, double w, double len) const
    {
        const QRectF all(0, 0, w, len);
        p.fillRect(all, QColor(40, 40, 44));
        // A light strip along the edge where the bumper starts.
        p.fillRect(QRectF(0, 0, w, 0.04), QColor(120, 120, 125));
        // A truck's front bumper gets no plate. The plate is 0.52 m wide and at most 13 cm tall,
        // or 60% of a short bumper. The saloon's front bumper, about 0.26 m long, gets the full
        // 0.13 m.
        if (tag == Tag::RearLow || st.body != Body::Truck) {
            p.fillRect(QRectF(w / 2 - 0.26, len * 0.15, 0.52, std::min(0.13, len * 0.6)), QColor(230, 230, 220));
            // The rear bumpers of the van, truck and bus also carry the tail lights, 0.3 m wide at
            // each end and brighter when braking.
            if (tag == Tag::RearLow && (st.body == Body::Van || st.body == Body::Truck || st.body == Body::Bus)) {
                const QColor tl = st.brakeLights ? QColor(255, 40, 30) : QColor(170, 20, 20);
                p.fillRect(QRectF(0.05, 0, 0.3, len * 0.5), tl);
                p.fillRect(QRectF(w - 0.35, 0, 0.3, len * 0.5), tl);
            }
        }
    }

    // The back: a rear window and doors on the big vehicles, tail lights on the cars.
    void tail(QPainter &p, const QRectF &all, const QColor &c, bool wreck) const
    {
        const double w = all.width(), len = all.height();
        p.fillRect(all, shade(c, 0.92));
        // Van, bus and tram: a rear window over the upper 35% and a dark central split between two
        // doors, with no lamps.
        if (st.body == Body::Van || st.body == Body::Bus || st.body == Body::Tram) {
            paintGlass(p, QRectF(0.15, 0.15, w - 0.3, len * 0.35), wreck);
            p.fillRect(QRectF(w / 2 - 0.02, 0.1, 0.04, len - 0.1), QColor(0, 0, 0, 120));
            return;
        }
        // The truck's short rear edge under the box is a flat dark panel.
        if (st.body == Body::Truck) {
            p.fillRect(all, QColor(50, 50, 55));
            return;
        }
        // Cars get lamp clusters 24% of the width at each end: dark on a wreck, brighter with the
        // brake lights on. Amber indicators sit on their lower part, and a thin dark line runs
        // across the middle 40% near the top.
        const QColor tl = wreck ? QColor(30, 25, 25) : st.brakeLights ? QColor(255, 45, 35) : QColor(185, 25, 25);
        p.fillRect(QRectF(0.05, len * 0.15, w * 0.24, len * 0.6), tl);
        p.fillRect(QRectF(w - 0.05 - w * 0.24, len * 0.15, w * 0.24, len * 0.6), tl);
        p.fillRect(QRectF(0.05, len * 0.55, w * 0.24, len * 0.12), QColor(255, 160, 60));
        p.fillRect(QRectF(w - 0.05 - w * 0.24, len * 0.55, w * 0.24, len * 0.12), QColor(255, 160, 60));
        p.fillRect(QRectF(w * 0.3, len * 0.1, w * 0.4, 0.02), QColor(0, 0, 0, 120));
    }

    // Bonnet, deck, boot and roof: paint with a sheen, a pickup's load bed, stripes.
    void panel(QPainter &p, Tag tag, const QRectF &all, const QColor &c, bool wreck) const
    {
        const double w = all.width(), len = all.height();
        // A diagonal sheen: lighter at the strip's start corner, plain paint in the middle,
        // slightly darker at the far corner.
        QLinearGradient g(0, 0, w, len);
        g.setColorAt(0, mix(c, QColor(255, 255, 255), 0.18));
        g.setColorAt(0.5, c);
        g.setColorAt(1, shade(c, 0.9));
        p.fillRect(all, g);
        // Only the pickup's long Deck strip (over 2 m) is its load bed: a dark floor with
        // lengthwise slats every 25 cm.
        if (st.body == Body::Pickup && tag == Tag::Deck && len > 2) {
            p.fillRect(QRectF(0.12, len * 0.02, w - 0.24, len * 0.96), QColor(45, 42, 40));
            p.setPen(QPen(QColor(70, 66, 62), 0.04));
            for (double x = 0.3; x < w - 0.2; x += 0.25)
                p.drawLine(QPointF(x, len * 0.05), QPointF(x, len * 0.95));
            p.setPen(Qt::NoPen);
        }
        // Muscle: two stripes 18 cm wide, 10 cm either side of the centre line, along every panel
        // strip.
        if (st.body == Body::Muscle && st.paint2.alpha() > 0) {
            p.fillRect(QRectF(w / 2 - 0.28, 0, 0.18, len), st.paint2);
            p.fillRect(QRectF(w / 2 + 0.1, 0, 0.18, len), st.paint2);
        }
        // Police: the whole roof strip in the second colour.
        if (st.body == Body::Police && st.paint2.alpha() > 0 && tag == Tag::Roof)
            p.fillRect(all, st.paint2);
        // A soft highlight band across the width, or soot on a wreck.
        if (!wreck) {
            QLinearGradient hl(0, 0, w, 0);
            hl.setColorAt(0.25, QColor(255, 255, 255, 0));
            hl.setColorAt(0.4, QColor(255, 255, 255, 45));
            hl.setColorAt(0.55, QColor(255, 255, 255, 0));
            p.fillRect(all, hl);
        } else {
            soot(p, all);
        }
    }
};

} // namespace

void drawExtrusion(Scene &s, double x, double z, double heading, double lift, const Extrusion &e)
{
    // The frame is moved sideways by offsetX, and every edge is tagged Plain. Without sideArt or
    // edgeArt, a face is filled with e.colour; the side fill is 200 m square, larger than any
    // profile.
    Frame fr = frameFor(x, z, heading, lift);
    fr.pos = fr.pos + fr.right * e.offsetX;
    std::vector<PV> poly;
    for (const QPointF &q : e.profile)
        poly.push_back({q.x(), q.y(), Tag::Plain});
    drawPrism(
        s, fr, poly, e.halfWidth,
        [&](QPainter &p, bool right) {
            if (e.sideArt)
                e.sideArt(p, right);
            else
                p.fillRect(QRectF(-100, -100, 200, 200), e.colour);
        },
        [&](QPainter &p, Tag, int index, double w, double l) {
            if (e.edgeArt)
                e.edgeArt(p, index, w, l);
            else
                p.fillRect(QRectF(0, 0, w, l), e.colour);
        });
}

double carLength(Body b)
{
    // Each call builds a full Model just to read one dimension.
    return modelFor(b).length;
}
double carWidth(Body b)
{
    return modelFor(b).width;
}

namespace {

// One vehicle drawn at once, part by part in the order the camera needs: the far wheels, body,
// cabin or cargo box, roof fittings, the near wheels and the headlamps' glow.
class CarDrawing final
{
public:
    // m_ is declared before cp_, so it is built first, and cp_ refers to it. cp_ also refers to
    // the caller's style through st_. A CarDrawing must therefore not outlive st, and must not be
    // copied, since a copy's cp_ would still point at the original's m_. eye_ is read once, here.
    CarDrawing(Scene &s, const CarStyle &st, double x, double z, double heading, double lift)
        : s_(s)
        , st_(st)
        , m_(modelFor(st.body))
        , fr_(frameFor(x, z, heading, lift))
        , cp_{st, m_}
        , lift_(lift)
        , eye_(s.cam().eye())
    {
    }

    void draw() const
    {
        // Only a vehicle standing on the ground gets a ground shade; one lifted 0.2 m or more gets
        // none.
        if (lift_ < 0.2)
            groundShade();
        // nearSide is the side of the vehicle's right axis that the eye is on. The painter's order
        // is: far wheels, shell, roof sign, near wheels over it, then the glow on top of
        // everything.
        const int nearSide = dot(eye_ - fr_.pos, fr_.right) > 0 ? 1 : -1;
        drawWheels(s_, fr_, m_, -nearSide, st_.wreck > 0.5);
        shellInOrder();
        // The cabin check is needed because roofSign reads the cabin's roof vertices.
        if ((st_.body == Body::Police || st_.body == Body::Taxi) && !m_.cabin.empty())
            roofSign();
        drawWheels(s_, fr_, m_, nearSide, st_.wreck > 0.5);
        if (st_.lightsOn && !m_.body.empty())
            headlampGlow();
    }

private:
    // Dark ground under the car.
    void groundShade() const
    {
        // The footprint is 10 cm larger than the model on every side, 3 cm above the ground.
        const double hl = m_.length / 2 + 0.1, hw = m_.width / 2 + 0.1;
        s_.fillPolygon({fr_.at(-hw, 0.03, -hl), fr_.at(hw, 0.03, -hl), fr_.at(hw, 0.03, hl), fr_.at(-hw, 0.03, hl)},
                       QColor(10, 10, 12, 150), false);
    }

    // Body, cabin and cargo box: whatever sits on top is drawn after the body when seen from
    // above; a truck's box is drawn first when seen from the front, where it is behind the cab.
    void shellInOrder() const
    {
        // The body's top, starting from 0; it is only used when there is no cabin.
        double topY = 0;
        for (const auto &v : m_.body)
            topY = std::max(topY, v.y);
        // "From above" means the eye is higher than the cabin's floor, or than the body's top when
        // there is no cabin, both raised by lift_. For a saloon on the ground, that is an eye
        // above 0.93 m.
        const bool fromAbove = eye_.y > lift_ + (m_.cabin.empty() ? topY : m_.cabin[0].y);
        if (!m_.box.empty()) {
            // Seen from behind, the box is drawn after the body and covers the cab.
            const bool boxFirst = dot(eye_ - fr_.pos, fr_.fwd) > 0;
            if (boxFirst) {
                cargoBox();
                body();
            } else {
                body();
                cargoBox();
            }
        } else if (fromAbove) {
            body();
            cabin();
        } else {
            cabin();
            body();
        }
    }

    void body() const
    {
        SideArt glow;
        // Windows are lit only on buses and trams with their lights on. Otherwise glow stays empty
        // and drawPrism's glow pass draws nothing.
        if (st_.lightsOn && (st_.body == Body::Bus || st_.body == Body::Tram))
            glow = litWindows();
        drawPrism(
            s_, fr_, m_.body, m_.bodyHalf, [&](QPainter &p, bool r) { cp_.bodySide(p, r); },
            [&](QPainter &p, Tag t, int, double w, double l) { cp_.edge(p, t, w, l); }, glow);
    }

    // A bus's or tram's side windows, lit from inside.
    SideArt litWindows() const
    {
        // Uses the same extent and pane loop as bodySide, so each lit pane lands on a painted one.
        // The dark bar 0.3 m into each pane is drawn over the light.
        double zmin = 1e9, zmax = -1e9;
        for (const auto &v : m_.body) {
            zmin = std::min(zmin, v.z);
            zmax = std::max(zmax, v.z);
        }
        return [zmin, zmax](QPainter &p, bool) {
            for (double z = zmin + 0.6; z < zmax - 1.3; z += 1.3) {
                QLinearGradient g(0, 2.6, 0, 1.5);
                g.setColorAt(0, QColor(255, 236, 180, 230));
                g.setColorAt(1, QColor(240, 200, 130, 230));
                p.fillRect(QRectF(z, 1.5, 1.15, 1.1), g);
                p.fillRect(QRectF(z + 0.3, 1.5, 0.12, 0.7), QColor(60, 50, 40, 200));
            }
        };
    }

    void cabin() const
    {
        if (m_.cabin.empty())
            return;
        drawPrism(
            s_, fr_, m_.cabin, m_.cabinHalf, [&](QPainter &p, bool r) { cp_.cabinSide(p, r); },
            [&](QPainter &p, Tag t, int, double w, double l) { cp_.edge(p, t, w, l); });
    }

    void cargoBox() const
    {
        if (m_.box.empty())
            return;
        drawPrism(
            s_, fr_, m_.box, m_.boxHalf, [&](QPainter &p, bool r) { cp_.boxSide(p, r); },
            [&](QPainter &p, Tag t, int, double w, double l) {
                // The box's end and top strips are in its colour. The rear end is slightly darker,
                // with a centre seam and a door outline 10 cm in.
                const QColor c = st_.paint2.alpha() > 0 ? st_.paint2 : QColor(235, 235, 230);
                p.fillRect(QRectF(0, 0, w, l), t == Tag::Rear ? shade(c, 0.9) : c);
                if (t == Tag::Rear) {
                    p.setPen(QPen(QColor(0, 0, 0, 110), 0.05));
                    p.drawLine(QPointF(w / 2, 0), QPointF(w / 2, l));
                    p.drawRect(QRectF(0.1, 0.1, w - 0.2, l - 0.2));
                }
            });
    }

    // The police car's light bar or the taxi's sign.
    void roofSign() const
    {
        const bool police = st_.body == Body::Police;
        // The sign sits on the roof, centred midway between the roof's front and rear vertices: y
        // 1.42 and z -0.54 on the saloon. It is 0.32 m long and 14 cm tall, and 1.2 m wide for
        // police or 0.7 m for a taxi.
        const double ry = m_.cabin[2].y, rz = (m_.cabin[2].z + m_.cabin[3].z) / 2;
        const double hw = police ? 0.6 : 0.35, hh = 0.14, hd = 0.16;
        const std::vector<PV> bar = {{rz - hd, ry, Tag::Bottom},
                                     {rz + hd, ry, Tag::Plain},
                                     {rz + hd, ry + hh, Tag::Roof},
                                     {rz - hd, ry + hh, Tag::Plain}};
        drawPrism(
            s_, fr_, bar, hw,
            [&](QPainter &p, bool) {
                p.fillRect(QRectF(-10, 0, 20, 10), police ? QColor(40, 40, 45) : QColor(250, 230, 120));
            },
            [&](QPainter &p, Tag, int, double w, double l) {
                if (police) {
                    // Police strips are half red and half blue across the width; the taxi's are
                    // yellow with a dark band through the middle.
                    p.fillRect(QRectF(0, 0, w / 2, l), QColor(230, 40, 40));
                    p.fillRect(QRectF(w / 2, 0, w / 2, l), QColor(40, 90, 240));
                } else {
                    p.fillRect(QRectF(0, 0, w, l), QColor(250, 235, 140));
                    p.fillRect(QRectF(0, l * 0.35, w, l * 0.3), QColor(30, 30, 30));
                }
            });
    }

    // The glow of the headlamps that face the camera.
    void headlampGlow() const
    {
        QPainter &p = s_.p();
        // The glow is painted on the canvas with its transform reset, in the pixel coordinates
        // that cam().project returns.
        s_.canvas().resetTransform();
        // The lamps sit at the body's most forward z, a fixed 0.6 m up (plus lift), 0.3 m in from
        // each side.
        double frontZ = -1e9, lampY = 0.6;
        for (const auto &v : m_.body)
            if (v.z > frontZ) {
                frontZ = v.z;
            }
        for (int sgn : {-1, 1}) {
            const V3 lamp = fr_.at(sgn * (m_.width / 2 - 0.3), lampY + lift_, frontZ + 0.05);
            // A lamp glows only when the eye is in front of it along fwd.
            if (dot(eye_ - lamp, fr_.fwd) <= 0)
                continue;
            const QPointF c = s_.cam().project(lamp);
            // The glow's radius is 1.2 m in pixels at the lamp's depth. The depth is clamped to at
            // least 1, so a lamp right at the camera cannot blow up.
            const double px = s_.cam().pixelsPerMetre(std::max(1.0, s_.cam().depth(lamp)));
            QRadialGradient g(c, 1.2 * px);
            g.setColorAt(0, QColor(255, 255, 240, 230));
            g.setColorAt(0.25, QColor(255, 250, 210, 110));
            g.setColorAt(1, QColor(255, 240, 200, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(c, 1.2 * px, 1.2 * px);
        }
    }

    Scene &s_;
    const CarStyle &st_;
    const Model m_;
    const Frame fr_;
    const CarPainter cp_;
    const double lift_;
    const V3 eye_;
};

} // namespace

void drawCar(Scene &s, double x, double z, double heading, const CarStyle &st, double lift)
{
    // A temporary CarDrawing does the whole draw within this call, so st only needs to live until
    // the call returns.
    CarDrawing(s, st, x, z, heading, lift).draw();
}

void addCar(Scene &s, double x, double z, double heading, const CarStyle &style)
{
    const Model m = modelFor(style.body);
    const Frame fr = frameFor(x, z, heading, 0);
    // The shadow solid is made of the model's four ground corners plus one upper point for each.
    // The upper point sits at 90% of the height, pulled in to 85% of the half width and 60% of the
    // half length, giving a tapered block for the cabin. The same ground corners give the
    // footprint box x0 to z1.
    const double hl = m.length / 2, hw = m.width / 2;
    std::vector<V3> corners;
    double x0 = 1e9, x1 = -1e9, z0 = 1e9, z1 = -1e9;
    for (double a : {-hw, hw})
        for (double b : {-hl, hl}) {
            const V3 g = fr.at(a, 0, b);
            x0 = std::min(x0, g.x);
            x1 = std::max(x1, g.x);
            z0 = std::min(z0, g.z);
            z1 = std::max(z1, g.z);
            corners.push_back(g);
            corners.push_back(fr.at(a * 0.85, m.height * 0.9, b * 0.6));
        }
    s.shadowOfSolid(corners);
    // The callback copies x, z, heading and style, so the caller's CarStyle need not outlive this
    // call. s is captured by reference, so it must.
    s.add({x0, z0, x1, z1}, [&s, x, z, heading, style] { drawCar(s, x, z, heading, style); });
}

// ---------------------------------------------------------------- figures

namespace {

// A figure is drawn in a frame 100 units tall: feet at the origin, y growing downwards, so the
// head's top is near -100.
constexpr QColor kFigureOutline(18, 16, 16, 210);
// drawFigure scales by h / kFigureHeight, so a figure h pixels tall fills this frame.
constexpr double kFigureHeight = 100.0;
// Hips and shoulders shift down by crouchFor for the low poses.
constexpr double kHipY = -50;          // hips of a standing figure
constexpr double kShoulderY = -81;     // shoulders of a standing figure
constexpr double kFaceDetailFrom = 38; // figures at least this many pixels tall get eyes and mouth
constexpr double kHighlightFrom = 14;  // ... and limbs with highlights

// One shape to paint: either a stroked open path of the given width (a limb) or a filled closed
// path. With highlight false, it is painted flat with no shading.
struct Piece {
    QPainterPath path;
    bool stroke = false;
    double width = 0;
    QColor colour;
    bool highlight = true;
};

QPainterPath polyline(std::initializer_list<QPointF> pts)
{
    // An open path through the points in order, for stroking. It is never closed, and empty input
    // gives an empty path.
    QPainterPath path;
    bool first = true;
    for (const auto &q : pts) {
        if (first)
            path.moveTo(q);
        else
            path.lineTo(q);
        first = false;
    }
    return path;
}

QPointF polar(QPointF from, double len, double angleDeg, double dir)
{
    // The angle is in degrees from straight down in the figure's y-down frame, and dir mirrors it
    // to face left or right. An angle of 0 gives (0, len); 90 with dir 1 gives (len, 0), level and
    // forwards.
    const double a = angleDeg * kPi / 180;
    return from + QPointF(dir * std::sin(a) * len, std::cos(a) * len);
}

// Joint angles of a figure seen side-on, in degrees from hanging straight down: the near and the
// far leg at hip and knee, the near and the far arm at shoulder and elbow, and the lean forwards.
struct SideStride {
    // The defaults are a relaxed stance: each leg 3 degrees off vertical, with knees and elbows
    // slightly bent.
    double nearHip = 3, farHip = -3;
    double nearKnee = 4, farKnee = 4;
    double nearShoulder = 6, farShoulder = -6;
    double nearElbow = 12, farElbow = 12;
    double lean = 0;
};

SideStride walkStride(double sn)
{
    SideStride st;
    // sn = sin(phase) swings the legs opposite each other, and the knee of the leg swinging back
    // bends more. At sn = 1: hips 24 and -24, knees 6 (near) and 28 (far), shoulders -22 and 22,
    // elbows 18.
    st.nearHip = 24 * sn;
    st.farHip = -st.nearHip;
    st.nearKnee = 6 + 22 * std::max(0.0, -sn);
    st.farKnee = 6 + 22 * std::max(0.0, sn);
    st.nearShoulder = -22 * sn;
    st.farShoulder = -st.nearShoulder;
    st.nearElbow = st.farElbow = 18;
    return st;
}

SideStride runStride(double sn)
{
    SideStride st;
    // The same shape as the walk, with wider swings, knees bending up to 85 degrees, elbows held
    // at 85 and a 6 degree lean.
    st.nearHip = 42 * sn;
    st.farHip = -st.nearHip;
    st.nearKnee = 15 + 70 * std::max(0.0, -sn);
    st.farKnee = 15 + 70 * std::max(0.0, sn);
    st.nearShoulder = -45 * sn;
    st.farShoulder = -st.nearShoulder;
    st.nearElbow = st.farElbow = 85;
    st.lean = 6;
    return st;
}

SideStride strideFor(Pose pose, double phase)
{
    // Walk and Run use the phase; the other poses are fixed. Their values are in field order: near
    // and far hip, near and far knee, near and far shoulder, near and far elbow, lean.
    const double sn = std::sin(phase);
    switch (pose) {
    case Pose::Walk:
        return walkStride(sn);
    case Pose::Run:
        return runStride(sn);
    case Pose::Aim:
        return {16, -14, 4, 8, 90, 80, 0, 10, 0};
    case Pose::Punch:
        return {18, -16, 4, 4, 88, 45, 0, 100, 3};
    case Pose::Wave:
        // Wave raises the near arm to 155 degrees, above the head, with its elbow bent back 25.
        return {3, -3, 4, 4, 155, -6, -25, 12, 0};
    case Pose::Crouch:
        return {70, -10, 110, 120, 60, 30, 30, 40, 0};
    case Pose::Sit:
        return {85, 80, 85, 85, 25, 15, 40, 40, 0};
    case Pose::Ride:
        return {62, 58, 105, 100, 62, 58, 5, 8, 9};
    case Pose::Lean:
        return {-8, 12, 4, 10, -18, -25, 60, 20, -3};
    // Every other pose, Stand included, gets the defaults.
    default:
        return {};
    }
}

// Collects a figure's pieces back to front, then paints them outlined and shaded.
class FigureSketch final
{
public:
    FigureSketch(const Outfit &o, Pose pose, double phase);

    // sideOn or squareOn must run once before paint, drawFace and drawWeapon. It fills the pieces,
    // places the head and records the hand that holds a weapon.
    void sideOn(double dir);
    void squareOn(bool front, bool detail);
    void paint(QPainter &p, double outlineW, double h, bool lightFromLeft) const;
    void drawFace(QPainter &p) const;
    void drawWeapon(QPainter &p, Facing facing) const;

private:
    // limb strokes the path at width w; fill fills it. Pieces are painted in the order they were
    // added, so later ones cover earlier ones.
    void limb(QPainterPath path, double w, QColor c, bool hl = true)
    {
        pieces_.push_back({std::move(path), true, w, c, hl});
    }
    void fill(QPainterPath path, QColor c, bool hl = true) { pieces_.push_back({std::move(path), false, 0, c, hl}); }
    // gunHand_ stays (0, 0) until an arm calls this, and drawWeapon skips its square-on weapons
    // while it is still (0, 0).
    void holdsWeapon(QPointF hand, double dir)
    {
        gunHand_ = hand;
        gunDir_ = dir;
    }

    void sideLeg(QPointF hip, double dir, double a, double k, double shadeF);
    void sideArm(QPointF sh, double dir, double b, double e, double shadeF, bool gunArm);
    void sideTorso(QPointF sh, double dir, double lean);
    void sideHead(double dir);
    void sideHeadwear(double dir);
    void squareLegs(double hx);
    void squareTorso(bool front, double hx);
    void squareArms();
    void squareHead(bool front);
    void squareHair(bool front);
    void squareExtras(bool front, bool detail);

    const Outfit &o_;
    const Pose pose_;
    const double phase_;
    const double g_; // girth: 1 fit, 1.8 fat
    const QColor upper_;
    // The limb widths and the shoulder half width grow with girth: at g = 1.8 the legs are 8 ×
    // 1.36 = 10.88 units wide.
    const double legW_, armW_;
    const double sw_; // shoulder half width
    const double hipY_, shY_;
    const double headR_;
    QPointF headC_;
    QPointF gunHand_{0, 0};
    bool gunSide_ = false;
    double gunDir_ = 1;
    std::vector<Piece> pieces_;
};

double crouchFor(Pose pose)
{
    // How far the hips and shoulders drop for the low poses, in frame units with y growing down;
    // the feet stay at 0.
    return pose == Pose::Crouch ? 13 : pose == Pose::Sit ? 20 : pose == Pose::Ride ? 16 : 0;
}

// upper_ is the jacket when it is visible and the top otherwise; it colours the torso and the
// sleeves.
FigureSketch::FigureSketch(const Outfit &o, Pose pose, double phase)
    : o_(o)
    , pose_(pose)
    , phase_(phase)
    , g_(o.girth)
    , upper_(o.jacket.alpha() > 0 ? o.jacket : o.top)
    , legW_(8.0 * (1 + (g_ - 1) * 0.45))
    , armW_(5.8 * (1 + (g_ - 1) * 0.4))
    , sw_(10.5 * (1 + (g_ - 1) * 0.25))
    , hipY_(kHipY + crouchFor(pose))
    , shY_(kShoulderY + crouchFor(pose))
    , headR_(6.4 * (1 + (g_ - 1) * 0.15))
{
}

// ---- seen side-on

void FigureSketch::sideOn(double dir)
{
    const SideStride st = strideFor(pose_, phase_);
    // The hip stays at x 0, while the shoulders and head move forward with the lean. Facing right
    // with lean 6, the shoulder is at x 6 and the head at x 8.2, 12 units above the shoulders.
    const QPointF hip(0, hipY_), sh(dir * st.lean, shY_);
    headC_ = QPointF(dir * (st.lean * 1.2 + 1), shY_ - 12);
    const bool armed = o_.gun || o_.bat;
    // Drawn back to front: far arm, far leg, torso, near leg, neck, near arm, head. The far limbs
    // are darker (0.72 and 0.75).
    sideArm(sh, dir, st.farShoulder, st.farElbow, 0.72, false);
    sideLeg(hip, dir, st.farHip, st.farKnee, 0.75);
    sideTorso(sh, dir, st.lean);
    sideLeg(hip, dir, st.nearHip, st.nearKnee, 1.0);
    limb(polyline({sh + QPointF(0, -2), headC_ + QPointF(0, 4)}), 4.5, o_.skin, false); // neck
    // Only the near arm may hold the weapon, and only in Aim, Stand or Walk. In other side-on
    // poses, no hand is recorded.
    sideArm(sh, dir, st.nearShoulder, st.nearElbow, 1.0,
            armed && (pose_ == Pose::Aim || pose_ == Pose::Stand || pose_ == Pose::Walk));
    sideHead(dir);
}

void FigureSketch::sideLeg(QPointF hip, double dir, double a, double k, double shadeF)
{
    // The thigh is 23 units and the shin 24. The knee angle is subtracted, so the shin bends back.
    // With hip (0, -50), a = 24, k = 6 and dir 1: knee ≈ (9.4, -29.0), ankle ≈ (16.8, -6.2). The
    // foot runs from 1.5 behind to 6 in front of the ankle.
    const QPointF knee = polar(hip, 23, a, dir), ankle = polar(knee, 24, a - k, dir);
    limb(polyline({hip, knee, ankle}), legW_, shade(o_.legs, shadeF));
    limb(polyline({ankle + QPointF(-dir * 1.5, 0), ankle + QPointF(dir * 6, 1)}), 4.6, shade(o_.shoes, shadeF), false);
}

void FigureSketch::sideArm(QPointF sh, double dir, double b, double e, double shadeF, bool gunArm)
{
    // The upper arm is 16 units and the forearm 15, starting 3 below the shoulder point, with the
    // elbow angle added to the shoulder's. The hand is a short skin stroke beyond the wrist, 12%
    // of the forearm's length.
    const QPointF elbow = polar(sh + QPointF(0, 3), 16, b, dir), hand = polar(elbow, 15, b + e, dir);
    QColor sleeve = shade(upper_, shadeF);
    limb(polyline({sh + QPointF(0, 3), elbow, hand}), armW_, sleeve);
    limb(polyline({hand, hand + (hand - elbow) * 0.12}), armW_ * 0.85, shade(o_.skin, shadeF), false);
    if (gunArm) {
        holdsWeapon(hand, dir);
        gunSide_ = true;
    }
}

// The torso in profile, with the belly in front.
void FigureSketch::sideTorso(QPointF sh, double dir, double lean)
{
    // The belly grows 16 units per step of girth and the back 4. At g = 1.8 that gives a belly
    // reaching 19.3 in front and a back reaching 8.7 behind.
    const double belly = 6.5 + (g_ - 1) * 16, back = 5.5 + (g_ - 1) * 4;
    QPainterPath torso;
    torso.moveTo(sh + QPointF(-dir * 5, -2));
    torso.quadTo(sh + QPointF(dir * 7, -3), sh + QPointF(dir * 6.5, 6));
    torso.quadTo(QPointF(dir * (belly + lean * 0.5), (shY_ + hipY_) / 2 + 6), QPointF(dir * 5.5, hipY_ + 2));
    torso.lineTo(QPointF(-dir * back, hipY_ + 2));
    torso.quadTo(QPointF(-dir * (back + 1), (shY_ + hipY_) / 2), sh + QPointF(-dir * 5, -2));
    torso.closeSubpath();
    fill(torso, upper_);
}

// The head in profile: skull, nose and hair.
void FigureSketch::sideHead(double dir)
{
    const QPointF headC = headC_;
    const double headR = headR_;
    QPainterPath head;
    // The head is slightly narrower than it is tall, and the nose sits on its front edge. Hair
    // shows only when the figure is neither bald nor wearing a hat.
    head.addEllipse(headC, headR * 0.92, headR);
    fill(head, o_.skin);
    QPainterPath nose;
    nose.addEllipse(headC + QPointF(dir * headR * 0.95, headR * 0.05), 1.4, 1.6);
    fill(nose, o_.skin, false);
    if (!o_.bald && o_.hat.alpha() == 0) {
        QPainterPath hair;
        hair.moveTo(headC + QPointF(dir * headR * 0.8, -headR * 0.45));
        // The hair runs from the forehead over the crown to the nape and back, a closed curve over
        // the back of the skull.
        hair.quadTo(headC + QPointF(0, -headR * 1.45), headC + QPointF(-dir * headR * 1.05, -headR * 0.1));
        hair.quadTo(headC + QPointF(-dir * headR * 0.9, headR * 0.6), headC + QPointF(-dir * headR * 0.3, headR * 0.4));
        hair.quadTo(headC + QPointF(0, -headR * 0.5), headC + QPointF(dir * headR * 0.8, -headR * 0.45));
        fill(hair, o_.hair, false);
    }
    sideHeadwear(dir);
}

// A cap, bandana, shades and beard, in profile.
void FigureSketch::sideHeadwear(double dir)
{
    const QPointF headC = headC_;
    const double headR = headR_;
    // A cap over the crown, with a peak reaching 1.7 radii forward.
    if (o_.hat.alpha() > 0) {
        QPainterPath cap;
        cap.moveTo(headC + QPointF(-dir * headR, -headR * 0.1));
        cap.quadTo(headC + QPointF(0, -headR * 1.6), headC + QPointF(dir * headR, -headR * 0.2));
        cap.lineTo(headC + QPointF(dir * headR * 1.7, -headR * 0.1));
        cap.lineTo(headC + QPointF(dir * headR * 0.9, headR * 0.05));
        cap.lineTo(headC + QPointF(-dir * headR, -headR * 0.1));
        fill(cap, o_.hat);
    }
    // A bandana across the forehead, then shades as a dark bar in front of the eye, then a beard
    // along the jaw.
    if (o_.bandana.alpha() > 0)
        limb(polyline({headC + QPointF(-dir * headR * 1.0, -headR * 0.35),
                       headC + QPointF(dir * headR * 0.9, -headR * 0.5)}),
             3.0, o_.bandana, false);
    if (o_.shades)
        limb(polyline({headC + QPointF(dir * headR * 0.2, -headR * 0.12),
                       headC + QPointF(dir * headR * 0.95, -headR * 0.12)}),
             2.6, QColor(15, 15, 18), false);
    if (o_.beard.alpha() > 0)
        limb(polyline({headC + QPointF(-dir * headR * 0.2, headR * 0.3),
                       headC + QPointF(dir * headR * 0.2, headR * 0.95),
                       headC + QPointF(dir * headR * 0.8, headR * 0.75)}),
             1.6, o_.beard, false);
}

// ---- seen from the front or the back

void FigureSketch::squareOn(bool front, bool detail)
{
    // At girth 1 the hips' half width is 5; at 1.8 it is 7.
    const double hx = 5.0 * (1 + (g_ - 1) * 0.5); // the hips' half width
    // The head is centred, 12 units above the shoulder line.
    headC_ = QPointF(0, shY_ - 12);
    squareLegs(hx);
    squareTorso(front, hx);
    limb(polyline({QPointF(0, shY_ + 1), headC_ + QPointF(0, 5)}), 5.5, o_.skin, false); // neck
    squareArms();
    squareHead(front);
    squareExtras(front, detail);
}

void FigureSketch::squareLegs(double hx)
{
    // A foot rises as its leg swings, up to 3 units walking or 9 running, one foot in each half of
    // the phase.
    const double sn = std::sin(phase_);
    double lift1 = 0, lift2 = 0;
    if (pose_ == Pose::Walk) {
        lift1 = 3 * std::max(0.0, sn);
        lift2 = 3 * std::max(0.0, -sn);
    }
    if (pose_ == Pose::Run) {
        lift1 = 9 * std::max(0.0, sn);
        lift2 = 9 * std::max(0.0, -sn);
    }
    // The ankles' spread depends on the pose: 10 aiming or punching, 12 crouching, 6.5 otherwise,
    // widened further by girth.
    double spread = pose_ == Pose::Aim || pose_ == Pose::Punch ? 10 : 6.5;
    if (pose_ == Pose::Crouch)
        spread = 12;
    for (int sgn : {-1, 1}) {
        const double lift = sgn < 0 ? lift1 : lift2;
        const QPointF hip(sgn * hx, hipY_);
        const QPointF ankle(sgn * spread * (1 + (g_ - 1) * 0.3), -3 - lift);
        // The knee sits at the leg's midpoint, pushed outwards (6 for a crouch, 0.8 otherwise) and
        // raised along with the foot.
        const QPointF knee = (hip + ankle) / 2 + QPointF(sgn * (pose_ == Pose::Crouch ? 6 : 0.8), -lift * 0.4);
        limb(polyline({hip, knee, ankle}), legW_, o_.legs);
        limb(polyline({ankle + QPointF(0, -1), ankle + QPointF(sgn * 1.5, 2.5)}), 5.5, o_.shoes, false);
    }
}

// The torso from the front or the back, wider at the belly for a heavy build, with the shirt
// under an open jacket and the belt.
void FigureSketch::squareTorso(bool front, double hx)
{
    const double g = g_, sw = sw_, shY = shY_, hipY = hipY_;
    // The waist grows 90% per step of girth: 8.5 at g = 1, about 14.6 at 1.8. The hips flare 4.2
    // beyond hx. The outline runs from shoulder to shoulder, down the right side to the hips and
    // back up the left.
    const double waist = 8.5 * (1 + (g - 1) * 0.9), hipW = hx + 4.2;
    QPainterPath torso;
    torso.moveTo(-sw, shY);
    torso.lineTo(sw, shY);
    torso.quadTo(QPointF(waist + 1.5, (shY + hipY) / 2 - 4), QPointF(waist, hipY - 8));
    torso.quadTo(QPointF(waist + (g - 1) * 3, hipY - 2), QPointF(hipW, hipY + 3));
    torso.lineTo(-hipW, hipY + 3);
    torso.quadTo(QPointF(-waist - (g - 1) * 3, hipY - 2), QPointF(-waist, hipY - 8));
    torso.quadTo(QPointF(-waist - 1.5, (shY + hipY) / 2 - 4), QPointF(-sw, shY));
    torso.closeSubpath();
    fill(torso, upper_);
    // From the front, an open jacket shows a strip of the top, which widens with girth.
    if (front && o_.jacket.alpha() > 0) {
        QPainterPath shirt;
        shirt.moveTo(-3.5, shY);
        shirt.lineTo(3.5, shY);
        shirt.lineTo(2.8 + (g - 1) * 4, hipY + 2);
        shirt.lineTo(-2.8 - (g - 1) * 4, hipY + 2);
        shirt.closeSubpath();
        fill(shirt, o_.top, false);
    }
    // A belt across the hips in darkened leg colour.
    limb(polyline({QPointF(-hipW + 0.5, hipY + 1.5), QPointF(hipW - 0.5, hipY + 1.5)}), 2.2, shade(o_.legs, 0.5),
         false);
}

void FigureSketch::squareArms()
{
    const double g = g_, sw = sw_, shY = shY_;
    const double sn = std::sin(phase_);
    for (int sgn : {-1, 1}) {
        // By default the arms hang out from the shoulders to elbow and hand, pushed outwards by
        // girth. swing moves the hand up or down, in opposite directions on each side.
        const QPointF sh(sgn * (sw - 1.5), shY + 3);
        QPointF elbow(sgn * (sw + 2 + (g - 1) * 4), shY + 18), hand(sgn * (sw + 3 + (g - 1) * 5), shY + 35);
        const double swing = (sgn < 0 ? sn : -sn) * (pose_ == Pose::Run ? 6 : pose_ == Pose::Walk ? 2.5 : 0);
        hand += QPointF(0, -swing);
        // The weapon is always in the right-hand arm (sgn > 0).
        const bool gunArm = (o_.gun || o_.bat) && sgn > 0;
        // Aim brings both hands together in front, unless a bat is held, in which case only the
        // weapon arm moves. Punch and Wave move only the right arm, and a run bends both arms.
        if (pose_ == Pose::Aim && (gunArm || !o_.bat)) {
            elbow = QPointF(sgn * 8, shY + 11);
            hand = QPointF(sgn * 2.5, shY + 7);
        } else if (pose_ == Pose::Punch && sgn > 0) {
            elbow = QPointF(sgn * 9, shY + 10);
            hand = QPointF(sgn * 4, shY + 6);
        } else if (pose_ == Pose::Wave && sgn > 0) {
            elbow = QPointF(sgn * (sw + 6), shY - 6);
            hand = QPointF(sgn * (sw + 8), shY - 22);
        } else if (pose_ == Pose::Run) {
            elbow = QPointF(sgn * (sw + 2), shY + 14);
            hand = QPointF(sgn * (sw - 2), shY + 20 - swing);
        }
        limb(polyline({sh, elbow, hand}), armW_, upper_);
        QPainterPath fist;
        // The fist is a small skin ellipse at the hand.
        fist.addEllipse(hand, armW_ * 0.55, armW_ * 0.6);
        fill(fist, o_.skin, false);
        if (gunArm)
            holdsWeapon(hand, sgn);
    }
}

// The head from the front or the back: skull, hair, cap and bandana.
void FigureSketch::squareHead(bool front)
{
    const QPointF headC = headC_;
    const double headR = headR_;
    QPainterPath head;
    // The head widens by 10% per step of girth.
    head.addEllipse(headC, headR * 0.88 * (1 + (g_ - 1) * 0.1), headR);
    fill(head, o_.skin);
    if (!o_.bald && o_.hat.alpha() == 0)
        squareHair(front);
    if (o_.hat.alpha() > 0) {
        QPainterPath cap;
        cap.moveTo(headC + QPointF(-headR * 0.95, -headR * 0.25));
        cap.quadTo(headC + QPointF(0, -headR * 1.75), headC + QPointF(headR * 0.95, -headR * 0.25));
        cap.closeSubpath();
        // Seen from the front, the cap gets a brim ellipse.
        if (front)
            cap.addEllipse(headC + QPointF(0, -headR * 0.25), headR * 1.05, headR * 0.28);
        fill(cap, o_.hat);
    }
    if (o_.bandana.alpha() > 0) {
        QPainterPath band;
        band.addRect(QRectF(headC.x() - headR * 0.92, headC.y() - headR * 0.55, headR * 1.84, headR * 0.32));
        fill(band, o_.bandana, false);
    }
}

void FigureSketch::squareHair(bool front)
{
    const QPointF headC = headC_;
    const double headR = headR_;
    QPainterPath hair;
    // From the front, the hair frames the face, its lower edge arched over the forehead; from the
    // back, it is a disc covering most of the head.
    if (front) {
        hair.moveTo(headC + QPointF(-headR * 0.9, -headR * 0.05));
        hair.quadTo(headC + QPointF(-headR * 1.0, -headR * 1.3), headC + QPointF(0, -headR * 1.12));
        hair.quadTo(headC + QPointF(headR * 1.0, -headR * 1.3), headC + QPointF(headR * 0.9, -headR * 0.05));
        hair.quadTo(headC + QPointF(headR * 0.5, -headR * 0.75), headC + QPointF(0, -headR * 0.65));
        hair.quadTo(headC + QPointF(-headR * 0.5, -headR * 0.75), headC + QPointF(-headR * 0.9, -headR * 0.05));
    } else {
        hair.addEllipse(headC + QPointF(0, -headR * 0.12), headR * 0.92, headR * 0.92);
    }
    fill(hair, o_.hair, false);
}

// What only shows from the front: the tie, the beard and the shades.
void FigureSketch::squareExtras(bool front, bool detail)
{
    const QPointF headC = headC_;
    const double headR = headR_;
    const double shY = shY_;
    if (front && o_.tie.alpha() > 0) {
        QPainterPath tie;
        tie.moveTo(-1.2, shY + 1);
        tie.lineTo(1.2, shY + 1);
        tie.lineTo(1.9, shY + 22);
        tie.lineTo(0, shY + 25);
        tie.lineTo(-1.9, shY + 22);
        tie.closeSubpath();
        fill(tie, o_.tie, false);
    }
    if (front && o_.beard.alpha() > 0) {
        QPainterPath beard;
        beard.moveTo(headC + QPointF(-headR * 0.86, headR * 0.05));
        beard.quadTo(headC + QPointF(-headR * 0.7, headR * 1.15), headC + QPointF(0, headR * 1.05));
        beard.quadTo(headC + QPointF(headR * 0.7, headR * 1.15), headC + QPointF(headR * 0.86, headR * 0.05));
        beard.quadTo(headC + QPointF(headR * 0.6, headR * 0.8), headC + QPointF(0, headR * 0.82));
        beard.quadTo(headC + QPointF(-headR * 0.6, headR * 0.8), headC + QPointF(-headR * 0.86, headR * 0.05));
        fill(beard, o_.beard, false);
    }
    // Shades are drawn only at face-detail size.
    if (front && detail && o_.shades) {
        QPainterPath sh;
        sh.addRoundedRect(QRectF(headC.x() - headR * 0.78, headC.y() - headR * 0.28, headR * 1.56, headR * 0.42), 1, 1);
        fill(sh, QColor(14, 14, 18), false);
    }
}

// ---- painting

// Outline then fill, piece by piece, so nearer pieces are edged against farther ones.
void FigureSketch::paint(QPainter &p, double outlineW, double h, bool lightFromLeft) const
{
    // Highlights sit on the light's side, so their offset is negative when the light comes from
    // the left.
    const double hlDir = lightFromLeft ? -1 : 1;
    for (const Piece &part : pieces_) {
        if (part.stroke) {
            p.setBrush(Qt::NoBrush);
            // The outline is drawn first, wider than the limb by outlineW, then the limb's colour
            // over it, leaving a rim of outline on each side. Figures shorter than kHighlightFrom
            // pixels skip the extra strokes.
            p.setPen(QPen(kFigureOutline, part.width + outlineW, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(part.path);
            p.setPen(QPen(part.colour, part.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(part.path);
            if (part.highlight && h >= kHighlightFrom) {
                QColor hl = mix(part.colour, QColor(255, 255, 255), 0.28);
                hl.setAlpha(150);
                p.setPen(QPen(hl, part.width * 0.35, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                // A pale stroke shifted a quarter of the width towards the light, and a dark one
                // shifted 0.3 of the width away from it.
                p.drawPath(part.path.translated(hlDir * part.width * 0.25, 0));
                QColor dk = shade(part.colour, 0.6);
                dk.setAlpha(140);
                p.setPen(QPen(dk, part.width * 0.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p.drawPath(part.path.translated(-hlDir * part.width * 0.3, 0));
            }
        } else {
            p.setPen(QPen(kFigureOutline, outlineW, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            // Filled pieces get a horizontal gradient over their bounding box: light on the lit
            // side, the plain colour at 45%, dark on the other side. Flat pieces get just the
            // colour.
            const QRectF b = part.path.boundingRect();
            if (part.highlight) {
                QLinearGradient lg(b.left(), 0, b.right(), 0);
                const QColor lite = mix(part.colour, QColor(255, 255, 255), 0.22), dark = shade(part.colour, 0.62);
                lg.setColorAt(0, lightFromLeft ? lite : dark);
                lg.setColorAt(0.45, part.colour);
                lg.setColorAt(1, lightFromLeft ? dark : lite);
                p.setBrush(lg);
            } else {
                p.setBrush(part.colour);
            }
            p.drawPath(part.path);
        }
    }
}

// Eyes (or the shine on the shades), mouth and nose, for larger figures seen from the front.
void FigureSketch::drawFace(QPainter &p) const
{
    const QPointF headC = headC_;
    const double headR = headR_;
    p.setPen(Qt::NoPen);
    // The eyes are two dots, or a single glint when wearing shades. The mouth is a line and the
    // nose a short stroke, both in darkened skin.
    if (!o_.shades) {
        p.setBrush(QColor(30, 20, 15));
        p.drawEllipse(headC + QPointF(-headR * 0.36, -headR * 0.08), 0.9, 0.8);
        p.drawEllipse(headC + QPointF(headR * 0.36, -headR * 0.08), 0.9, 0.8);
    } else {
        p.setBrush(QColor(255, 255, 255, 120));
        p.drawEllipse(headC + QPointF(-headR * 0.45, -headR * 0.14), 0.7, 0.35);
    }
    p.setPen(QPen(shade(o_.skin, 0.55), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(headC + QPointF(-headR * 0.25, headR * 0.5), headC + QPointF(headR * 0.25, headR * 0.5));
    p.drawLine(headC + QPointF(0, headR * 0.1), headC + QPointF(headR * 0.08, headR * 0.28));
}

// The pistol or the bat in hand.
void FigureSketch::drawWeapon(QPainter &p, Facing facing) const
{
    const QPointF gunHand = gunHand_;
    const double gunDir = gunDir_;
    // Side-on, the pistol needs the hand recorded by sideArm. Square-on, it is drawn at the hand
    // squareArms recorded. With no hand recorded, gunHand_ is still (0, 0) and nothing is drawn.
    if (o_.gun && (gunSide_ || facing != Facing::Left)) {
        p.setPen(QPen(QColor(10, 10, 10), 0.8));
        p.setBrush(QColor(40, 40, 44));
        if (gunSide_) {
            QPainterPath gun;
            // Side-on: an 11 by 3.2 barrel reaching forwards from the hand, flipped when gunDir is
            // negative, with a grip below it.
            gun.addRect(QRectF(gunHand.x() - (gunDir < 0 ? 11 : 0), gunHand.y() - 3, 11, 3.2));
            gun.addRect(QRectF(gunHand.x() - (gunDir < 0 ? 2.5 : 0), gunHand.y() - 1, 2.5, 5));
            p.drawPath(gun);
        } else if (gunHand != QPointF(0, 0)) {
            // Square-on: the pistol seen end-on, a small block with a dark muzzle dot.
            p.drawRoundedRect(QRectF(gunHand.x() - 2.2, gunHand.y() - 5, 4.4, 5), 0.8, 0.8);
            p.setBrush(QColor(5, 5, 5));
            p.drawEllipse(QPointF(gunHand.x(), gunHand.y() - 3.2), 0.9, 0.9);
        }
    }
    // The bat runs from the hand 26 units up and 10 units towards gunDir. It is a dark stroke with
    // a narrower wooden stroke on top, which gives it an outline.
    if (o_.bat && gunHand != QPointF(0, 0)) {
        p.setPen(QPen(QColor(20, 15, 10), 4.6, Qt::SolidLine, Qt::RoundCap));
        const QPointF tip = gunHand + QPointF(gunDir * 10, -26);
        p.drawLine(gunHand, tip);
        p.setPen(QPen(QColor(160, 115, 70), 3.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(gunHand, tip);
    }
}

// The outfit under the light's tint (beard and tie keep their own colours).
Outfit tintedOutfit(const Outfit &o0, const QColor &tint)
{
    // Eight colours are tinted; the beard and the tie keep their own.
    Outfit o = o0;
    for (QColor *c : {&o.skin, &o.hair, &o.top, &o.jacket, &o.legs, &o.shoes, &o.hat, &o.bandana})
        *c = tinted(*c, tint);
    return o;
}

} // namespace

void drawFigure(QPainter &p, QPointF feet, double h, Facing facing, Pose pose, double phase, const Outfit &o0,
                const QColor &tint, bool lightFromLeft)
{
    const Outfit o = tintedOutfit(o0, tint);
    // The scale from frame units to pixels.
    const double scale = h / kFigureHeight;
    // outlineW is in frame units; on screen it is max(1.6 × scale, 0.5) pixels, never under half a
    // pixel. For h = 50, the scale is 0.5 and the outline 0.8 px; for h = 20, the scale is 0.2 and
    // the outline 0.5 px.
    const double outlineW = std::max(1.6, 0.5 / scale);
    const bool detail = h >= kFaceDetailFrom;

    p.save();
    p.translate(feet);
    // A fallen figure is a standing one turned 82 degrees, in a direction set by lightFromLeft,
    // squashed to 55% and drawn side-on facing left.
    if (pose == Pose::Fallen) {
        p.rotate(lightFromLeft ? -82 : 82);
        p.scale(1, 0.55);
        facing = Facing::Left;
        pose = Pose::Stand;
    }
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);

    FigureSketch sketch(o, pose, phase);
    if (facing == Facing::Left || facing == Facing::Right)
        sketch.sideOn(facing == Facing::Right ? 1 : -1);
    else
        sketch.squareOn(facing == Facing::Front, detail);
    sketch.paint(p, outlineW, h, lightFromLeft);
    // The face is drawn only at detail size and from the front. The weapon comes last, so nothing
    // covers it.
    if (detail && facing == Facing::Front)
        sketch.drawFace(p);
    sketch.drawWeapon(p, facing);
    p.restore();
}

void addFigure(Scene &s, double x, double z, Facing facing, Pose pose, double phase, const Outfit &o, double heightM,
               double y)
{
    // Only a figure that stands on the ground casts a solid shadow: a box 0.44 by 0.24 m at the
    // feet, narrowing slightly up to heightM.
    if (pose != Pose::Fallen && y == 0)
        s.shadowOfSolid({{x - 0.22, 0, z - 0.12},
                         {x + 0.22, 0, z + 0.12},
                         {x - 0.2, heightM, z - 0.1},
                         {x + 0.2, heightM, z + 0.1}});
    // Every figure on the ground, fallen ones included, also gets a blob at its feet.
    if (y == 0)
        s.shadowBlob({x, 0, z}, 0.35, 0.3);
    // The callback copies everything it needs, the outfit included. A raised figure gets 1 as the
    // last value of its footprint.
    s.add({x - 0.3, z - 0.3, x + 0.3, z + 0.3, y > 0 ? 1 : 0}, [&s, x, z, facing, pose, phase, o, heightM, y] {
        const V3 base{x, y, z};
        if (y != 0) { // no ground shadow pass up here: a soft contact shadow instead
            QPainter &p = s.p();
            s.canvas().resetTransform();
            const QPointF c = s.cam().project(base);
            // The contact ellipse has radii of 0.36 m and about 0.11 m, from r = 0.45 m in pixels,
            // with the depth clamped to at least 0.5.
            const double r = 0.45 * s.cam().pixelsPerMetre(std::max(0.5, s.cam().depth(base)));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 60));
            p.drawEllipse(c, r * 0.8, r * 0.25);
        }
        const double d = s.cam().depth(base);
        // Figures less than half a metre beyond the near plane are not drawn.
        if (d < s.cam().nearZ + 0.5)
            return;
        const QPointF feet = s.cam().project(base);
        const double h = heightM * s.cam().pixelsPerMetre(d);
        const V3 f = s.cam().forward();
        const V3 toCam{-f.x, 0.4, -f.z};
        // Three lights weighted 4:3:3: from the direction back towards the camera tipped upwards,
        // from straight above, and along the sun. With reds of 200, 100 and 250, the tint's red is
        // (800 + 300 + 750) / 10 = 185.
        const QColor a = s.lightFor(toCam), b = s.lightFor({0, 1, 0}), c = s.lightFor(s.light().sun);
        QColor tint((a.red() * 4 + b.red() * 3 + c.red() * 3) / 10,
                    (a.green() * 4 + b.green() * 3 + c.green() * 3) / 10,
                    (a.blue() * 4 + b.blue() * 3 + c.blue() * 3) / 10);
        // The haze amount comes from the distance between the figure's feet and the eye.
        const double hz = s.hazeAt(length(base - s.cam().eye()));
        Outfit lo = o;
        for (QColor *part : {&lo.skin, &lo.hair, &lo.top, &lo.jacket, &lo.legs, &lo.shoes, &lo.hat, &lo.bandana})
            *part = hazed(tinted(*part, tint), s.light().haze, hz);
        // right is the camera's forward turned a quarter about the vertical; the sun counts as
        // coming from the left when it points against right.
        const V3 right{f.z, 0, -f.x};
        const bool fromLeft = dot(s.light().sun, right) < 0;
        s.canvas().resetTransform();
        // The tint is already in the colours, so drawFigure gets white, which tinted leaves
        // unchanged.
        drawFigure(s.p(), feet, h, facing, pose, phase, lo, QColor(255, 255, 255), fromLeft);
    });
}

// ---------------------------------------------------------------- trees

namespace {

// Where a tree stands, its height in pixels, its colours under the haze and where the light
// comes from: what every kind of tree is drawn from.
struct TreeSketch {
    QPainter &p;
    // Every random draw comes from rng, in the order the drawing makes them, so the same seed
    // gives the same tree.
    Rng &rng;
    QPointF base;
    double h;
    QColor leaf, bark;
    QColor haze;
    double hazeAmount;
    bool lightFromLeft;
    double lx; // -1 when the light comes from the left

    // Applies the tree's haze to a colour that arrives unhazed, such as the palm trunk's fixed
    // colour.
    QColor hz(const QColor &c) const { return hazed(c, haze, hazeAmount); }
};

// A tapering trunk, lit from one side, and four branches.
void broadleafTrunk(const TreeSketch &t)
{
    QPainter &p = t.p;
    const QPointF base = t.base;
    const double h = t.h;
    // The trunk's half width is 5.5% of the height at the base, tapering to 45% of that at 55% of
    // the height.
    const double tw = h * 0.055;
    QPainterPath trunk;
    trunk.moveTo(base + QPointF(-tw, 0));
    trunk.lineTo(base + QPointF(-tw * 0.45, -h * 0.55));
    trunk.lineTo(base + QPointF(tw * 0.45, -h * 0.55));
    trunk.lineTo(base + QPointF(tw, 0));
    trunk.closeSubpath();
    QLinearGradient tg(base.x() - tw, 0, base.x() + tw, 0);
    // The lit side is mixed 15% towards white; the other side is shaded to 60%.
    tg.setColorAt(0, t.lightFromLeft ? mix(t.bark, QColor(255, 255, 255), 0.15) : shade(t.bark, 0.6));
    tg.setColorAt(1, t.lightFromLeft ? shade(t.bark, 0.6) : mix(t.bark, QColor(255, 255, 255), 0.15));
    p.setBrush(tg);
    p.drawPath(trunk);
    p.setPen(QPen(t.bark, std::max(0.3, tw * 0.5), Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        // Four branches start 35 to 55% up, each reaching 10 to 25% of h upwards and up to 25% of
        // h to either side.
        const QPointF from = base + QPointF(0, -h * t.rng.range(0.35, 0.55));
        p.drawLine(from, from + QPointF(t.rng.range(-0.25, 0.25) * h, -h * t.rng.range(0.1, 0.25)));
    }
    p.setPen(Qt::NoPen);
}

// The leafy crown: two layers of round clumps, lighter towards the top and the light.
void broadleafCrown(const TreeSketch &t)
{
    Rng &rng = t.rng;
    const double h = t.h;
    // The crown is centred 66% up, with radii of 0.33 h across and 0.32 h down.
    const QPointF c = t.base + QPointF(0, -h * 0.66);
    const double rx = h * 0.33, ry = h * 0.32;
    const int blobs = 16;
    for (int layer = 0; layer < 2; ++layer)
        for (int i = 0; i < blobs; ++i) {
            // Taking the square root of a uniform draw spreads the clumps evenly over the crown's
            // area rather than bunching them at the centre. The back layer sits a little lower and
            // the front one a little higher.
            const double a = rng.range(0, 2 * kPi), d = std::sqrt(rng.uniform());
            const QPointF q = c
                + QPointF(std::cos(a) * rx * d * 0.8,
                          std::sin(a) * ry * d * 0.75 + (layer == 0 ? ry * 0.1 : -ry * 0.05));
            const double r = h * rng.range(0.1, 0.17);
            const double up = (c.y() - q.y()) / ry; // higher blobs are lighter
            const double side = (q.x() - c.x()) / rx * -t.lx;
            // The back layer gets a flat 0.62. Front clumps get 0.85 plus up to 0.2 for height and
            // up to ±0.15 by side, so a top clump with side = 1 reaches 1.2.
            const double light = layer == 0 ? 0.62 : 0.85 + 0.2 * up + 0.15 * side;
            // Each clump's gradient is centred up and towards lx.
            QRadialGradient g(q + QPointF(t.lx * r * 0.35, -r * 0.4), r * 1.3);
            g.setColorAt(0, shade(mix(t.leaf, QColor(230, 240, 150), 0.15), light * 1.2));
            g.setColorAt(0.6, shade(t.leaf, light));
            g.setColorAt(1, shade(t.leaf, light * 0.7));
            t.p.setBrush(g);
            t.p.drawEllipse(q, r, r * 0.92);
        }
}

// A curved, ringed palm trunk from the base to its top.
void palmTrunk(const TreeSketch &t, double lean, QPointF top)
{
    QPainter &p = t.p;
    const QPointF base = t.base;
    const double h = t.h;
    // The palm trunk's half width is 3.5% of h, narrowing to 70% of that at the top. It is bowed
    // by lean through the control point at half height.
    const double tw = h * 0.035;
    QPainterPath trunk;
    trunk.moveTo(base + QPointF(-tw * 1.3, 0));
    trunk.quadTo(base + QPointF(lean * 0.2 - tw, -h * 0.5), top + QPointF(-tw * 0.7, 0));
    trunk.lineTo(top + QPointF(tw * 0.7, 0));
    trunk.quadTo(base + QPointF(lean * 0.2 + tw, -h * 0.5), base + QPointF(tw * 1.3, 0));
    trunk.closeSubpath();
    p.setBrush(t.hz(QColor(140, 112, 80)));
    p.drawPath(trunk);
    p.setPen(QPen(shade(t.hz(QColor(140, 112, 80)), 0.65), std::max(0.2, tw * 0.25)));
    // Rings every 7% of the trunk from 10% to 95%, following the bow through a sine of the
    // position.
    for (double s = 0.1; s < 0.95; s += 0.07) {
        const QPointF a = base + (top - base) * s + QPointF(lean * 0.15 * std::sin(s * kPi), 0);
        p.drawLine(a + QPointF(-tw, 0), a + QPointF(tw, -tw * 0.4));
    }
    p.setPen(Qt::NoPen);
}

// One of the palm's fronds, i of count, fanned out from the top.
void palmFrond(const TreeSketch &t, QPointF top, int i, int count)
{
    QPainter &p = t.p;
    const double h = t.h;
    // The fronds fan over 1.15π centred straight up (-π/2, since y grows down), each jittered by
    // up to 0.12 rad. With 9 fronds the step is 0.4 rad, and the middle frond, i = 4, points up.
    const double a = -kPi / 2 + (i - (count - 1) / 2.0) * (kPi * 1.15 / count) + t.rng.range(-0.12, 0.12);
    const double len = h * t.rng.range(0.32, 0.42);
    // The tips droop: a frond pointing straight up ends 0.1 of its length above the top, while a
    // level one ends 0.45 below it.
    const QPointF tip = top + QPointF(std::cos(a) * len, std::sin(a) * len * 0.55 + len * 0.45);
    const QPointF ctrl = top + QPointF(std::cos(a) * len * 0.6, std::sin(a) * len * 0.6 - len * 0.12);
    // Fronds on one side of the top are lighter, and every other frond is darker by a further 15%.
    const double light = (std::cos(a) * -t.lx > 0 ? 1.1 : 0.8) * (i % 2 ? 1.0 : 0.85);
    QPainterPath fr;
    fr.moveTo(top);
    fr.quadTo(ctrl + QPointF(0, -h * 0.03), tip);
    fr.quadTo(ctrl + QPointF(0, h * 0.03), top);
    p.setBrush(shade(t.leaf, light));
    p.drawPath(fr);
    p.setPen(QPen(shade(t.leaf, light * 0.85), std::max(0.25, h * 0.012), Qt::SolidLine, Qt::RoundCap));
    for (double s = 0.2; s < 0.95; s += 0.12) {
        // Points along the frond's quadratic Bézier, from which the pairs of leaflets slant down.
        const QPointF q = top * ((1 - s) * (1 - s)) + ctrl * (2 * s * (1 - s)) + tip * (s * s);
        p.drawLine(q, q + QPointF(std::cos(a + 1.2) * h * 0.05, h * 0.06));
        p.drawLine(q, q + QPointF(std::cos(a - 1.2) * h * 0.05, h * 0.06));
    }
    p.setPen(Qt::NoPen);
}

void palm(const TreeSketch &t)
{
    const double h = t.h;
    // The trunk leans up to 12% of h either way, and its top sits 90% up.
    const double lean = t.rng.range(-0.12, 0.12) * h;
    const QPointF top = t.base + QPointF(lean, -h * 0.9);
    palmTrunk(t, lean, top);
    const int fronds = 9;
    for (int i = 0; i < fronds; ++i)
        palmFrond(t, top, i, fronds);
    t.p.setBrush(t.hz(QColor(90, 70, 40)));
    t.p.drawEllipse(top, h * 0.03, h * 0.025);
}

// A tall flame of dark green with a few strokes of texture.
void cypress(const TreeSketch &t)
{
    QPainter &p = t.p;
    const QPointF base = t.base;
    const double h = t.h;
    QPainterPath flame;
    // The flame's half width is 13% of h, bulging between a quarter and three quarters of the
    // height.
    const double w = h * 0.13;
    flame.moveTo(base + QPointF(0, -h));
    flame.cubicTo(base + QPointF(w * 0.9, -h * 0.75), base + QPointF(w * 1.2, -h * 0.25),
                  base + QPointF(w * 0.4, -h * 0.03));
    flame.lineTo(base + QPointF(-w * 0.4, -h * 0.03));
    flame.cubicTo(base + QPointF(-w * 1.2, -h * 0.25), base + QPointF(-w * 0.9, -h * 0.75), base + QPointF(0, -h));
    QLinearGradient g(base.x() - w, 0, base.x() + w, 0);
    g.setColorAt(0, t.lightFromLeft ? shade(t.leaf, 1.2) : shade(t.leaf, 0.55));
    g.setColorAt(1, t.lightFromLeft ? shade(t.leaf, 0.55) : shade(t.leaf, 1.2));
    p.setBrush(g);
    p.drawPath(flame);
    p.setPen(QPen(shade(t.leaf, 0.7), std::max(0.2, h * 0.01)));
    for (int i = 0; i < 10; ++i) {
        // Ten short texture strokes at random points within the flame's width and height.
        const double y = -h * t.rng.range(0.1, 0.9), x = w * t.rng.range(-0.6, 0.6);
        p.drawLine(base + QPointF(x, y), base + QPointF(x + w * 0.2, y - h * 0.05));
    }
    p.setPen(Qt::NoPen);
}

// A short trunk under five tiers of needles.
void pine(const TreeSketch &t)
{
    QPainter &p = t.p;
    const QPointF base = t.base;
    const double h = t.h;
    const double tw = h * 0.04;
    p.setBrush(t.bark);
    // The trunk is 8% of h wide and 20% tall.
    p.drawRect(QRectF(base.x() - tw, base.y() - h * 0.2, 2 * tw, h * 0.2));
    const int tiers = 5;
    for (int i = 0; i < tiers; ++i) {
        // Five tiers, each 17% of h higher and 0.05 h narrower than the last: half widths of 0.30,
        // 0.25, 0.20, 0.15 and 0.10 of h. Each tier is a triangle 0.3 h tall with a slightly
        // sagging base.
        const double y0 = base.y() - h * (0.12 + i * 0.17), w = h * (0.3 - i * 0.05);
        QPainterPath tri;
        tri.moveTo(base.x() - w, y0);
        tri.lineTo(base.x(), y0 - h * 0.3);
        tri.lineTo(base.x() + w, y0);
        tri.quadTo(base.x(), y0 + h * 0.04, base.x() - w, y0);
        QLinearGradient g(base.x() - w, 0, base.x() + w, 0);
        g.setColorAt(0, t.lightFromLeft ? shade(t.leaf, 1.15) : shade(t.leaf, 0.6));
        g.setColorAt(1, t.lightFromLeft ? shade(t.leaf, 0.6) : shade(t.leaf, 1.15));
        p.setBrush(g);
        p.drawPath(tri);
    }
}

} // namespace

void drawTreeAt(QPainter &p, Rng &rng, QPointF base, double h, TreeKind kind, const QColor &leaf0, const QColor &haze,
                double hazeAmount, bool lightFromLeft)
{
    // The leaf and bark colours are hazed once here; the bark is a fixed brown. lx is -1 when the
    // light comes from the left.
    const TreeSketch t{p,
                       rng,
                       base,
                       h,
                       hazed(leaf0, haze, hazeAmount),
                       hazed(QColor(88, 66, 48), haze, hazeAmount),
                       haze,
                       hazeAmount,
                       lightFromLeft,
                       lightFromLeft ? -1.0 : 1.0};
    // save/restore keep the pen, brush and render hints from leaking back to the caller.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    switch (kind) {
    case TreeKind::Leafy:
        broadleafTrunk(t);
        broadleafCrown(t);
        break;
    // Bare trees are just the broadleaf trunk and its branches.
    case TreeKind::Bare:
        broadleafTrunk(t);
        break;
    case TreeKind::Palm:
        palm(t);
        break;
    case TreeKind::Cypress:
        cypress(t);
        break;
    case TreeKind::Pine:
        pine(t);
        break;
    }
    p.restore();
}

void addTree(Scene &s, Rng &rng, double x, double z, double heightM, TreeKind kind, const QColor &leaf)
{
    // The shadow solid is built from the trunk's base, crown corners at 70% of the height, the
    // tip, and two more crown points at 45%. The crown's half width is 30% of the height, or 25%
    // for a palm.
    const double crown = kind == TreeKind::Palm ? heightM * 0.25 : heightM * 0.3;
    s.shadowOfSolid({{x - 0.2, 0, z - 0.2},
                     {x + 0.2, 0, z + 0.2},
                     {x - crown, heightM * 0.7, z - crown},
                     {x + crown, heightM * 0.7, z + crown},
                     {x, heightM, z},
                     {x - crown, heightM * 0.45, z + crown},
                     {x + crown, heightM * 0.45, z - crown}});
    // The seed is drawn now, once per tree, and the callback seeds its own Rng from it. The tree's
    // shape therefore does not depend on when or how often the callback runs.
    const std::uint64_t seed = rng.next();
    s.add({x - 0.3, z - 0.3, x + 0.3, z + 0.3}, [&s, x, z, heightM, kind, leaf, seed] {
        const V3 base{x, 0, z};
        const double d = s.cam().depth(base);
        if (d < s.cam().nearZ + 0.5)
            return;
        Rng n(seed);
        s.canvas().resetTransform();
        // A single light direction, forwards and up, tints the leaves. The alpha is dropped, so
        // lit is opaque.
        const QColor tint = s.lightFor({0, 0.6, -1});
        const QColor lit(leaf.red() * tint.red() / 255, leaf.green() * tint.green() / 255,
                         leaf.blue() * tint.blue() / 255);
        const V3 f = s.cam().forward();
        // As for figures, the sun counts as on the left when it points against the camera's right.
        const bool fromLeft = dot(s.light().sun, V3{f.z, 0, -f.x}) < 0;
        drawTreeAt(s.p(), n, s.cam().project(base), heightM * s.cam().pixelsPerMetre(d), kind, lit, s.light().haze,
                   s.hazeAt(length(base - s.cam().eye())), fromLeft);
    });
}

namespace {

// A side-on motorbike's colours under the scene's light.
struct BikeColours {
    // tint is kept for parts coloured later; the other colours are already tinted.
    QColor tint;
    QColor body, chrome, dark, engine;
    QPen edge;
};

void bikeWheel(QPainter &p, const BikeColours &k, double cx)
{
    // The bike's frame is 100 units long, with the ground at y 0 and y growing down. The tyre's
    // radius is 15.5 and its centre 15.5 up, so it touches the ground. Over it go a rim ring, five
    // spokes and a hub.
    const QPointF c(cx, -15.5);
    p.setPen(Qt::NoPen);
    p.setBrush(k.dark);
    p.drawEllipse(c, 15.5, 15.5);
    p.setBrush(tinted(QColor(70, 72, 76), k.tint));
    p.drawEllipse(c, 11, 11);
    p.setBrush(k.dark);
    p.drawEllipse(c, 9.5, 9.5);
    p.setPen(QPen(k.chrome, 1.3));
    for (int i = 0; i < 5; ++i) {
        const double a = i * kPi * 2 / 5 + 0.4;
        p.drawLine(c, c + QPointF(std::cos(a), std::sin(a)) * 9.5);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(k.chrome);
    p.drawEllipse(c, 6, 6);
    p.setBrush(k.dark);
    p.drawEllipse(c, 2, 2);
}

// Swing arm, exhaust and the finned engine.
void bikeRunningGear(QPainter &p, const BikeColours &k)
{
    p.setPen(QPen(k.dark, 3.2, Qt::SolidLine, Qt::RoundCap));
    // The swing arm from the rear hub, the exhaust and a dark bar, then the engine block with fins
    // every 2.5 units.
    p.drawLine(QPointF(17, -15.5), QPointF(42, -24));
    p.setPen(QPen(k.chrome, 3.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(48, -14), QPointF(22, -24));
    p.setPen(QPen(tinted(QColor(60, 60, 64), k.tint), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, -25), QPointF(10, -29));
    p.setPen(k.edge);
    p.setBrush(k.engine);
    p.drawRoundedRect(QRectF(38, -32, 24, 20), 3, 3);
    p.setPen(QPen(tinted(QColor(80, 80, 84), k.tint), 0.8));
    for (double y = -29; y < -14; y += 2.5)
        p.drawLine(QPointF(40, y), QPointF(60, y));
}

// The fork, the front fairing with its screen and lamp.
void bikeFront(QPainter &p, const BikeColours &k, const QLinearGradient &paint)
{
    p.setPen(QPen(k.chrome, 3.0, Qt::SolidLine, Qt::RoundCap));
    // The fork runs from the front hub at x 83 up to the fairing.
    p.drawLine(QPointF(83, -15.5), QPointF(72, -52));
    QPainterPath fairing;
    fairing.moveTo(56, -30);
    fairing.lineTo(62, -50);
    fairing.quadTo(72, -62, 86, -54);
    fairing.lineTo(90, -40);
    fairing.quadTo(80, -28, 56, -30);
    p.setPen(k.edge);
    p.setBrush(paint);
    p.drawPath(fairing);
    QPainterPath screen;
    screen.moveTo(66, -55);
    screen.quadTo(72, -66, 80, -60);
    screen.lineTo(74, -55);
    screen.closeSubpath();
    p.setBrush(tinted(QColor(70, 90, 110, 220), k.tint));
    p.drawPath(screen);
    p.setBrush(tinted(QColor(255, 250, 220), k.tint));
    // The headlamp at the front of the fairing.
    p.drawEllipse(QPointF(87, -47), 3, 2.4);
}

// The tank, the seat and the tail with its lamp.
void bikeSaddle(QPainter &p, const BikeColours &k, const QLinearGradient &paint)
{
    QPainterPath tank;
    tank.moveTo(40, -34);
    tank.quadTo(46, -48, 62, -46);
    tank.lineTo(64, -34);
    tank.closeSubpath();
    p.setBrush(paint);
    p.drawPath(tank);
    QPainterPath tail;
    tail.moveTo(10, -44);
    tail.lineTo(30, -40);
    tail.lineTo(36, -33);
    tail.lineTo(22, -31);
    tail.closeSubpath();
    p.drawPath(tail);
    p.setBrush(k.dark);
    // The seat sits between the tail and the tank; the tail lamp is at the very back.
    p.drawRoundedRect(QRectF(24, -42, 18, 4.5), 2, 2);
    p.setBrush(tinted(QColor(220, 30, 30), k.tint));
    p.drawRect(QRectF(8.5, -44, 3, 2.5));
}

} // namespace

void drawMotorbike(QPainter &p, QPointF ground, double lengthPx, bool faceRight, const QColor &body0,
                   const QColor &tint)
{
    const BikeColours k{tint,
                        tinted(body0, tint),
                        tinted(QColor(200, 204, 210), tint),
                        tinted(QColor(28, 28, 30), tint),
                        tinted(QColor(120, 122, 126), tint),
                        QPen(tinted(QColor(12, 12, 12), tint), 1.0)};
    p.save();
    p.translate(ground);
    // Scaled so the 100-unit frame is lengthPx long, mirrored for a bike facing left, and shifted
    // by 50 so its middle sits over ground.
    p.scale((faceRight ? 1 : -1) * lengthPx / 100.0, lengthPx / 100.0);
    p.translate(-50, 0);
    p.setRenderHint(QPainter::Antialiasing);
    // The wheels go first; the gear, front and saddle are drawn over them.
    bikeWheel(p, k, 17);
    bikeWheel(p, k, 83);
    bikeRunningGear(p, k);
    // One vertical gradient over the height of the fairing and the tank, shared by both.
    QLinearGradient paint(0, -62, 0, -28);
    paint.setColorAt(0, mix(k.body, QColor(255, 255, 255), 0.35));
    paint.setColorAt(0.45, k.body);
    paint.setColorAt(1, shade(k.body, 0.55));
    bikeFront(p, k, paint);
    bikeSaddle(p, k, paint);
    // A stripe along the fairing.
    p.setPen(QPen(tinted(QColor(250, 250, 250), tint), 1.2));
    p.drawLine(QPointF(60, -38), QPointF(86, -44));
    p.restore();
}

void addMotorbike(Scene &s, double x, double z, double heading, const QColor &body, const Outfit *rider)
{
    // The rider's outfit is copied now, so the callback does not depend on the pointer; hasRider
    // records whether there was one.
    const Outfit r = rider ? *rider : Outfit{};
    const bool hasRider = rider != nullptr;
    s.shadowBlob({x, 0, z}, 0.9, 0.9);
    s.add({x - 1.0, z - 1.0, x + 1.0, z + 1.0}, [&s, x, z, heading, body, r, hasRider] {
        const V3 fwd{std::sin(heading), 0, std::cos(heading)};
        const V3 c{x, 0, z};
        const double d = s.cam().depth(c);
        if (d < s.cam().nearZ + 0.5)
            return;
        // The on-screen length comes from projecting points 1.05 m ahead of and behind the centre.
        // It is never less than 0.945 m in pixels (0.45 × 2.1), so a bike seen head-on still
        // shows: at 40 px per metre, that is 37.8 px.
        const QPointF a = s.cam().project(c - fwd * 1.05), b = s.cam().project(c + fwd * 1.05);
        const double ppm = s.cam().pixelsPerMetre(d);
        const double len = std::max(std::abs(b.x() - a.x()), 0.45 * 2.1 * ppm);
        // The bike faces right when its front projects to the right of its back.
        const bool right = b.x() > a.x();
        const QColor tint = mix(s.lightFor({0, 0.6, -1}), s.lightFor({0, 1, 0}), 0.4);
        s.canvas().resetTransform();
        QPainter &p = s.p();
        drawMotorbike(p, s.cam().project(c), len, right, body, tint);
        if (hasRider) {
            // The rider's seat is 0.3 m above the ground point, moved back by 8% of the bike's
            // length. The rider is drawn 1.8 m tall in the Ride pose.
            const QPointF seat = s.cam().project(c + V3{0, 0.3, 0}) + QPointF((right ? -1 : 1) * len * 0.08, 0);
            Outfit lo = r;
            drawFigure(p, seat, 1.8 * ppm, right ? Facing::Right : Facing::Left, Pose::Ride, 0, lo, tint);
        }
    });
}

namespace {

// The helicopter, side-on, nose to the right, in a frame 100 units long.

// Tail boom, fin and the blur of the tail rotor.
void helicopterTail(QPainter &p, const QColor &body, const QPen &edge)
{
    // The boom tapers from the cabin's back to the fin.
    QPainterPath boom;
    boom.moveTo(54, -34);
    boom.lineTo(6, -38);
    boom.lineTo(6, -35);
    boom.lineTo(54, -24);
    boom.closeSubpath();
    QLinearGradient bg(0, -38, 0, -24);
    bg.setColorAt(0, mix(body, QColor(255, 255, 255), 0.3));
    bg.setColorAt(1, shade(body, 0.6));
    p.setPen(edge);
    p.setBrush(bg);
    p.drawPath(boom);
    QPainterPath fin;
    fin.moveTo(10, -36);
    fin.lineTo(2, -50);
    fin.lineTo(7, -50);
    fin.lineTo(15, -37);
    fin.closeSubpath();
    p.drawPath(fin);
    p.setPen(Qt::NoPen);
    // The tail rotor is a soft disc with no blades.
    QRadialGradient tr(QPointF(5, -40), 8);
    tr.setColorAt(0, QColor(40, 40, 40, 160));
    tr.setColorAt(1, QColor(40, 40, 40, 30));
    p.setBrush(tr);
    p.drawEllipse(QPointF(5, -40), 8, 8);
}

void helicopterSkids(QPainter &p)
{
    // A skid from x 50 to 92 with an upturned tip, and two struts up to the cabin.
    p.setPen(QPen(QColor(40, 40, 44), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(50, -2), QPointF(92, -2));
    p.drawLine(QPointF(92, -2), QPointF(96, -5));
    p.drawLine(QPointF(58, -2), QPointF(62, -12));
    p.drawLine(QPointF(82, -2), QPointF(80, -12));
}

// The cabin with its canopy and a band of the stripe colour.
void helicopterCabin(QPainter &p, const QColor &body, const QColor &stripe, const QPen &edge)
{
    // The cabin outline, with a gradient lighter at the top.
    QPainterPath cabin;
    cabin.moveTo(50, -30);
    cabin.quadTo(50, -44, 66, -44);
    cabin.quadTo(90, -44, 94, -26);
    cabin.quadTo(94, -12, 78, -11);
    cabin.lineTo(56, -12);
    cabin.quadTo(48, -14, 50, -30);
    QLinearGradient cg(0, -44, 0, -11);
    cg.setColorAt(0, mix(body, QColor(255, 255, 255), 0.35));
    cg.setColorAt(0.5, body);
    cg.setColorAt(1, shade(body, 0.55));
    p.setPen(edge);
    p.setBrush(cg);
    p.drawPath(cabin);
    QPainterPath glass;
    // The canopy at the nose.
    glass.moveTo(68, -42);
    glass.quadTo(88, -42, 92, -27);
    glass.lineTo(72, -24);
    glass.closeSubpath();
    QLinearGradient gg(70, -42, 92, -24);
    gg.setColorAt(0, QColor(190, 215, 235));
    gg.setColorAt(0.5, QColor(70, 95, 120));
    gg.setColorAt(1, QColor(40, 55, 70));
    p.setBrush(gg);
    p.drawPath(glass);
    p.setPen(Qt::NoPen);
    p.setBrush(stripe);
    QPainterPath band;
    // A band of the stripe colour across the cabin's lower side.
    band.moveTo(52, -22);
    band.lineTo(92, -20);
    band.lineTo(90, -16);
    band.lineTo(52, -18);
    band.closeSubpath();
    p.drawPath(band);
}

// The mast and the blur of the main rotor, with one blade caught sharp.
void helicopterRotor(QPainter &p)
{
    p.setBrush(QColor(50, 50, 54));
    // The mast, then the rotor disc as a flattened ellipse 112 units across, with one blade drawn
    // as a line.
    p.drawRect(QRectF(64, -50, 4, 7));
    QRadialGradient rg(QPointF(66, -51), 56);
    rg.setColorAt(0, QColor(30, 30, 30, 120));
    rg.setColorAt(0.9, QColor(30, 30, 30, 50));
    rg.setColorAt(1, QColor(30, 30, 30, 0));
    p.setBrush(rg);
    p.drawEllipse(QPointF(66, -51), 56, 4);
    p.setPen(QPen(QColor(20, 20, 20, 200), 1.4));
    p.drawLine(QPointF(20, -50), QPointF(110, -52));
}

} // namespace

void drawHelicopter(QPainter &p, QPointF centre, double lengthPx, bool faceRight, const QColor &body,
                    const QColor &stripe, double bank)
{
    p.save();
    p.translate(centre);
    // The bank is applied about the centre before the scale. Its sign flips when the helicopter is
    // mirrored, so the tilt is mirrored along with the body.
    p.rotate(faceRight ? bank : -bank);
    p.scale((faceRight ? 1 : -1) * lengthPx / 100.0, lengthPx / 100.0);
    // Shifts the frame so that its point (55, -25) lands on centre.
    p.translate(-55, 25);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen edge(QColor(15, 15, 18), 0.9);
    // Tail, skids, cabin and rotor are drawn in that order, each over the last.
    helicopterTail(p, body, edge);
    helicopterSkids(p);
    helicopterCabin(p, body, stripe, edge);
    helicopterRotor(p);
    p.restore();
}

} // namespace artgen::scene
