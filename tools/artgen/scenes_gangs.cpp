// In-game pictures of the gangs, each in its colours and on its turf.
#include "scenes_list.h"

#include <cmath>

namespace artgen::scenes {

using namespace scene;

namespace {

// A washing line between two posts with clothes pegged on it.
void washingLine(Scene &s, V3 a, V3 b, const std::vector<QColor> &clothes, Rng &rng)
{
    // The seed is taken from rng when the line is added. This advances the caller's rng by exactly
    // one value, however many clothes there are, and the sizes are fixed before the callback runs.
    const std::uint64_t seed = rng.next();
    const Footprint fp{std::min(a.x, b.x) - 0.2, std::min(a.z, b.z) - 0.2, std::max(a.x, b.x) + 0.2,
                       std::max(a.z, b.z) + 0.2, 1};
    // The callback runs later, so a, b and clothes are captured by value. Only the scene is
    // captured by reference and must outlive the queue.
    s.add(fp, [&s, a, b, clothes, seed] {
        Rng n(seed);
        for (const V3 &post : {a, b})
            drawBeam(s, post - V3{0, post.y - (a.y - 1.9), 0}, post, 0.06, QColor(80, 80, 84));
        // With no clothes, the loop is skipped and only the posts and line are drawn.
        const int k = int(clothes.size());
        for (int i = 0; i < k; ++i) {
            // Clothes are centred in equal slots along the line. With k = 5, t = 0.1, 0.3, 0.5,
            // 0.7 and 0.9, and the sine sag of up to 0.15 m is greatest for the middle piece.
            const double t = (i + 0.5) / k;
            const V3 at = a + (b - a) * t - V3{0, 0.15 * std::sin(t * 3.14159), 0};
            const V3 along = normalized(b - a);
            const double w = n.range(0.35, 0.6), h = n.range(0.45, 0.8);
            const V3 p0 = at - along * (w / 2), p1 = at + along * (w / 2);
            // Each piece hangs straight down from its point on the line, h tall and w wide along
            // the line's direction.
            s.fillPolygon({p0, p1, p1 - V3{0, h, 0}, p0 - V3{0, h, 0}}, clothes[size_t(i)], true);
        }
        // The line is drawn last, over the tops of the clothes.
        drawBeam(s, a, b, 0.02, QColor(230, 230, 230));
    });
}

} // namespace

// The Rooftops crew on a terrace high over the old town.
QImage gangsRooftops()
{
    Rng rng(3101);
    Camera cam({1.5, 17.6, -7.5}, {-0.5, 9.0, 24}, 60, {200, 140});
    Light light;
    light.sun = {-0.6, 0.7, -0.4};
    light.haze = QColor(200, 214, 230);
    light.hazeDistance = 700;
    Scene s(200, 140, cam, light);
    SkyStyle sky;
    sky.zenith = QColor(50, 110, 200);
    sky.horizon = QColor(200, 220, 240);
    sky.clouds = 6;
    drawSky(s, sky, rng);
    drawDistantHills(s, rng, QColor(130, 150, 150), 5, 0.6);
    WaterStyle w;
    w.y = -48;
    w.deep = QColor(30, 80, 120);
    w.sky = QColor(150, 185, 215);
    drawWater(s, -6000, 150, 6000, 6000, w, rng);
    // These heights equal the estuary helper's bridge for waterY = -48: -48 + 45 = -3 and -48 +
    // 170 = 122.
    addSuspensionBridge(s, -1800, 1800, 1000, -3, -520, 520, 122, QColor(190, 52, 38));
    House terrace;
    terrace.x0 = -9;
    terrace.x1 = 9;
    terrace.z0 = -12;
    terrace.z1 = 6;
    terrace.y0 = 3;
    // The terrace roof is at y0 + wallH = 13, the height y used for the figures below.
    terrace.wallH = 10;
    terrace.flatRoof = true;
    terrace.parapet = false;
    terrace.wall = QColor(240, 236, 226);
    terrace.seed = 77;
    terrace.shadow = false;
    addHouse(s, terrace);
    HillTown town;
    town.z0 = 9;
    town.z1 = 150;
    town.x0 = -90;
    town.x1 = 90;
    addHillTown(s, rng, town);
    // TV aerials and a water tank on the terrace.
    s.add({6.5, 3.5, 8.5, 5.5, 1}, [&s] {
        // The tank sits on the roof from y = 13 to 14.4, and the aerial mast rises from its top to
        // 16.5.
        drawBoxNow(s, 6.6, 3.6, 8.4, 5.4, 13, 14.4, QColor(120, 140, 160));
        drawBeam(s, {7.5, 14.4, 4.5}, {7.5, 16.5, 4.5}, 0.05, QColor(60, 60, 60));
        drawBeam(s, {6.8, 16.2, 4.5}, {8.2, 16.2, 4.5}, 0.04, QColor(60, 60, 60));
        drawBeam(s, {7.0, 15.7, 4.5}, {8.0, 15.7, 4.5}, 0.04, QColor(60, 60, 60));
    });
    const QColor blue(125, 190, 240), white(248, 248, 248);
    // The line is at 14.9, so its posts, 1.9 m tall, stand on the roof at 13.
    washingLine(s, {-7.5, 14.9, 4.5}, {-1.5, 14.9, 5.2}, {white, blue, white, QColor(230, 120, 120), blue}, rng);
    const double y = 13.0;
    Outfit a = gangMember(Gang::Telhados, 0), b = gangMember(Gang::Telhados, 1), c = gangMember(Gang::Telhados, 2),
           d = gangMember(Gang::Telhados, 3);
    b.bat = true;
    d.gun = true;
    addFigure(s, -2.6, 0.2, Facing::Front, Pose::Stand, 0, a, 1.8, y);
    addFigure(s, -0.6, -1.0, Facing::Front, Pose::Stand, 0, b, 1.82, y);
    addFigure(s, 1.5, 0.0, Facing::Right, Pose::Lean, 0, c, 1.78, y);
    addFigure(s, 3.4, 1.0, Facing::Front, Pose::Wave, 0, d, 1.8, y);
    s.drawQueued();
    drawHud(s.p(), {200, 140}, screenHud(5400, 1.0, QStringLiteral("11:20"), 61));
    return s.finish();
}

namespace {

// The cobbled yard before the rail viaduct, and its brick arches with lit workshops under them.
void railArchesYard(Scene &s)
{
    // The yard is 160 by 24 m (x -80 to 80, z -10 to 14). It ends at z = 14, where the viaduct
    // begins.
    groundRect(s, -80, -10, 80, 14, QColor(70, 68, 66), [](QPainter &p) {
        p.setPen(QPen(QColor(50, 48, 46), 0.04));
        for (double y = 0; y < 24; y += 0.3)
            p.drawLine(QPointF(0, y), QPointF(160, y));
    });
    groundGlow(s, 0.5, 9, 7, QColor(255, 150, 60, 170));
    groundGlow(s, -9, 5, 6, QColor(255, 200, 120, 130));
    Building viaduct;
    viaduct.x0 = -80;
    viaduct.x1 = 80;
    viaduct.z0 = 14;
    viaduct.z1 = 24;
    viaduct.height = 10;
    viaduct.facade.wall = QColor(120, 62, 48);
    viaduct.facade.trim = QColor(140, 90, 70);
    viaduct.facade.brick = true;
    viaduct.facade.arcade = true;
    viaduct.facade.arcadePitch = 9.5;
    viaduct.facade.arcadeH = 7.6;
    viaduct.facade.floorH = 20;
    viaduct.facade.litChance = 0.5;
    viaduct.facade.seed = 12;
    viaduct.roofDetail = false;
    // floorH of 20 is higher than the viaduct's height of 10.
    addBuilding(s, viaduct);
    // The lamp at (-9, 4) stands next to the light pool placed at (-9, 5).
    addLamp(s, -9, 4, -1, true);
}

// A late train crossing the viaduct.
void addLateTrain(Scene &s)
{
    // Both cars are queued together in one footprint along the viaduct's middle at z = 19.
    s.add({-60, 16, 60, 22, 1}, [&s] {
        CarStyle train;
        train.body = Body::Tram;
        train.paint = QColor(60, 64, 76);
        train.paint2 = QColor(150, 150, 160);
        train.lightsOn = true;
        // 1.5708 is π/2, and the last argument, 10, equals the viaduct's height. The two cars are
        // 15 m apart.
        drawCar(s, -6, 19, 1.5708, train, 10);
        drawCar(s, 9, 19, 1.5708, train, 10);
    });
}

// The brazier the gang warms itself at: a rusty drum, three tongues of fire and their glow.
void addBrazier(Scene &s)
{
    groundGlow(s, 4.2, 4.5, 4, QColor(255, 140, 50, 190));
    // The drum and its flames are queued as one item, so the flames are painted right after the
    // drum in the queue's order.
    s.add({3.9, 4.2, 4.5, 4.8}, [&s] {
        drawBoxNow(s, 3.9, 4.2, 4.5, 4.8, 0, 0.9, QColor(70, 50, 40));
        QPainter &p = s.p();
        // The flames are drawn in pixels: px converts metres at the drum's depth into pixels, so
        // the fire shrinks with distance.
        s.canvas().resetTransform();
        const QPointF c = s.cam().project({4.2, 0.9, 4.5});
        const double px = s.cam().pixelsPerMetre(s.cam().depth({4.2, 0.9, 4.5}));
        p.setPen(Qt::NoPen);
        // Each row is an x offset, a height and a half-width in metres. For example, the third
        // tongue is 0.95 m tall and 0.44 m wide at the base.
        const double tongues[][3] = {{-0.16, 0.55, 0.16}, {0.1, 0.75, 0.18}, {0.0, 0.95, 0.22}};
        for (const auto &t : tongues) {
            QPainterPath flame;
            const QPointF b = c + QPointF(t[0] * px, 0);
            flame.moveTo(b + QPointF(-t[2] * px, 0));
            flame.quadTo(b + QPointF(-t[2] * px, -t[1] * 0.6 * px), b + QPointF(t[0] * 0.5 * px, -t[1] * px));
            flame.quadTo(b + QPointF(t[2] * px, -t[1] * 0.5 * px), b + QPointF(t[2] * px, 0));
            flame.closeSubpath();
            QLinearGradient g(b, b - QPointF(0, t[1] * px));
            g.setColorAt(0, QColor(255, 240, 170, 240));
            g.setColorAt(0.5, QColor(255, 150, 40, 220));
            g.setColorAt(1, QColor(230, 60, 20, 120));
            p.setBrush(g);
            p.drawPath(flame);
        }
        // The halo has a 3 m radius at the drum's depth and fades to fully transparent at its
        // edge.
        QRadialGradient halo(c, 3 * px);
        halo.setColorAt(0, QColor(255, 150, 60, 70));
        halo.setColorAt(1, QColor(255, 150, 60, 0));
        p.setBrush(halo);
        p.drawEllipse(c, 3 * px, 3 * px);
    });
}

} // namespace

// The Crows by their motorbikes under the rail arches at night.
QImage gangsRailArches()
{
    Rng rng(3202);
    Camera cam({-4.5, 1.8, -6.5}, {1.0, 4.2, 18}, 62, {200, 140});
    Light light = nightLight();
    light.ambient = QColor(70, 70, 100);
    Scene s(200, 140, cam, light);
    drawSky(s, nightSky(), rng);
    drawDistantSkyline(s, rng, QColor(30, 30, 50), 4, 14);
    railArchesYard(s);
    addLateTrain(s);
    addBrazier(s);
    const QColor mustard(216, 172, 40), slate(90, 98, 110);
    Outfit rider = gangMember(Gang::Corbeaux, 0);
    addMotorbike(s, -1.8, 7.5, 1.2, mustard, &rider);
    // The second bike gets a null rider pointer, so it stands without a rider.
    addMotorbike(s, 2.6, 9.5, 1.9, slate, nullptr);
    addFigure(s, 5.6, 5.6, Facing::Left, Pose::Stand, 0, gangMember(Gang::Corbeaux, 1));
    addFigure(s, 2.6, 4.0, Facing::Front, Pose::Stand, 0, gangMember(Gang::Corbeaux, 2));
    addFigure(s, -4.6, 9.5, Facing::Right, Pose::Stand, 0, gangMember(Gang::Corbeaux, 3));
    s.drawQueued();
    s.canvas().resetTransform();
    drawVignette(s.p(), QRectF(0, 0, 200, 140), 0.45);
    drawHud(s.p(), {200, 140}, screenHud(11800, 0.75, QStringLiteral("23:45"), 72));
    return s.finish();
}

// The Laneway Kings in green and gold in a painted laneway.
QImage gangsLaneway()
{
    Rng rng(3303);
    Camera cam({0.9, 1.8, -2.0}, {-0.4, 2.4, 30}, 64, {200, 140});
    Light light;
    light.sun = {0.3, 0.9, 0.3};
    light.sunColour = QColor(90, 90, 85);
    light.ambient = QColor(160, 160, 165);
    light.haze = QColor(190, 195, 200);
    light.hazeDistance = 220;
    light.shadowAlpha = 0.2;
    Scene s(200, 140, cam, light);
    SkyStyle sky;
    sky.zenith = QColor(150, 165, 185);
    sky.horizon = QColor(210, 215, 220);
    sky.clouds = 3;
    sky.cloud = QColor(235, 235, 240, 160);
    drawSky(s, sky, rng);
    groundRect(s, -3, -10, 3, 120, QColor(100, 98, 96), [](QPainter &p) {
        // Painter x runs 0 to 6 across the lane from x = -3, so this 0.3 m dark strip is centred
        // on the lane's middle.
        p.fillRect(QRectF(2.85, 0, 0.3, 130), QColor(70, 70, 72));
        p.setPen(QPen(QColor(80, 78, 76), 0.05));
        for (double y = 0; y < 130; y += 0.25)
            p.drawLine(QPointF(0, y), QPointF(6, y));
    });
    std::vector<Facade> walls(2);
    walls[0].wall = QColor(150, 110, 90);
    walls[0].brick = true;
    walls[0].graffiti = true;
    walls[0].fireEscape = true;
    walls[0].glass = QColor(60, 70, 80);
    walls[1].wall = QColor(170, 170, 165);
    walls[1].graffiti = true;
    walls[1].glass = QColor(60, 70, 80);
    // Both rows stand at the lane's edges, x = ±3, on the same facade pair. An empty sign list is
    // passed.
    addBlockRow(s, rng, -1, -3, 14, -10, 120, 14, 30, walls, {});
    addBlockRow(s, rng, 1, 3, 14, -10, 120, 14, 30, walls, {});
    // Cables strung across the lane.
    s.add({-3, 40, 3, 41}, [&s] {
        // Each cable slants 1 m along z and drops from 7.5 to 7.0 m across the lane.
        for (double z : {8.0, 15.0, 26.0})
            drawBeam(s, {-3, 7.5, z}, {3, 7.0, z + 1}, 0.03, QColor(20, 20, 20));
    });
    addBin(s, -2.4, 6, QColor(40, 90, 50));
    addBin(s, 2.4, 12, QColor(60, 60, 64));
    addBox(s, 1.8, 16, 2.8, 17.2, 0, 0.6, QColor(150, 120, 80));
    Outfit sprayer = gangMember(Gang::Kings, 0);
    addFigure(s, -2.1, 9.5, Facing::Left, Pose::Wave, 0, sprayer);
    addFigure(s, 0.3, 5.5, Facing::Front, Pose::Stand, 0, gangMember(Gang::Kings, 1));
    addFigure(s, 1.6, 7.0, Facing::Front, Pose::Crouch, 0, gangMember(Gang::Kings, 2));
    Outfit lookout = gangMember(Gang::Kings, 3);
    lookout.bat = true;
    addFigure(s, -0.9, 4.2, Facing::Front, Pose::Stand, 0, lookout);
    s.drawQueued();
    s.canvas().resetTransform();
    // The sprayer's fresh mist of gold paint.
    {
        QPainter &p = s.p();
        // The mist is left of the sprayer at (-2.1, 9.5), roughly at hand height. Its 4-pixel
        // radius is fixed, so it does not scale with depth.
        const QPointF c = cam.project({-2.9, 1.95, 9.5});
        QRadialGradient g(c, 4);
        g.setColorAt(0, QColor(240, 200, 60, 170));
        g.setColorAt(1, QColor(240, 200, 60, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, 4, 4);
    }
    Hud hud = screenHud(7025, 0.9, QStringLiteral("16:05"), 83);
    hud.weapon = 0;
    drawHud(s.p(), {200, 140}, hud);
    return s.finish();
}

namespace {

// The villa's grounds: a striped lawn, the gravel drive and the turning circle before the door.
void villaGrounds(Scene &s)
{
    // The stripes are 1.5 m wide on a 3 m pitch across the 240 m lawn.
    groundRect(s, -120, -10, 120, 300, QColor(88, 150, 70), [](QPainter &p) {
        for (double x = 0; x < 240; x += 3)
            p.fillRect(QRectF(x, 0, 1.5, 310), QColor(110, 170, 80, 120));
    });
    groundRect(s, -4.5, -10, 4.5, 22, QColor(214, 200, 170), [](QPainter &p) {
        // The gravel uses its own fixed seed, so its 900 dots are the same every time and the
        // scene's rng is not used.
        Rng n(4);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 900; ++i) {
            p.setBrush(n.chance(0.5) ? QColor(190, 176, 146) : QColor(232, 222, 196));
            p.drawEllipse(QPointF(n.range(0, 9), n.range(0, 32)), 0.05, 0.05);
        }
    });
    // The turning circle is a 32 by 8 rectangle reaching the villa's front at z = 22.
    groundRect(s, -16, 14, 16, 22, QColor(214, 200, 170), {});
}

// The white villa with balconies, and its portico: columns and a pediment before the door.
void addVilla(Scene &s)
{
    House villa;
    villa.x0 = -15;
    villa.x1 = 15;
    villa.z0 = 22;
    villa.z1 = 34;
    villa.wallH = 8.2;
    villa.roofH = 3.0;
    villa.wall = QColor(244, 240, 230);
    villa.trim = QColor(226, 214, 190);
    villa.shutters = QColor(60, 90, 70);
    villa.balconies = true;
    villa.chimney = true;
    villa.seed = 404;
    addHouse(s, villa);
    s.add({-4, 19.5, 4, 22}, [&s] {
        for (double x : {-3.2, -1.1, 1.1, 3.2})
            drawBeam(s, {x, 0, 20.2}, {x, 5.2, 20.2}, 0.5, QColor(246, 244, 236));
        drawBoxNow(s, -3.8, 19.7, 3.8, 22, 5.2, 5.9, QColor(236, 230, 214));
        // The pediment triangle lies on the entablature's front face at z = 19.7, peaking at 7.2
        // m.
        s.fillPolygon({{-3.8, 5.9, 19.7}, {3.8, 5.9, 19.7}, {0, 7.2, 19.7}}, QColor(236, 230, 214));
        drawBoxNow(s, -4.2, 19.4, 4.2, 22, 0, 0.35, QColor(210, 204, 190));
    });
}

// Hedges, palms, pines and broadleaves round the villa, and stone urns with flowers along the
// drive.
void villaGarden(Scene &s, Rng &rng)
{
    // The hedges cover x -14 to -8 and 8 to 14, leaving a gap for the 9 m drive.
    for (double x : {-14.0, 8.0})
        addBox(s, x, 14.5, x + 6, 15.6, 0, 1.2, QColor(50, 100, 45));
    addTree(s, rng, -10, 18, 11, TreeKind::Palm, QColor(70, 130, 50));
    addTree(s, rng, 11, 17, 12, TreeKind::Palm, QColor(70, 130, 50));
    addTree(s, rng, -20, 30, 10, TreeKind::Pine, QColor(40, 80, 40));
    addTree(s, rng, 20, 29, 9, TreeKind::Pine, QColor(40, 80, 40));
    addTree(s, rng, -28, 40, 12, TreeKind::Leafy, QColor(80, 130, 50));
    addTree(s, rng, 28, 45, 13, TreeKind::Leafy, QColor(80, 130, 50));
    // The urns stand at x = ±5, just outside the drive's edges at ±4.5. Each is a 0.8 m pedestal
    // with a slightly wider flower box from 0.8 to 1.15 m on top.
    for (double z : {6.0, 11.0, 16.0})
        for (double x : {-5.0, 5.0}) {
            addBox(s, x - 0.3, z - 0.3, x + 0.3, z + 0.3, 0, 0.8, QColor(225, 218, 200));
            addBox(s, x - 0.35, z - 0.35, x + 0.35, z + 0.35, 0.8, 1.15, QColor(200, 60, 80), false);
        }
}

// The family's limousine, the white-haired boss and his men in cream.
void villaFamily(Scene &s)
{
    CarStyle limo;
    limo.body = Body::Limo;
    limo.paint = QColor(22, 22, 26);
    addCar(s, 1.6, 12.5, 1.35, limo);
    Outfit boss = gangMember(Gang::Sorrel, 0);
    boss.hair = QColor(230, 230, 230);
    boss.girth = 1.25;
    addFigure(s, -1.4, 8.2, Facing::Front, Pose::Stand, 0, boss, 1.76);
    // Only this member is armed. Members 2 and 3 are added as gangMember returns them.
    Outfit guard = gangMember(Gang::Sorrel, 1);
    guard.gun = true;
    addFigure(s, 0.6, 7.5, Facing::Front, Pose::Stand, 0, gangMember(Gang::Sorrel, 2));
    addFigure(s, -3.2, 9.6, Facing::Front, Pose::Stand, 0, guard);
    addFigure(s, 3.3, 9.0, Facing::Left, Pose::Stand, 0, gangMember(Gang::Sorrel, 3));
}

} // namespace

// The Sorrel Family in cream suits before a white villa by the river.
QImage gangsVilla()
{
    Rng rng(3404);
    Camera cam({-2.2, 1.9, 0.8}, {0.8, 3.4, 26}, 62, {200, 140});
    Light light;
    light.sun = {-0.55, 0.6, -0.55};
    light.hazeDistance = 500;
    Scene s(200, 140, cam, light);
    SkyStyle sky;
    sky.zenith = QColor(40, 105, 200);
    sky.horizon = QColor(190, 215, 238);
    sky.clouds = 5;
    drawSky(s, sky, rng);
    drawDistantHills(s, rng, QColor(110, 140, 120), 6, 0.8);
    villaGrounds(s);
    addVilla(s);
    villaGarden(s, rng);
    villaFamily(s);
    // There is no resetTransform before the HUD here, unlike the night and laneway scenes.
    s.drawQueued();
    Hud hud = screenHud(152300, 1.0, QStringLiteral("15:30"), 94);
    hud.armour = 0.8;
    drawHud(s.p(), {200, 140}, hud);
    return s.finish();
}

} // namespace artgen::scenes
