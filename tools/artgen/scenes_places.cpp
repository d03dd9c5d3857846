// Places of the world shared by several pictures: the light of the day's hours, the old town
// on its hill, the red suspension bridge.
#include "scenes_list.h"

#include <cmath>

namespace artgen::scenes {

using namespace scene;

// Sunset light is a plain value: only the sun, colours, haze and shadow strength are set, and
// other Light fields keep their defaults. Pass the same Light to sunsetSky so that the drawn sun
// disc sits where the lighting comes from.
Light sunsetLight()
{
    Light l;
    l.sun = {0.75, 0.22, 0.55};
    l.sunColour = QColor(200, 120, 60);
    l.ambient = QColor(120, 100, 140);
    l.haze = QColor(226, 150, 120);
    l.hazeDistance = 1100;
    l.shadowAlpha = 0.42;
    return l;
}

// The sun disc is placed by projecting a point 10000 units from the eye along the normalised sun
// direction. That is far enough that only the direction matters, but the result still depends on
// the camera, so each picture must call this with its own camera.
SkyStyle sunsetSky(const Camera &cam, const Light &l)
{
    SkyStyle s;
    s.zenith = QColor(64, 76, 150);
    s.horizon = QColor(252, 176, 112);
    s.sunGlow = QColor(255, 214, 150);
    s.sun = cam.project(cam.eye() + normalized(l.sun) * 10000);
    s.sunRadius = 5;
    s.cloud = QColor(250, 170, 150, 170);
    s.clouds = 5;
    return s;
}

// Night light sets night = true and a short hazeDistance of 180, so distant things sink into the
// dark haze colour quickly. The dim bluish sun gives only faint shading, with weak shadows.
Light nightLight()
{
    Light l;
    l.sun = {-0.3, 0.8, 0.4};
    l.sunColour = QColor(30, 34, 50);
    l.ambient = QColor(62, 66, 104);
    l.haze = QColor(22, 24, 44);
    l.hazeDistance = 180;
    l.shadowAlpha = 0.2;
    l.night = true;
    return l;
}

// Unlike the sunset and dawn skies, this one needs no camera or light: it sets no sun position or
// glow, just a gradient, stars and zero clouds.
SkyStyle nightSky()
{
    SkyStyle s;
    s.zenith = QColor(8, 10, 28);
    s.horizon = QColor(46, 44, 76);
    s.clouds = 0;
    s.stars = true;
    return s;
}

// Dawn keeps the default shadowAlpha and night flag. Its sun comes from the -x side, opposite to
// the sunset sun.
Light dawnLight()
{
    Light l;
    l.sun = {-0.8, 0.18, 0.6};
    l.sunColour = QColor(190, 140, 110);
    l.ambient = QColor(130, 130, 160);
    l.haze = QColor(226, 196, 190);
    l.hazeDistance = 350;
    return l;
}

// The sun is placed the same way as in sunsetSky; dawn has a slightly smaller disc and one cloud
// fewer.
SkyStyle dawnSky(const Camera &cam, const Light &l)
{
    SkyStyle s;
    s.zenith = QColor(90, 120, 180);
    s.horizon = QColor(250, 200, 170);
    s.sunGlow = QColor(255, 230, 190);
    s.sun = cam.project(cam.eye() + normalized(l.sun) * 10000);
    s.sunRadius = 4;
    s.cloud = QColor(250, 210, 200, 170);
    s.clouds = 4;
    return s;
}

// The ground falls linearly from y = 0 at z0, and y goes up, so lower z is uphill. With the
// default slope 0.22 and z0 = 0, a row starting at z = 13 stands at y = -2.86.
double HillTown::groundY(double z) const
{
    return -slope * (z - z0);
}

void addHillTown(Scene &s, Rng &rng, const HillTown &t)
{
    // rng.pick(8) below indexes this palette, so the count passed there must match these eight
    // entries.
    static const QColor walls[]
        = {QColor(238, 198, 112), QColor(232, 166, 150), QColor(242, 238, 226), QColor(172, 202, 222),
           QColor(214, 120, 86),  QColor(120, 168, 148), QColor(246, 222, 170), QColor(200, 190, 210)};
    // The sloping ground: cobbled lanes between the rows of houses.
    const double zEnd = t.z1;
    // drop is the height lost over the whole town. With the defaults it is 0.22 * 160 = 35.2.
    const double drop = t.slope * (zEnd - t.z0);
    // The face is anchored at the low far edge (x0, -drop, z1). Its u axis runs along +x and its v
    // axis climbs back up the slope towards z0. Its height is the slope length: for the defaults
    // hypot(35.2, 160) ≈ 163.8.
    const V3 v = normalized({0, t.slope * (zEnd - t.z0), -(zEnd - t.z0)});
    const Face ground{{t.x0, -drop, zEnd}, {1, 0, 0}, v, t.x1 - t.x0, std::hypot(drop, zEnd - t.z0)};
    s.drawFace(ground, [&](QPainter &p) {
        p.fillRect(QRectF(0, 0, ground.w, ground.h), QColor(150, 140, 128));
        p.setPen(QPen(QColor(120, 112, 102), 0.05));
        // Courses are ruled every 0.35 face units down the slope; this is a flat texture, not
        // geometry.
        for (double y = 0; y < ground.h; y += 0.35)
            p.drawLine(QPointF(0, y), QPointF(ground.w, y));
    });
    // Each row plus its lane takes rowDepth + lane, which is 13 with the defaults, so rows start
    // at z = 0, 13, 26 and so on for as long as z < z1.
    for (double z = t.z0; z < zEnd; z += t.rowDepth + t.lane) {
        // Each row starts up to 3 units left of x0, so the house fronts of successive rows do not
        // line up.
        double x = t.x0 + rng.range(-3, 0);
        // Houses are laid side by side until the next one would start past x1, so the last house
        // may overhang x1 by up to its width.
        while (x < t.x1) {
            const double w = rng.range(5.5, 9.5);
            House h;
            h.x0 = x;
            h.x1 = x + w;
            h.z0 = z;
            h.z1 = z + t.rowDepth;
            // Every house in a row stands on the ground level at the row's uphill edge z.
            h.y0 = t.groundY(z);
            // floor(range(min, max + 0.99)) yields a whole number of floors from min to max. With
            // the defaults 2 to 4 that gives walls of 7, 10 or 13 units.
            h.wallH = std::floor(rng.range(t.minFloors, t.maxFloors + 0.99)) * 3.0 + 1.0;
            h.roofH = rng.range(1.6, 2.4);
            h.wall = rng.vary(walls[rng.pick(8)], 10);
            h.roof = rng.vary(QColor(188, 92, 58), 14);
            h.shutters = rng.chance(0.5) ? QColor(60, 110, 80) : QColor(110, 70, 45);
            h.azulejo = rng.chance(0.18);
            h.balconies = rng.chance(0.6);
            h.flatRoof = rng.chance(t.terraces);
            h.chimney = rng.chance(0.6);
            h.ridgeAlongX = !rng.chance(0.15);
            // Every house draws from rng in a fixed order. Adding, removing or reordering any of
            // these draws changes every later house in the picture.
            h.seed = rng.next();
            h.shadow = false;
            addHouse(s, h);
            // A 12% chance leaves a gap of 1.5 to 3 units before the next house; otherwise
            // neighbouring walls touch.
            x += w + (rng.chance(0.12) ? rng.range(1.5, 3) : 0.0);
        }
    }
}

void addSuspensionBridge(Scene &s, double x0, double x1, double z, double deckY, double tower0, double tower1,
                         double towerTop, const QColor &c)
{
    // Drawing is queued under the footprint x0..x1, z ± 10 and runs later in drawQueued. That is
    // why the parameters are captured by value, since they would be gone by then; only the scene
    // is held by reference.
    s.add({x0, z - 10, x1, z + 10}, [&s, x0, x1, z, deckY, tower0, tower1, towerTop, c] {
        const QColor steel = shade(c, 0.85);
        // The deck is a slab 3 units deep hanging below deckY, 20 wide in z.
        drawBoxNow(s, x0, z - 10, x1, z + 10, deckY - 3, deckY, shade(c, 0.7));
        // Each tower has two legs at z ± 9, rising from 60 below the deck to towerTop, tied by
        // three cross beams.
        for (double tx : {tower0, tower1}) {
            for (double tz : {z - 9, z + 9})
                drawBeam(s, {tx, deckY - 60, tz}, {tx, towerTop, tz}, 5, c);
            for (double y : {deckY + 10, (deckY + towerTop) / 2, towerTop - 4})
                drawBeam(s, {tx, y, z - 9}, {tx, y, z + 9}, 3, c);
        }
        // Side spans rise linearly from deckY at the ends to towerTop at the towers. The main span
        // is a parabola that meets towerTop at both towers, where k = ±1, and bottoms out at deckY
        // + 4 midway. With Alvarenza's bridge, x = 200 gives m = -100, half = 600 and k = 0.5, so
        // y = 9 + 121 * 0.25 = 39.25.
        auto cableY = [&](double x) {
            // Main span between the towers sags; the side spans fall to the anchorages.
            if (x < tower0)
                return deckY + (towerTop - deckY) * (x - x0) / (tower0 - x0);
            if (x > tower1)
                return deckY + (towerTop - deckY) * (x1 - x) / (x1 - tower1);
            const double m = (tower0 + tower1) / 2, half = (tower1 - tower0) / 2, k = (x - m) / half;
            return deckY + 4 + (towerTop - deckY - 4) * k * k;
        };
        for (double cz : {z - 9, z + 9}) {
            // Each cable is approximated by 60 straight beams. For a span of 3600, as at
            // Alvarenza, each beam is 60 units long.
            const int n = 60;
            for (int i = 0; i < n; ++i) {
                const double xa = x0 + (x1 - x0) * i / n, xb = x0 + (x1 - x0) * (i + 1) / n;
                drawBeam(s, {xa, cableY(xa), cz}, {xb, cableY(xb), cz}, 1.2, steel);
            }
            // Vertical hangers every 12 units run from the deck up to the cable on each side.
            for (double x = x0 + 12; x < x1; x += 12)
                drawBeam(s, {x, deckY, cz}, {x, cableY(x), cz}, 0.35, steel);
        }
    });
}

} // namespace artgen::scenes

namespace artgen::scenes {

namespace {

QColor lisbonWall(Rng &rng)
{
    // Same colours as the hill town's palette without its last entry, so pick(7) must match these
    // seven.
    static const QColor walls[]
        = {QColor(238, 198, 112), QColor(232, 166, 150), QColor(242, 238, 226), QColor(172, 202, 222),
           QColor(214, 120, 86),  QColor(120, 168, 148), QColor(246, 222, 170)};
    return rng.vary(walls[rng.pick(7)], 10);
}

// A house on a sloping lane: its walls stand on the uphill level, with a stone base below.
void laneHouse(Scene &s, Rng &rng, double x0, double x1, double z0, double z1, double slope, int laneSide)
{
    House h;
    h.x0 = x0;
    h.x1 = x1;
    h.z0 = z0;
    h.z1 = z1;
    // Lower z is uphill, so the floor sits level with the ground at the house's uphill edge z0,
    // and the ground falls away under the rest of it.
    h.y0 = -slope * z0;
    // range(2, 4.99) floored gives 2, 3 or 4 floors, so walls of 7, 10 or 13.
    h.wallH = std::floor(rng.range(2, 4.99)) * 3.0 + 1.0;
    h.roofH = rng.range(1.5, 2.2);
    h.wall = lisbonWall(rng);
    h.roof = rng.vary(QColor(188, 92, 58), 14);
    h.azulejo = rng.chance(0.25);
    h.balconies = rng.chance(0.7);
    h.shopFront = rng.chance(0.3);
    h.ridgeAlongX = false;
    h.seed = rng.next();
    h.shadow = false;
    addHouse(s, h);
    // Choose the wall facing the lane: houses on the -x side span up to x1, houses on the +x side
    // start at x0.
    const double x = laneSide < 0 ? x1 : x0;
    s.add({x - 0.1, z0, x + 0.1, z1}, [&s, x, z0, z1, slope] {
        // The stone base is a triangle in that wall's plane filling the wedge between the level
        // floor and the falling ground. For example z0 = 10, z1 = 18 at slope 0.27 gives a floor
        // at -2.7 and ground at -4.86 under the far end, a wedge 2.16 tall.
        s.fillPolygon({{x, -slope * z0, z0}, {x, -slope * z0, z1}, {x, -slope * z1, z1}}, QColor(170, 164, 150));
    });
}

// Alvarenza's lane climbs at this slope: the ground at z lies at y = -kLaneSlope * z.
constexpr double kLaneSlope = 0.27;

// The sky over the estuary, the far hills, the water far below and the red bridge.
void alvarenzaBackdrop(Scene &s, Rng &rng)
{
    SkyStyle sky;
    sky.zenith = QColor(50, 112, 200);
    sky.horizon = QColor(205, 222, 240);
    sky.clouds = 6;
    drawSky(s, sky, rng);
    drawDistantHills(s, rng, QColor(130, 150, 140), 5, 0.7);
    WaterStyle w;
    // The water lies at y = -40, far below the top of the lane, and starts 100 units out, so it
    // shows only past the town.
    w.y = -40;
    w.deep = QColor(30, 85, 125);
    w.sky = QColor(150, 185, 215);
    drawWater(s, -6000, 100, 6000, 6000, w, rng);
    // The bridge runs across the far water at z = 1300, with its towers at -700 and 500 rising to
    // 130.
    addSuspensionBridge(s, -2200, 1400, 1300, 5, -700, 500, 130, QColor(190, 52, 38));
}

// The lane's cobbles and the funicular's rails running down it, to zEnd.
void alvarenzaLane(Scene &s, double zEnd)
{
    const double slope = kLaneSlope;
    // The lane runs from z = -10 down to zEnd. The face hangs from its low end, and v climbs over
    // the length zEnd + 10. For zEnd = 110 that is a length of 120 and a rise of 32.4, ending at y
    // = 2.7, which is exactly the ground height -0.27 * -10.
    const V3 v = normalized({0, slope * (zEnd + 10), -(zEnd + 10)});
    const Face lane{{-2.8, -slope * zEnd, zEnd}, {1, 0, 0}, v, 5.6, std::hypot(slope * (zEnd + 10), zEnd + 10)};
    s.drawFace(lane, [&](QPainter &p) {
        p.fillRect(QRectF(0, 0, lane.w, lane.h), QColor(176, 170, 160));
        // A local generator with a fixed seed scatters the cobbles without consuming the scene's
        // rng, so the houses stay the same however many stones are drawn.
        Rng n(8);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 3000; ++i) {
            p.setBrush(n.chance(0.5) ? QColor(150, 144, 134) : QColor(196, 190, 180));
            p.drawEllipse(QPointF(n.range(0, lane.w), n.range(0, lane.h)), 0.09, 0.07);
        }
        // Two tracks of gauge 0.9, one centred 2.0 and one 3.6 across the 5.6-wide lane.
        for (double x : {1.55, 2.45, 3.15, 4.05})
            p.fillRect(QRectF(x - 0.05, 0, 0.1, lane.h), QColor(90, 88, 86));
        // Pale kerb strips 0.35 wide run along both edges.
        p.fillRect(QRectF(0, 0, 0.35, lane.h), QColor(200, 196, 186));
        p.fillRect(QRectF(lane.w - 0.35, 0, 0.35, lane.h), QColor(200, 196, 186));
    });
}

// The houses stepping down both sides of the lane.
void alvarenzaHouses(Scene &s, Rng &rng, double zEnd)
{
    const double slope = kLaneSlope;
    for (int side : {-1, 1}) {
        double z = -8;
        // Each side starts at z = -8 and lays houses 6 to 9.5 deep end to end while z < zEnd - 10.
        // The left side is built first, so it consumes rng before the right.
        while (z < zEnd - 10) {
            const double wz = rng.range(6, 9.5);
            if (side < 0)
                laneHouse(s, rng, -14, -2.8, z, z + wz, slope, -1);
            else
                laneHouse(s, rng, 2.8, 14, z, z + wz, slope, 1);
            z += wz;
        }
    }
}

// The funicular car: a yellow box stepped to the slope, hanging from its cable.
void addFunicular(Scene &s)
{
    const double slope = kLaneSlope;
    // The footprint spans z 14 to 23 around the car's centre at 18.5, which covers the car's
    // length of 8.
    s.add({-1.3, 14, 1.3, 23}, [&s, slope] {
        const double zc = 18.5;
        auto gy = [&](double z) { return -slope * z; };
        Extrusion car;
        // The profile runs ±4 along the lane about zc. Each corner is lifted 0.35 (floor) or 3.3
        // (roof) above the ground under that end, so the box tilts with the lane. At slope 0.27
        // the two ends differ by 2.16 in height.
        car.profile = {{-4, gy(zc - 4) + 0.35}, {4, gy(zc + 4) + 0.35}, {4, gy(zc + 4) + 3.3}, {-4, gy(zc - 4) + 3.3}};
        car.halfWidth = 1.15;
        car.colour = QColor(245, 196, 30);
        car.sideArt = [&](QPainter &p, bool) {
            p.fillRect(QRectF(-5, -20, 10, 30), QColor(245, 196, 30));
            for (double z = -3.6; z < 3.5; z += 1.4) {
                // Side art is measured from the ground height at the car's centre. Subtracting
                // gy(zc) steps each of the six windows down the slope with the car.
                const double base = gy(zc + z + 0.6) - gy(zc) + 1.7;
                p.fillRect(QRectF(z, base, 1.15, 1.2), QColor(50, 60, 70));
                p.fillRect(QRectF(z, base + 0.9, 1.15, 0.3), QColor(160, 180, 200));
            }
            p.setPen(QPen(QColor(255, 255, 255), 0.12));
            p.drawLine(QPointF(-4, gy(zc - 4) - gy(zc) + 1.3), QPointF(4, gy(zc + 4) - gy(zc) + 1.3));
            p.setPen(QPen(QColor(120, 90, 20), 0.1));
            p.drawLine(QPointF(-4, gy(zc - 4) - gy(zc) + 0.6), QPointF(4, gy(zc + 4) - gy(zc) + 0.6));
        };
        // Edge 2 is painted light grey. Edges 1 and 3 get a dark window band with a pale strip
        // above it and a small light panel below.
        car.edgeArt = [&](QPainter &p, int i, double w, double l) {
            p.fillRect(QRectF(0, 0, w, l), i == 2 ? QColor(220, 220, 220) : QColor(245, 196, 30));
            if (i == 1 || i == 3) {
                p.fillRect(QRectF(0.2, l * 0.15, w - 0.4, l * 0.4), QColor(50, 60, 70));
                p.fillRect(QRectF(0.2, l * 0.15, w - 0.4, l * 0.1), QColor(170, 190, 210));
                p.fillRect(QRectF(w * 0.3, l * 0.7, w * 0.4, l * 0.12), QColor(250, 250, 240));
            }
        };
        drawExtrusion(s, 0, zc, 0, 0, car);
        // A thin cable rises from the roof at zc up and back 1.5 towards lower z, which is uphill.
        drawBeam(s, {0, gy(zc) + 3.3, zc}, {0, gy(zc) + 4.3, zc - 1.5}, 0.05, QColor(30, 30, 30));
    });
}

// Street lamps on brackets and a few people walking the lane.
void alvarenzaLampsAndPeople(Scene &s)
{
    const double slope = kLaneSlope;
    // Lamps stand at z = 6, 22, 38 and 54. Each has an arm from the left-hand house fronts at x =
    // -2.8 out over the lane, raised 4.2 above the sloping ground there.
    for (double z = 6; z < 70; z += 16)
        s.add({-2.7, z, -2.6, z + 0.1}, [&s, z, slope] {
            const double y = -slope * z;
            drawBeam(s, {-2.8, y + 4.2, z}, {-2.0, y + 4.2, z}, 0.06, QColor(30, 30, 30));
            drawBoxNow(s, -2.2, z - 0.15, -1.9, z + 0.15, y + 3.7, y + 4.2, QColor(40, 40, 40));
        });
    // The last argument of each figure repeats the lane's ground height at that figure's z.
    addFigure(s, -1.9, 8, Facing::Front, Pose::Walk, 0.4, gangMember(Gang::Civilian, 1), 1.75, -slope * 8);
    addFigure(s, 2.0, 11, Facing::Back, Pose::Walk, 2.0, gangMember(Gang::Civilian, 4), 1.7, -slope * 11);
    addFigure(s, -2.1, 30, Facing::Back, Pose::Walk, 1.0, gangMember(Gang::Civilian, 5), 1.7, -slope * 30);
}

} // namespace

// Alvarenza: the old town's steep lane, the yellow funicular and the estuary below.
QImage locationsAlvarenza()
{
    // The fixed seed makes the picture the same on every run. The backdrop, lane and houses draw
    // from rng in this order, so reordering the calls changes the town.
    Rng rng(4101);
    Camera cam({0.6, 4.6, -7}, {0, -14, 70}, 62, {200, 140});
    Light light;
    light.sun = {-0.55, 0.65, 0.35};
    light.haze = QColor(205, 218, 232);
    light.hazeDistance = 800;
    Scene s(200, 140, cam, light);
    alvarenzaBackdrop(s, rng);
    // The lane and house rows end here; the houses stop once z reaches 100.
    const double zEnd = 110;
    alvarenzaLane(s, zEnd);
    alvarenzaHouses(s, rng, zEnd);
    addFunicular(s);
    alvarenzaLampsAndPeople(s);
    // All queued items must be drawn before the HUD, so that the HUD is painted on top of the
    // finished scene.
    s.drawQueued();
    drawHud(s.p(), {200, 140}, screenHud(3900, 0.95, QStringLiteral("10:10"), 101));
    return s.finish();
}

} // namespace artgen::scenes

namespace artgen::scenes {

namespace {

// The basilica's three round-arched portals along the foot of the west front, fw wide.
void basilicaPortals(QPainter &p, double fw, double base, const QColor &stone)
{
    for (int i = 0; i < 3; ++i) {
        // Portal centres sit at 0.2, 0.5 and 0.8 of the front's width. The middle portal is
        // larger: 3.4 wide and 7.5 tall against 2.4 and 5.8.
        const double cx = fw * (0.2 + 0.3 * i), pw = i == 1 ? 3.4 : 2.4, ph = i == 1 ? 7.5 : 5.8;
        QPainterPath portal;
        portal.moveTo(cx - pw / 2, base);
        portal.lineTo(cx - pw / 2, base - ph + pw / 2);
        // The straight jambs stop pw/2 short of the top, and this half circle of diameter pw
        // closes the arch over them.
        portal.arcTo(QRectF(cx - pw / 2, base - ph, pw, pw), 180, -180);
        portal.lineTo(cx + pw / 2, base);
        portal.closeSubpath();
        p.setBrush(shade(stone, 0.75));
        p.drawPath(portal.translated(0, 0));
        p.setBrush(QColor(70, 45, 30));
        // The dark door is the same arch shrunk to 0.8 of its width and 0.88 of its height about
        // the middle of its sill, so it stays on the ground line inside a stone frame. For the
        // middle portal that gives 2.72 by 6.6.
        QTransform in;
        in.translate(cx, base);
        in.scale(0.8, 0.88);
        in.translate(-cx, -base);
        p.drawPath(in.map(portal));
    }
}

// The rose window over the middle portal, with its twelve spokes.
void basilicaRose(QPainter &p, double fw, const QColor &stone)
{
    // In face units y runs down from the apex, so the rose centre sits 10.5 below the top. Its
    // stone ring has radius 3.2 and the glass inside it 2.7.
    const QPointF rose(fw / 2, 10.5);
    p.setBrush(shade(stone, 0.75));
    p.drawEllipse(rose, 3.2, 3.2);
    QRadialGradient g(rose, 2.8);
    g.setColorAt(0, QColor(200, 70, 60));
    g.setColorAt(0.5, QColor(40, 60, 120));
    g.setColorAt(1, QColor(30, 30, 50));
    p.setBrush(g);
    p.drawEllipse(rose, 2.7, 2.7);
    p.setPen(QPen(shade(stone, 0.8), 0.15));
    for (int k = 0; k < 12; ++k) {
        // Steps of pi / 6 give twelve spokes 30° apart.
        const double a = k * 3.14159 / 6;
        p.drawLine(rose, rose + QPointF(std::cos(a), std::sin(a)) * 2.7);
    }
    p.setPen(Qt::NoPen);
}

// A row of niches with statues over a moulding, and the gilded cross on the gable.
void basilicaNiches(QPainter &p, double fw, const QColor &stone)
{
    for (int k = 0; k < 5; ++k) {
        // Five niches centred at 0.14, 0.32, 0.5, 0.68 and 0.86 of the width, spanning 15.5 to
        // 18.3 down from the apex, which places them under the rose's lowest point at 13.7.
        const QRectF n(fw * (0.14 + k * 0.18) - 0.6, 15.5, 1.2, 2.8);
        p.setBrush(shade(stone, 0.7));
        p.drawRoundedRect(n, 0.6, 0.6);
        p.setBrush(shade(stone, 1.12));
        p.drawEllipse(QPointF(n.center().x(), n.top() + 0.6), 0.3, 0.35);
        // Each statue is a small head and a narrow body in a lighter stone than the niche.
        p.drawRect(QRectF(n.center().x() - 0.3, n.top() + 0.9, 0.6, 1.6));
    }
    p.fillRect(QRectF(0, 14.5, fw, 0.4), shade(stone, 1.12));
    p.setBrush(QColor(230, 200, 90));
    // The cross sits on the centre line, starting 0.5 above the apex.
    p.drawRect(QRectF(fw / 2 - 0.08, -0.5, 0.16, 2.2));
}

// The west front, drawn on its own face just before the nave: a gable of coursed stone with
// the portals, the rose window and the niches.
void addBasilicaFront(Scene &s, double fx0, double fw, double z, double naveH, const QColor &stone)
{
    // The thin footprint just in front of the nave's end at z makes the front its own queued item,
    // separate from the nave house.
    s.add({fx0, z - 0.3, fx0 + fw, z - 0.1}, [&s, fx0, fw, z, naveH, stone] {
        // The face hangs from the apex height naveH + 6.5 down to the ground, 0.2 in front of z.
        // Its gable shoulders lie 6.5 below the apex, which is the nave's wall height.
        const Face f{{fx0, naveH + 6.5, z - 0.2}, {1, 0, 0}, {0, -1, 0}, fw, naveH + 6.5};
        QPainterPath gable;
        gable.moveTo(0, f.h);
        gable.lineTo(0, 6.5);
        gable.lineTo(fw / 2, 0);
        gable.lineTo(fw, 6.5);
        gable.lineTo(fw, f.h);
        gable.closeSubpath();
        s.drawFace(
            f,
            [&](QPainter &p) {
                p.fillRect(QRectF(0, 0, fw, f.h), stone);
                p.setPen(QPen(shade(stone, 0.85), 0.05));
                // Stone courses are ruled every 0.6 down the whole front.
                for (double y = 0.6; y < f.h; y += 0.6)
                    p.drawLine(QPointF(0, y), QPointF(fw, y));
                p.setPen(Qt::NoPen);
                basilicaPortals(p, fw, f.h, stone);
                basilicaRose(p, fw, stone);
                basilicaNiches(p, fw, stone);
            },
            {}, Scene::Shade | Scene::Haze, gable);
    });
}

// The twin-towered basilica: a nave with a gabled front, two towers with copper spires.
void addBasilica(Scene &s, double x, double z, const QColor &stone, const QColor &copper)
{
    // Sizes: 26 wide overall with two towers of 7.5, which leaves the nave 11 wide and 40 deep.
    const double w = 26, naveH = 22, towerW = 7.5, towerH = 40;
    House nave;
    nave.x0 = x - w / 2 + towerW;
    nave.x1 = x + w / 2 - towerW;
    nave.z0 = z;
    nave.z1 = z + 40;
    nave.wallH = naveH;
    nave.roofH = 7;
    nave.ridgeAlongX = false;
    nave.wall = stone;
    nave.roof = copper;
    nave.trim = shade(stone, 1.1);
    nave.chimney = false;
    nave.seed = 900;
    addHouse(s, nave);
    // The front's width of 26 - 15 = 11 equals the nave's width, so it exactly closes the nave's
    // end.
    const double fx0 = x - w / 2 + towerW, fw = w - 2 * towerW;
    addBasilicaFront(s, fx0, fw, z, naveH, stone);
    for (int sgn : {-1, 1}) {
        // Tower centres lie 9.25 either side of x, each flush with the outer edge of the 26-unit
        // width.
        const double tx = x + sgn * (w / 2 - towerW / 2);
        addTower(s, tx, z + towerW / 2 - 0.5, towerW, towerH, stone, copper, false);
    }
}

// Cobbles over the road of the old port, in rows, some stones lighter and some darker.
void portVarenneCobbles(Scene &s)
{
    // The cobbles cover the 7.2-wide road from z -10 to 66, a texture 7.2 by 76. Rows are 0.22
    // deep.
    groundRect(s, -3.6, -10, 3.6, 66, QColor(118, 108, 98), [](QPainter &p) {
        p.setPen(QPen(QColor(84, 78, 72), 0.05));
        for (double y = 0; y < 76; y += 0.22)
            p.drawLine(QPointF(0, y), QPointF(7.2, y));
        Rng n(12);
        for (double y = 0; y < 76; y += 0.22)
            for (double x = std::fmod(y * 7, 0.3); x < 7.2; x += 0.3)
                p.drawLine(QPointF(x, y), QPointF(x, y + 0.22));
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 1500; ++i) {
            p.setBrush(n.chance(0.5) ? QColor(150, 140, 128, 120) : QColor(90, 84, 78, 100));
            // Tinted stones are snapped to the joint grid: 24 columns of 0.3 make 7.2, and 340
            // rows of 0.22 make 74.8.
            p.drawRect(QRectF(std::floor(n.range(0, 24)) * 0.3, std::floor(n.range(0, 340)) * 0.22, 0.3, 0.22));
        }
    });
}

// Tall stone fronts with shops down both sides of the street.
void portVarenneFronts(Scene &s, Rng &rng)
{
    // All three fronts share these settings. The second then gets a darker wall and a red awning,
    // and the third a warmer wall with no shop.
    std::vector<Facade> stone(3);
    for (auto &f : stone) {
        f.wall = QColor(184, 176, 162);
        f.trim = QColor(206, 200, 188);
        f.glass = QColor(60, 72, 88);
        f.floorH = 3.6;
        f.windowW = 1.1;
        f.windowH = 2.2;
        f.pitch = 2.6;
        f.shop = true;
        f.signColour = QColor(40, 60, 50);
        f.signText = QColor(236, 220, 170);
    }
    stone[1].wall = QColor(160, 150, 136);
    stone[1].awning = QColor(150, 40, 40);
    stone[2].wall = QColor(196, 180, 150);
    stone[2].shop = false;
    // The two rows mirror each other across the street, each with its own four sign names.
    addBlockRow(s, rng, -1, -5.6, 14, -8, 64, 12, 19, stone, {"BISTRO ODILE", "CHAPEAUX", "LA GRISE", "ANTIQUES"});
    addBlockRow(s, rng, 1, 5.6, 14, -8, 64, 12, 19, stone, {"BOULANGERIE", "CAFE DU PORT", "GALERIE", "FROMAGES"});
}

} // namespace

// Port Varenne: a cobbled street of the old port, ending at the twin-towered basilica.
QImage locationsPortVarenne()
{
    Rng rng(4202);
    Camera cam({1.2, 2.1, -8}, {-0.4, 8.5, 60}, 60, {200, 140});
    Light light;
    light.sun = {-0.7, 0.55, -0.25};
    light.sunColour = QColor(150, 130, 100);
    light.haze = QColor(205, 212, 222);
    light.hazeDistance = 500;
    Scene s(200, 140, cam, light);
    SkyStyle sky;
    sky.zenith = QColor(70, 120, 190);
    sky.horizon = QColor(210, 222, 236);
    sky.clouds = 7;
    drawSky(s, sky, rng);
    // A plain square from z 60 to 200 surrounds the basilica beyond the street's end.
    groundRect(s, -60, 60, 60, 200, QColor(150, 145, 138), {});
    StreetStyle st;
    st.roadHalf = 3.6;
    st.walk = 2.0;
    // The street ends at z = 66, where the cobbles end, short of the basilica at 74.
    st.z1 = 66;
    st.asphalt = QColor(120, 112, 104);
    st.walkColour = QColor(172, 166, 156);
    // Lines in the asphalt colour make the road markings vanish under the cobbles.
    st.lines = QColor(120, 112, 104);
    drawStreetZ(s, st, rng);
    // The cobbles are drawn after the street so they cover its road.
    portVarenneCobbles(s);
    portVarenneFronts(s, rng);
    addBasilica(s, 0, 74, QColor(200, 194, 180), QColor(96, 150, 128));
    // The lamps alternate sides: left at 6, 18 … 54, right 6 further on.
    for (double z = 6; z < 60; z += 12) {
        addLamp(s, -4.9, z, -1);
        addLamp(s, 4.9, z + 6, 1);
    }
    for (int i = 0; i < 7; ++i) {
        // Walkers keep to the pavements, 4 to 5.2 from the centre on either side, and each one
        // takes its side, place, facing, pose value and height from rng.
        const double x = rng.chance(0.5) ? rng.range(-5.2, -4) : rng.range(4, 5.2);
        addFigure(s, x, rng.range(4, 50), rng.chance(0.5) ? Facing::Front : Facing::Back, Pose::Walk, rng.range(0, 6),
                  gangMember(Gang::Civilian, i), rng.range(1.65, 1.85));
    }
    CarStyle car;
    car.body = Body::Coupe;
    car.paint = QColor(40, 70, 120);
    addCar(s, 1.8, 20, 0.02, car);
    s.drawQueued();
    drawHud(s.p(), {200, 140}, screenHud(61800, 0.8, QStringLiteral("17:55"), 112));
    return s.finish();
}

namespace {

// The dusk sky over Bellcaster, the far skyline, the wide street with its tram tracks and
// pools of lamplight.
void bellcasterStreet(Scene &s, Rng &rng)
{
    SkyStyle sky;
    sky.zenith = QColor(40, 46, 110);
    sky.horizon = QColor(246, 150, 110);
    sky.cloud = QColor(230, 130, 140, 150);
    sky.clouds = 4;
    drawSky(s, sky, rng);
    drawDistantSkyline(s, rng, QColor(70, 60, 100), 10, 40);
    StreetStyle st;
    st.roadHalf = 6.5;
    st.walk = 3.5;
    st.asphalt = QColor(84, 82, 88);
    drawStreetZ(s, st, rng);
    // A fully transparent ground rectangle serves only to paint rails over the road. The rails at
    // 0.55/1.95 and 2.45/3.85 across its 4.4 width make two tracks centred at x = -0.95 and 0.95,
    // running the texture's full 410 length.
    groundRect(s, -2.2, -10, 2.2, 400, QColor(0, 0, 0, 0), [](QPainter &p) {
        for (double x : {0.55, 1.95, 2.45, 3.85})
            p.fillRect(QRectF(x - 0.06, 0, 0.12, 410), QColor(150, 150, 155));
    });
    // These glows match the lamp positions in locationsBellcaster (±7.8, the same z steps) and
    // must be moved with them.
    for (double z = 4; z < 120; z += 16) {
        groundGlow(s, -7.8, z, 6, QColor(255, 200, 140, 120));
        groundGlow(s, 7.8, z + 8, 6, QColor(255, 200, 140, 120));
    }
}

// Towers over the laneways on both sides: glass, brick with neon signs, banded concrete.
void bellcasterTowers(Scene &s, Rng &rng)
{
    // Three facades: a glass tower, neon-signed brick with shops, and banded concrete, each with
    // its own chance of lit windows.
    std::vector<Facade> towers(3);
    towers[0].glassTower = true;
    towers[0].glass = QColor(60, 70, 110);
    towers[0].trim = QColor(120, 120, 140);
    towers[0].wall = QColor(110, 110, 130);
    towers[0].litChance = 0.45;
    towers[1].wall = QColor(150, 110, 90);
    towers[1].brick = true;
    towers[1].shop = true;
    towers[1].neon = true;
    towers[1].signColour = QColor(30, 30, 40);
    towers[1].signText = QColor(255, 210, 90);
    towers[1].litChance = 0.55;
    towers[2].wall = QColor(200, 190, 170);
    towers[2].stripes = true;
    towers[2].glass = QColor(70, 80, 100);
    towers[2].litChance = 0.4;
    addBlockRow(s, rng, -1, -10, 18, -5, 200, 18, 75, towers, {"LANTERN BAR", "NOODLES", "RECORDS", "ESPRESSO"});
    addBlockRow(s, rng, 1, 10, 18, -5, 200, 18, 75, towers, {"ARCADE", "DUMPLINGS", "VINTAGE", "THE LANES"});
}

// The overhead wires and the green tram under them, its pole touching the wire.
void bellcasterTram(Scene &s)
{
    s.add({-0.2, 0, 0.2, 200}, [&s] {
        // Two wires along z at x = ±1.4 and 5.8 high, with cross spans 6.4 high every 25 units.
        for (double x : {-1.4, 1.4})
            drawBeam(s, {x, 5.8, -5}, {x, 5.8, 200}, 0.03, QColor(30, 30, 35));
        for (double z = 10; z < 200; z += 25)
            drawBeam(s, {-9, 6.4, z}, {9, 6.4, z}, 0.03, QColor(30, 30, 35));
    });
    CarStyle tram;
    tram.body = Body::Tram;
    tram.paint = QColor(30, 110, 70);
    tram.paint2 = QColor(238, 226, 190);
    tram.lightsOn = true;
    addCar(s, 0, 17, 0.0, tram);
    s.add({-0.3, 15, 0.3, 19, 1}, [&s] {
        // The tram's pole runs from 3.4 at z = 17 up to the wire height 5.8 one unit back, ending
        // in a short crossbar at that height.
        drawBeam(s, {0, 3.4, 17}, {0, 5.8, 16}, 0.06, QColor(30, 30, 30));
        drawBeam(s, {-1.0, 5.8, 16}, {1.0, 5.8, 16}, 0.05, QColor(30, 30, 30));
    });
}

} // namespace

// Bellcaster: towers over the laneways, and a tram running through the dusk.
QImage locationsBellcaster()
{
    Rng rng(4303);
    Camera cam({-6.5, 2.4, -4}, {0.8, 8.5, 50}, 64, {200, 140});
    Light light;
    light.sun = {0.8, 0.12, 0.5};
    light.sunColour = QColor(150, 80, 60);
    light.ambient = QColor(90, 88, 130);
    light.haze = QColor(150, 110, 140);
    light.hazeDistance = 420;
    // With night set, the low red sun reads as dusk. The lamps below are lit to match the glows
    // laid on the street.
    light.night = true;
    Scene s(200, 140, cam, light);
    bellcasterStreet(s, rng);
    bellcasterTowers(s, rng);
    bellcasterTram(s);
    for (double z = 4; z < 120; z += 16) {
        addLamp(s, -7.8, z, -1, true);
        addLamp(s, 7.8, z + 8, 1, true);
    }
    CarStyle cab;
    cab.body = Body::Taxi;
    cab.paint = QColor(240, 200, 40);
    cab.lightsOn = true;
    addCar(s, 4.5, 12, 0.0, cab);
    // Six passers-by use civilian variants 2 to 7 and stand on the pavements 7.5 to 9.5 from the
    // centre.
    for (int i = 0; i < 6; ++i)
        addFigure(s, rng.chance(0.5) ? rng.range(-9.5, -7.5) : rng.range(7.5, 9.5), rng.range(3, 40),
                  rng.chance(0.5) ? Facing::Front : Facing::Back, Pose::Walk, rng.range(0, 6),
                  gangMember(Gang::Civilian, i + 2));
    s.drawQueued();
    drawHud(s.p(), {200, 140}, screenHud(88450, 0.9, QStringLiteral("20:15"), 123));
    return s.finish();
}

namespace {

// Oldenvale's countryside: a patchwork of fields, and the gravel lane between low stone walls
// up to the manor.
void oldenvaleFields(Scene &s)
{
    // The fields cover a ground rectangle 1000 wide and 1020 deep, patched with 40 translucent
    // rectangles from a fixed seed.
    groundRect(s, -500, -20, 500, 1000, QColor(150, 150, 80), [](QPainter &p) {
        Rng n(21);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 40; ++i) {
            p.setBrush(n.chance(0.5) ? QColor(170, 160, 90, 150) : QColor(110, 140, 70, 150));
            p.drawRect(QRectF(n.range(0, 900), n.range(0, 900), n.range(40, 160), n.range(40, 160)));
        }
    });
    // The gravel lane is 3.2 wide up to z = 62. Stone walls 0.4 thick and 0.8 high line it at
    // ±1.9, so the cypresses at ±2.9 stand just outside them.
    groundRect(s, -1.6, -20, 1.6, 62, QColor(214, 200, 164), {});
    addBox(s, -2.3, -20, -1.9, 58, 0, 0.8, QColor(186, 176, 154));
    addBox(s, 1.9, -20, 2.3, 58, 0, 0.8, QColor(186, 176, 154));
}

// A row of vines along z at x, leafy on both sides with a bumpy top.
void addVineRow(Scene &s, double x, double z0, double z1)
{
    s.add({x - 0.35, z0, x + 0.35, z1}, [&s, x, z0, z1] {
        const double h = 1.4;
        // The two sides run in opposite directions, the left from z1 back towards z0 and the right
        // from z0 forwards, so each face reads correctly from its own side. Both are 1.4 tall.
        const Face sides[2] = {{{x - 0.35, h, z1}, {0, 0, -1}, {0, -1, 0}, z1 - z0, h},
                               {{x + 0.35, h, z0}, {0, 0, 1}, {0, -1, 0}, z1 - z0, h}};
        for (const Face &f : sides) {
            QPainterPath bumps(QPointF(0, h));
            // The top edge waves between 0 and 0.3 below the face's top. Adding x to the phase
            // makes neighbouring rows differ.
            for (double u = 0; u <= f.w; u += 0.5)
                bumps.lineTo(u, 0.15 + 0.15 * std::sin(u * 2.3 + x));
            bumps.lineTo(f.w, h);
            bumps.closeSubpath();
            s.drawFace(
                f,
                [&](QPainter &p) {
                    p.fillRect(QRectF(0, 0, f.w, h), QColor(70, 118, 44));
                    // The seed comes from x, so each row's leaves differ from its neighbours' but
                    // stay the same between runs. Both sides of a row share the same scatter.
                    Rng n(std::uint64_t(x * 100 + 7));
                    p.setPen(Qt::NoPen);
                    // The leaf count is five per unit of row length.
                    for (int i = 0; i < int(f.w * 5); ++i) {
                        p.setBrush(n.chance(0.5) ? QColor(110, 160, 60) : QColor(40, 80, 30));
                        p.drawEllipse(QPointF(n.range(0, f.w), n.range(0.1, h - 0.2)), 0.22, 0.16);
                    }
                    // Posts every 4.5 along the row, with a darker soil band at the foot.
                    for (double u = 0; u < f.w; u += 4.5)
                        p.fillRect(QRectF(u, 0.2, 0.08, h), QColor(110, 90, 70));
                    p.fillRect(QRectF(0, h - 0.25, f.w, 0.25), QColor(90, 70, 50, 160));
                },
                {}, Scene::Shade | Scene::Haze, bumps);
        }
        // A flat green top at 1.35, just under the face height, caps the row between its two
        // sides.
        s.fillPolygon({{x - 0.35, 1.35, z0}, {x + 0.35, 1.35, z0}, {x + 0.35, 1.35, z1}, {x - 0.35, 1.35, z1}},
                      QColor(96, 146, 56));
    });
}

// The stone manor at the top of the lane, with a lower wing.
void addManor(Scene &s)
{
    House manor;
    manor.x0 = -12;
    manor.x1 = 12;
    manor.z0 = 64;
    manor.z1 = 76;
    manor.wallH = 9;
    manor.roofH = 3.4;
    manor.wall = QColor(214, 196, 160);
    manor.trim = QColor(236, 226, 206);
    manor.roof = QColor(170, 90, 60);
    manor.shutters = QColor(80, 100, 110);
    manor.seed = 440;
    addHouse(s, manor);
    // The wing copies every manor field, then takes x 12 to 20, so it abuts the manor's east wall,
    // is 8 deep instead of 12 and 6 high instead of 9.
    House wing = manor;
    wing.x0 = 12;
    wing.x1 = 20;
    wing.z1 = 72;
    wing.wallH = 6;
    wing.seed = 441;
    addHouse(s, wing);
}

} // namespace

// The countryside: rows of vines on a gentle slope up to a stone manor.
QImage locationsOldenvale()
{
    Rng rng(4404);
    Camera cam({-1.5, 6.5, -10}, {1.5, 3.8, 60}, 60, {200, 140});
    Light light;
    light.sun = {-0.6, 0.6, -0.3};
    light.haze = QColor(200, 215, 230);
    light.hazeDistance = 600;
    Scene s(200, 140, cam, light);
    SkyStyle sky;
    sky.zenith = QColor(45, 110, 205);
    sky.horizon = QColor(200, 220, 240);
    sky.clouds = 7;
    drawSky(s, sky, rng);
    drawDistantHills(s, rng, QColor(120, 150, 120), 14, 0.4);
    drawDistantHills(s, rng, QColor(100, 140, 80), 7, 0.6);
    oldenvaleFields(s);
    // Vine rows every 2.4 from 4 out to 68.8, 28 on each side, leaving the lane and the cypresses
    // clear between ±4.
    for (double x = 4; x < 70; x += 2.4)
        addVineRow(s, x, -6, 54);
    for (double x = -4; x > -70; x -= 2.4)
        addVineRow(s, x, -6, 54);
    // Cypresses alternate along the walls: left at 4, 11 … 53, right 3.5 further on.
    for (double z = 4; z < 60; z += 7) {
        addTree(s, rng, -2.9, z, 8.5, TreeKind::Cypress, QColor(38, 70, 40));
        addTree(s, rng, 2.9, z + 3.5, 8.5, TreeKind::Cypress, QColor(38, 70, 40));
    }
    addManor(s);
    addTree(s, rng, -20, 70, 12, TreeKind::Leafy, QColor(70, 120, 50));
    addTree(s, rng, 26, 80, 11, TreeKind::Leafy, QColor(70, 120, 50));
    CarStyle pickup;
    pickup.body = Body::Pickup;
    pickup.paint = QColor(120, 140, 150);
    addCar(s, 0, 16, 0.05, pickup);
    // All queued items are drawn before the HUD so it sits on top, as in the other location
    // pictures.
    s.drawQueued();
    drawHud(s.p(), {200, 140}, screenHud(19900, 1.0, QStringLiteral("13:40"), 134));
    return s.finish();
}

} // namespace artgen::scenes
