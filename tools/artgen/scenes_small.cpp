// The smaller pictures: the four vehicles and the mission scenes of the walkthrough.
#include "scenes_list.h"

#include <cmath>

namespace artgen::scenes {

using namespace scene;

namespace {

// Every picture here is 150 by 105 pixels. The name card and the caption place their text from
// this size, so it has to agree with the literal 150, 105 that each Scene is built with.
const QSizeF kSmall(150, 105);

// The game's name card for the vehicle just entered, at the bottom right.
void vehicleCard(QPainter &p, const QString &name)
{
    QFont f = sansFont(9, true, true);
    QFontMetricsF fm(f);
    // The name is right-aligned by measuring it. A name 60 pixels wide starts at x = 150 - 60 - 5
    // = 85, which leaves a 5-pixel margin, and its baseline sits 6 pixels above the bottom edge,
    // at y = 99.
    const double w = fm.horizontalAdvance(name);
    outlinedText(p, QPointF(kSmall.width() - w - 5, kSmall.height() - 6), name, f, QColor(250, 214, 80),
                 QColor(0, 0, 0), 1.0);
}

// A mission caption, white on a dark band at the bottom.
void missionCaption(QPainter &p, const QString &text)
{
    QFont f = sansFont(6.5, true);
    QFontMetricsF fm(f);
    const double w = fm.horizontalAdvance(text);
    // The band covers the bottom 13 pixels (y 92 to 105) in black at alpha 110, and the text is
    // centred on it. A caption 70 pixels wide starts at x = (150 - 70) / 2 = 40, with its baseline
    // at y = 101.
    p.fillRect(QRectF(0, kSmall.height() - 13, kSmall.width(), 13), QColor(0, 0, 0, 110));
    outlinedText(p, QPointF((kSmall.width() - w) / 2, kSmall.height() - 4), text, f, QColor(255, 255, 255),
                 QColor(0, 0, 0), 0.6);
}

// Draws a wheel standing in the x–y plane at (x, z) on four legs, with a rim, spokes and twelve
// cabins. The drawing is handed to s.add under a footprint radius wide in x and 4 m deep in z. The
// lambda copies every value except the scene, so it can run later from drawQueued.
void bigWheel(Scene &s, double x, double z, double radius, const QColor &c)
{
    s.add({x - radius, z - 2, x + radius, z + 2}, [&s, x, z, radius, c] {
        // The hub sits radius + 2 above the ground, so the rim clears the ground by 2 m. For
        // radius 14 the hub is at 16 and the lowest rim point is at 2.
        const double cy = radius + 2;
        const V3 hub{x, cy, z};
        // Four legs run from feet at x ± 0.55·radius, z ± 1.5 up to the hub, narrowing to z ± 0.6
        // there (dz · 0.4). For radius 14 the feet stand 7.7 m either side.
        for (double dx : {-radius * 0.55, radius * 0.55})
            for (double dz : {-1.5, 1.5})
                drawBeam(s, {x + dx, 0, z + dz}, hub + V3{0, 0, dz * 0.4}, 0.5, shade(c, 0.8));
        // The rim is a 36-sided polygon of 10° chords. A spoke is added on every even segment,
        // which gives 18 spokes 20° apart.
        const int n = 36;
        for (int i = 0; i < n; ++i) {
            const double a0 = i * 2 * 3.14159 / n, a1 = (i + 1) * 2 * 3.14159 / n;
            drawBeam(s, hub + V3{std::cos(a0) * radius, std::sin(a0) * radius, 0},
                     hub + V3{std::cos(a1) * radius, std::sin(a1) * radius, 0}, 0.35, c);
            if (i % 2 == 0)
                drawBeam(s, hub, hub + V3{std::cos(a0) * radius, std::sin(a0) * radius, 0}, 0.12, c);
        }
        const QColor cars[] = {QColor(220, 60, 60), QColor(60, 140, 220), QColor(240, 200, 50), QColor(80, 180, 90)};
        // Twelve cabins at 30° steps hang 1.2 m below their rim point. Each is a 1.6 m box from
        // 0.9 below to 0.6 above that point, cycling through the four colours.
        for (int i = 0; i < 12; ++i) {
            const double a = i * 2 * 3.14159 / 12;
            const V3 g = hub + V3{std::cos(a) * radius, std::sin(a) * radius - 1.2, 0};
            drawBoxNow(s, g.x - 0.8, z - 0.8, g.x + 0.8, z + 0.8, g.y - 0.9, g.y + 0.6, cars[i % 4]);
        }
    });
}

} // namespace

// The red sports coupe on the riverfront promenade.
QImage vehiclesCoupe()
{
    // Each picture seeds its own Rng with a fixed number, so the random details (clouds, hills,
    // ripples, trees) come out the same each time the picture is made.
    Rng rng(5101);
    Camera cam({-1.9, 1.3, 0.6}, {0.9, 0.9, 8}, 58, kSmall);
    Light light;
    light.sun = {-0.5, 0.55, -0.65};
    Scene s(150, 105, cam, light);
    SkyStyle sky;
    sky.clouds = 4;
    // Sky, hills and water are painted at once as the backdrop. The lambdas given to s.add run
    // later from drawQueued, and the name card goes on last.
    drawSky(s, sky, rng);
    drawDistantHills(s, rng, QColor(140, 150, 150), 5, 0.5);
    WaterStyle w;
    w.y = -1.5;
    w.deep = QColor(40, 90, 120);
    w.sky = QColor(160, 190, 215);
    // The water reaches from far off up to x = -6 and lies 1.5 m below ground level. The promenade
    // ground and the balustrade both start at x = -6, so they form its edge.
    drawWater(s, -2000, -10, -6, 2000, w, rng);
    // The painter draws in the ground rectangle's own metres: paving lines every metre down its
    // 210 m length, a 9 m dark road strip, and 3 m centre dashes every 6 m.
    groundRect(s, -6, -10, 40, 200, QColor(200, 194, 180), [](QPainter &p) {
        p.setPen(QPen(QColor(170, 164, 150), 0.05));
        for (double y = 0; y < 210; y += 1.0)
            p.drawLine(QPointF(0, y), QPointF(46, y));
        p.fillRect(QRectF(4.5, 0, 9, 210), QColor(90, 92, 96));
        for (double y = 0; y < 210; y += 6)
            p.fillRect(QRectF(8.95, y, 0.12, 3), QColor(230, 230, 220));
    });
    // The balustrade along the river.
    s.add({-6.2, -10, -5.8, 200}, [&s] {
        // The top rail is a box from 0.9 to 1.05 m high. Balusters stand every 0.6 m from z = -9
        // to 120.
        drawBoxNow(s, -6.2, -10, -5.8, 200, 0.9, 1.05, QColor(230, 224, 210));
        for (double z = -9; z < 120; z += 0.6)
            drawBeam(s, {-6, 0, z}, {-6, 0.9, z}, 0.12, QColor(220, 214, 200));
    });
    // With side 1 the arcade building spans x 30 to 44, because addArcade puts its depth on the
    // higher-x side. It is 15 m high, and seed 71 fixes its façade details.
    addArcade(s, 30, -20, 200, 14, 15, 1, QColor(238, 232, 214), QColor(226, 190, 96), 71);
    // Palms stand every 12 m along x = 3.2, ten of them from z = 4 to 112.
    for (double z = 4; z < 120; z += 12)
        addTree(s, rng, 3.2, z, 8, TreeKind::Palm, QColor(70, 130, 50));
    CarStyle gt;
    gt.body = Body::Sports;
    gt.paint = QColor(210, 22, 26);
    addCar(s, 1.0, 6.5, -2.35, gt);
    CarStyle white;
    white.paint = QColor(230, 230, 225);
    addCar(s, 8.0, 30, 0.0, white);
    s.drawQueued();
    // Resetting the transform lets vehicleCard place the card in the image's own pixel
    // coordinates.
    s.canvas().resetTransform();
    vehicleCard(s.p(), QStringLiteral("Cazador GT"));
    return s.finish(0.25);
}

// The green sport motorbike on the wooded hill road.
QImage vehiclesMotorbike()
{
    Rng rng(5202);
    Camera cam({-0.8, 1.25, 2.0}, {0.3, 1.3, 10}, 56, kSmall);
    Light light;
    light.sun = {-0.6, 0.6, -0.5};
    light.haze = QColor(200, 215, 225);
    light.hazeDistance = 400;
    Scene s(150, 105, cam, light);
    SkyStyle sky;
    sky.clouds = 5;
    drawSky(s, sky, rng);
    drawDistantHills(s, rng, QColor(70, 110, 70), 22, 0.9);
    {
        // The radio mast on the hilltop.
        QPainter &p = s.p();
        // The mast is drawn in pixels relative to the camera's horizon row, before the ground and
        // trees, so anything drawn afterwards covers it. Its base is 18 pixels above the horizon,
        // and its top, with the red light, is 46 above.
        s.canvas().resetTransform();
        const double hy = cam.horizonY();
        p.setPen(QPen(QColor(110, 120, 120), 0.6));
        p.drawLine(QPointF(112, hy - 18), QPointF(112, hy - 46));
        p.drawLine(QPointF(109, hy - 18), QPointF(112, hy - 46));
        p.drawLine(QPointF(115, hy - 18), QPointF(112, hy - 46));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 60, 40));
        p.drawEllipse(QPointF(112, hy - 46), 0.8, 0.8);
    }
    // Grass goes under everything first. Then comes a road across the view, from z = 4 to 11.
    groundRect(s, -300, -20, 300, 600, QColor(80, 120, 55), {});
    groundRect(s, -300, 4, 300, 11, QColor(90, 90, 94), [](QPainter &p) {
        // In the road's own metres, yellow 3 m dashes every 6 m run along its middle (3.45 of its
        // 7 m depth), and white lines sit near each edge at 0.2 and 6.7.
        for (double x = 0; x < 600; x += 6)
            p.fillRect(QRectF(x, 3.45, 3, 0.12), QColor(235, 225, 160));
        p.fillRect(QRectF(0, 0.2, 600, 0.12), QColor(230, 230, 230));
        p.fillRect(QRectF(0, 6.7, 600, 0.12), QColor(230, 230, 230));
    });
    // 26 trees, about three in ten of them pines, are scattered over x −40..40 and z 13..60,
    // beyond the road's far edge at z = 11.
    for (int i = 0; i < 26; ++i)
        addTree(s, rng, rng.range(-40, 40), rng.range(13, 60), rng.range(8, 14),
                rng.chance(0.3) ? TreeKind::Pine : TreeKind::Leafy, QColor(60, 110, 45));
    // 1.5708 is a quarter turn (π/2), the same heading the bike gets below.
    addBarrier(s, -6, 11.6, 8, 1.5708);
    Outfit rider = rafe();
    addMotorbike(s, 0.2, 7.5, 1.5708, QColor(40, 160, 70), &rider);
    s.drawQueued();
    s.canvas().resetTransform();
    vehicleCard(s.p(), QStringLiteral("Tavrino 600"));
    return s.finish(0.25);
}

// The airboat idling among the reeds.
QImage vehiclesAirboat()
{
    Rng rng(5303);
    Camera cam({-4.5, 2.6, -4.5}, {0.5, 1.0, 6}, 58, kSmall);
    Light light;
    light.sun = {-0.4, 0.55, -0.7};
    light.haze = QColor(205, 210, 195);
    light.hazeDistance = 350;
    Scene s(150, 105, cam, light);
    SkyStyle sky;
    sky.zenith = QColor(90, 140, 190);
    sky.horizon = QColor(220, 222, 205);
    sky.clouds = 5;
    drawSky(s, sky, rng);
    WaterStyle w;
    w.deep = QColor(50, 62, 44);
    w.sky = QColor(160, 175, 170);
    drawWater(s, -600, -20, 600, 800, w, rng);
    const QColor reed(120, 140, 62);
    // Forty clumps are spread round the boat on an arc. Keeping the angle a between 0.3 and 2.9
    // rad keeps sin a positive, so every clump lands beyond z = 6; for example a = 1.57, r = 20
    // gives (1, 26).
    for (int i = 0; i < 40; ++i) {
        const double a = rng.range(0.3, 2.9), r = rng.range(14, 45);
        addReeds(s, rng, std::cos(a) * r + 1, std::sin(a) * r + 6, rng.range(1.5, 3), rng.range(1.8, 3), reed);
    }
    // Two clumps are placed by hand close to the boat, after the random ones.
    addReeds(s, rng, 9.5, 7, 1.8, 2.2, reed);
    addReeds(s, rng, -5.5, 16, 2.2, 2.6, reed);
    // Passing nullptr draws the airboat with no driver figure.
    addAirboat(s, 0.8, 5.0, 1.1, QColor(236, 236, 230), QColor(20, 130, 140), nullptr);
    s.drawQueued();
    s.canvas().resetTransform();
    vehicleCard(s.p(), QStringLiteral("Reedwhirr"));
    return s.finish(0.25);
}

// The two-seat helicopter over the pier at the beach.
QImage vehiclesHelicopter()
{
    Rng rng(5404);
    Camera cam({-8, 5, -45}, {2, 11, 60}, 58, kSmall);
    Light light;
    light.sun = {-0.6, 0.6, -0.5};
    light.hazeDistance = 700;
    Scene s(150, 105, cam, light);
    SkyStyle sky;
    sky.zenith = QColor(40, 110, 205);
    sky.horizon = QColor(195, 220, 240);
    sky.clouds = 5;
    drawSky(s, sky, rng);
    WaterStyle w;
    w.deep = QColor(20, 90, 130);
    w.sky = QColor(140, 185, 220);
    // The sea runs from z = 10 outward and meets the sand, which spans z -60 to 10. The sand's
    // painter lays a 1.5 m pale strip along one edge of its rectangle.
    drawWater(s, -3000, 10, 3000, 3000, w, rng);
    groundRect(s, -3000, -60, 3000, 10, QColor(226, 208, 160),
               [](QPainter &p) { p.fillRect(QRectF(0, 0, 6000, 1.5), QColor(240, 240, 235, 180)); });
    // The pier: a long deck on piles out to sea, a pavilion at its end.
    s.add({-3, -10, 3, 260}, [&s] {
        // Piles stand every 8 m at x ± 2.6, from 1 m below the ground up to the deck's underside
        // at 4 m.
        for (double z = -8; z < 250; z += 8)
            for (double x : {-2.6, 2.6})
                drawBeam(s, {x, -1, z}, {x, 4, z}, 0.4, QColor(110, 90, 70));
        // The deck slab runs from 4 to 4.5 m high. White side walls 0.1 m thick then rise to 5.4 m
        // along each edge.
        drawBoxNow(s, -3, -10, 3, 250, 4, 4.5, QColor(150, 120, 90));
        drawBoxNow(s, -3, -10, -2.9, 250, 4.5, 5.4, QColor(240, 240, 235));
        drawBoxNow(s, 2.9, -10, 3, 250, 4.5, 5.4, QColor(240, 240, 235));
    });
    // The pavilion sits on the deck's top (y0 4.5) across its far end, z 240 to 256, and is wider
    // than the 6 m deck. Its ground shadow is turned off.
    House pavilion;
    pavilion.x0 = -7;
    pavilion.x1 = 7;
    pavilion.z0 = 240;
    pavilion.z1 = 256;
    pavilion.y0 = 4.5;
    pavilion.wallH = 5;
    pavilion.roofH = 3;
    pavilion.wall = QColor(245, 245, 240);
    pavilion.roof = QColor(60, 120, 150);
    pavilion.shadow = false;
    pavilion.seed = 12;
    addHouse(s, pavilion);
    // The wheel stands on the sand at x = -30, z = 22 with radius 14, so its rim tops out at 30 m.
    bigWheel(s, -30, 22, 14, QColor(240, 240, 245));
    // The wooden rollercoaster's humps behind the beach.
    s.add({12, 2, 52, 6}, [&s] {
        // Track height is 3 + 9 sin² of an argument that runs from 0 to 2.5π over x 12..52. That
        // gives three humps between 3 and 12 m: at x = 12 the rail is at 3, at x = 20 the argument
        // is π/2 and the rail is at 12, and the last hump peaks at x = 52.
        auto track = [](double x) { return 3 + 9 * std::pow(std::sin((x - 12) / 40 * 3.14159 * 2.5), 2); };
        // Each 1.2 m step adds a post, a brace up to the next step's rail height, and a red rail
        // segment.
        for (double x = 12; x < 52; x += 1.2) {
            drawBeam(s, {x, 0, 4}, {x, track(x), 4}, 0.2, QColor(150, 110, 70));
            drawBeam(s, {x, 0, 4}, {x + 1.2, track(x + 1.2), 4}, 0.1, QColor(150, 110, 70));
            drawBeam(s, {x, track(x), 4}, {x + 1.2, track(x + 1.2), 4}, 0.4, QColor(200, 60, 50));
        }
    });
    s.drawQueued();
    s.canvas().resetTransform();
    // The helicopter is a flat overlay painted after the queued scene, so it stands in front of
    // everything.
    drawHelicopter(s.p(), QPointF(78, 30), 56, true, QColor(250, 250, 250), QColor(220, 40, 40), -6);
    vehicleCard(s.p(), QStringLiteral("Skua"));
    return s.finish(0.25);
}

} // namespace artgen::scenes

namespace artgen::scenes {

namespace {

// The port's quay along z at x = edge (water on the lower x side), with cranes and boxes.
void quay(Scene &s, Rng &rng, double edge, double z0, double z1, bool cranes)
{
    // Ground runs 300 m landward from the edge. In its own metres, a yellow 0.5 m stripe marks the
    // edge line (local x = 0) and seams cross it every 5 m.
    groundRect(s, edge, z0, edge + 300, z1, QColor(150, 146, 138), [](QPainter &p) {
        p.fillRect(QRectF(0, 0, 0.5, 10000), QColor(220, 190, 60));
        p.setPen(QPen(QColor(120, 116, 110), 0.06));
        for (double y = 0; y < 2000; y += 5)
            p.drawLine(QPointF(0, y), QPointF(300, y));
    });
    // The quay wall down to the water.
    s.drawFace(Face{{edge, 0, z1}, {0, 0, -1}, {0, -1, 0}, z1 - z0, 2.5}, [&](QPainter &p) {
        // The face origin is (edge, 0, z1) with u = -z and v = down. So the wall reads from z1
        // back to z0 and drops 2.5 m from ground level toward the water. Dark openings 0.8 m wide
        // recur every 14 m.
        p.fillRect(QRectF(0, 0, z1 - z0, 2.5), QColor(110, 106, 100));
        for (double u = 3; u < z1 - z0; u += 14)
            p.fillRect(QRectF(u, 0.3, 0.8, 1.6), QColor(30, 30, 30));
    });
    // Cranes stand 6 m in from the edge every 38 m, from z0 + 20 to 10 m short of z1. Side -1
    // sends each crane's 40 m boom out over the water on the lower-x side.
    if (cranes)
        for (double z = z0 + 20; z < z1 - 10; z += 38)
            addCrane(s, edge + 6, z, -1, QColor(200, 60, 40), 34);
    const QColor boxes[] = {QColor(40, 90, 150),  QColor(180, 60, 40),   QColor(60, 120, 80),
                            QColor(200, 150, 40), QColor(120, 120, 125), QColor(230, 230, 225)};
    // Stacks stand every 13 m, 18 m back from the edge; a 12 m box along z leaves 1 m between
    // stacks. Each tier is drawn on its own chance (0.8, 0.55, then 0.3), stacked 2.6 m apart.
    for (double z = z0 + 6; z < z1; z += 13)
        for (int level = 0; level < 3; ++level)
            if (rng.chance(0.8 - level * 0.25))
                addContainer(s, edge + 18, z, level * 2.6, false, boxes[rng.pick(6)]);
}

} // namespace

// Dawn: the prison ferry noses in to the docks, Rafe at the bow rail.
QImage walkthroughFerry()
{
    Rng rng(6101);
    Camera cam({-2.0, 8.3, -5}, {4, 4.5, 40}, 62, kSmall);
    // dawnLight supplies the light, and dawnSky builds the sky from that same light and camera.
    const Light light = dawnLight();
    Scene s(150, 105, cam, light);
    drawSky(s, dawnSky(cam, light), rng);
    drawDistantSkyline(s, rng, QColor(150, 130, 150), 3, 14);
    WaterStyle w;
    w.deep = QColor(50, 60, 90);
    w.sky = QColor(230, 190, 180);
    drawWater(s, -3000, -20, 3000, 3000, w, rng);
    // The quay edge is at x = 14, from z 20 to 400, with cranes.
    quay(s, rng, 14, 20, 400, true);
    Building terminal;
    terminal.x0 = 22;
    terminal.x1 = 40;
    terminal.z0 = 70;
    terminal.z1 = 110;
    terminal.height = 9;
    terminal.facade.wall = QColor(220, 214, 200);
    terminal.facade.shop = true;
    terminal.facade.sign = QStringLiteral("FERRY TERMINAL");
    terminal.facade.signColour = QColor(30, 70, 130);
    terminal.facade.seed = 5;
    addBuilding(s, terminal);
    // The ferry's bow deck and rail under the camera.
    const double deck = 5.2;
    s.add({-6, -12, 6, 4}, [&s, deck] {
        // The bow deck is a pentagon at the deck height. It is square across the stern end (z =
        // -12) and comes to a point at z = 4.
        s.fillPolygon({{-6, deck, -12}, {6, deck, -12}, {6, deck, -1}, {0, deck, 4}, {-6, deck, -1}},
                      QColor(140, 120, 96), true);
    });
    s.add({-6.2, -12, 6.2, 4.2, 1}, [&s, deck] {
        // The rail follows the same outline 1.1 m above the deck. Each of the four segments gets a
        // top rail, a middle rail 0.55 lower, and posts at t = 0, 0.25, 0.5 and 0.75, so the final
        // corner point gets no post of its own.
        const V3 rail[] = {
            {-6, deck + 1.1, -12}, {-6, deck + 1.1, -1}, {0, deck + 1.1, 4}, {6, deck + 1.1, -1}, {6, deck + 1.1, -12}};
        for (int i = 0; i < 4; ++i) {
            drawBeam(s, rail[i], rail[i + 1], 0.08, QColor(235, 235, 230));
            drawBeam(s, rail[i] - V3{0, 0.55, 0}, rail[i + 1] - V3{0, 0.55, 0}, 0.05, QColor(235, 235, 230));
            for (double t = 0; t < 1; t += 0.25) {
                const V3 a = rail[i] + (rail[i + 1] - rail[i]) * t;
                drawBeam(s, a, a - V3{0, 1.1, 0}, 0.05, QColor(235, 235, 230));
            }
        }
    });
    // Rafe and a police figure stand on the deck, both seen from behind.
    addFigure(s, 0.4, 1.6, Facing::Back, Pose::Stand, 0, rafe(), 1.8, deck);
    addFigure(s, -3.0, -2.5, Facing::Back, Pose::Stand, 0, gangMember(Gang::Police, 1), 1.8, deck);
    s.drawQueued();
    s.canvas().resetTransform();
    missionCaption(s.p(), QStringLiteral("Off the Ferry"));
    return s.finish(0.25);
}

// The stolen car races down an aisle of containers; the Hooks shoot after it.
QImage walkthroughContainerChase()
{
    Rng rng(6202);
    Camera cam({1.2, 1.6, -3.5}, {-0.4, 2.2, 24}, 62, kSmall);
    Light light;
    light.sun = {0.6, 0.55, -0.5};
    Scene s(150, 105, cam, light);
    SkyStyle sky;
    sky.clouds = 5;
    drawSky(s, sky, rng);
    groundRect(s, -100, -20, 100, 400, QColor(140, 138, 132), [](QPainter &p) {
        p.fillRect(QRectF(96, 0, 0.2, 420), QColor(230, 200, 60));
        p.fillRect(QRectF(103.8, 0, 0.2, 420), QColor(230, 200, 60));
    });
    // These are the same six box colours that quay uses.
    const QColor boxes[] = {QColor(40, 90, 150),  QColor(180, 60, 40),   QColor(60, 120, 80),
                            QColor(200, 150, 40), QColor(120, 120, 125), QColor(230, 230, 225)};
    // Stacks stand every 12.6 m at x = ±5.5, and each 2.5 m box leaves an aisle from x = -4.25 to
    // 4.25. The ground tier is always present; the upper tiers appear at chances 0.5 and 0.3.
    for (double z = -6; z < 200; z += 12.6)
        for (int side : {-1, 1})
            for (int level = 0; level < 3; ++level)
                if (level == 0 || rng.chance(0.7 - level * 0.2))
                    addContainer(s, side * 5.5, z, level * 2.6, false, boxes[rng.pick(6)]);
    // A gantry straddling the aisle.
    s.add({-9, 46, 9, 48}, [&s] {
        // The gantry legs are 16 m tall at x ± 8.5, outside the stacks, with the beam box on top
        // from 16 to 17.4 m.
        for (double x : {-8.5, 8.5})
            for (double z : {46.0, 48.0})
                drawBeam(s, {x, 0, z}, {x, 16, z}, 0.7, QColor(230, 180, 40));
        drawBoxNow(s, -9, 45.6, 9, 48.4, 16, 17.4, QColor(230, 180, 40));
    });
    CarStyle car;
    car.body = Body::Sedan;
    car.paint = QColor(40, 60, 110);
    car.lightsOn = true;
    addCar(s, 0.3, 8, 3.1, car);
    for (int i = 0; i < 3; ++i) {
        Outfit hook = gangMember(Gang::Ganchos, i);
        hook.gun = true;
        const double xs[] = {-2.0, 1.9, -0.6};
        const double zs[] = {17, 20, 24};
        // Three Hooks carry guns. The first two aim and the third runs, and their positions come
        // from the xs and zs tables by index.
        addFigure(s, xs[i], zs[i], i == 2 ? Facing::Front : Facing::Front, i == 2 ? Pose::Run : Pose::Aim, 0.8, hook);
    }
    s.drawQueued();
    s.canvas().resetTransform();
    // The muzzle flashes and tracer are overlays at projected world points beside the first two
    // gunmen (x -2.0, z 17 and x 1.9, z 20). The tracer ends near the car at z 8. They are painted
    // after drawQueued, so nothing in the scene covers them.
    drawMuzzleFlash(s.p(), cam.project({-1.85, 1.45, 16.4}), 1.2, 1.57);
    drawMuzzleFlash(s.p(), cam.project({2.05, 1.45, 19.4}), 1.0, 1.57);
    drawTracer(s.p(), cam.project({-1.9, 1.45, 16.2}), cam.project({0.9, 1.2, 9}));
    // The blur covers the lower 45-pixel band, y 60 to 105.
    drawBlur(s.p(), QRectF(0, 60, 150, 45), QColor(255, 255, 255));
    missionCaption(s.p(), QStringLiteral("Lose the Hooks!"));
    return s.finish(0.25);
}

// The crew back together on the rooftops of the old town.
QImage walkthroughRooftopCrew()
{
    Rng rng(6303);
    Camera cam({-5, 16.5, -6}, {3, 10.5, 22}, 60, kSmall);
    Light light;
    light.sun = {0.5, 0.6, -0.6};
    light.haze = QColor(205, 218, 232);
    light.hazeDistance = 700;
    Scene s(150, 105, cam, light);
    SkyStyle sky;
    sky.clouds = 5;
    drawSky(s, sky, rng);
    drawDistantHills(s, rng, QColor(130, 150, 150), 5, 0.6);
    WaterStyle w;
    // The sea lies 48 m below and starts at z = 150, at the hill town's far edge.
    w.y = -48;
    w.deep = QColor(30, 80, 120);
    w.sky = QColor(150, 185, 215);
    drawWater(s, -6000, 150, 6000, 6000, w, rng);
    House roofA;
    roofA.x0 = -8;
    roofA.x1 = 2;
    roofA.z0 = -8;
    roofA.z1 = 6;
    roofA.y0 = 2;
    roofA.wallH = 10;
    roofA.flatRoof = true;
    roofA.parapet = false;
    roofA.wall = QColor(240, 220, 170);
    roofA.shadow = false;
    roofA.seed = 31;
    addHouse(s, roofA);
    // roofB copies roofA and changes only what differs. It sits beside roofA from x 2.5 to 12,
    // leaving a 0.5 m gap, and has a pitched roof whose ridge runs along z.
    House roofB = roofA;
    roofB.x0 = 2.5;
    roofB.x1 = 12;
    roofB.flatRoof = false;
    roofB.ridgeAlongX = false;
    roofB.wallH = 9.5;
    roofB.roofH = 2.0;
    roofB.wall = QColor(172, 202, 222);
    roofB.seed = 32;
    addHouse(s, roofB);
    HillTown town;
    town.z0 = 9;
    town.z1 = 150;
    town.x0 = -90;
    town.x1 = 90;
    addHillTown(s, rng, town);
    // Figures stand on roofA's flat top at y0 + wallH = 2 + 10 = 12. The last one stands at 13.5,
    // which is roofB's ridge height 2 + 9.5 + 2, at x 7.2, near that ridge's x of (2.5 + 12) / 2 =
    // 7.25.
    addFigure(s, -1.2, 1.0, Facing::Right, Pose::Run, 0.5, rafe(), 1.8, 12);
    addFigure(s, -3.8, 2.8, Facing::Right, Pose::Run, 2.1, gangMember(Gang::Telhados, 1), 1.78, 12);
    addFigure(s, -5.6, -0.5, Facing::Front, Pose::Wave, 0, gangMember(Gang::Telhados, 2), 1.8, 12);
    addFigure(s, 7.2, 0.0, Facing::Left, Pose::Stand, 0, gangMember(Gang::Telhados, 0), 1.8, 13.5);
    s.drawQueued();
    s.canvas().resetTransform();
    missionCaption(s.p(), QStringLiteral("Rooftop Roll Call: 4/4"));
    return s.finish(0.25);
}

// The speedboat pulls away from the fish market quay with the money.
QImage walkthroughSpeedboat()
{
    Rng rng(6404);
    Camera cam({-9, 4.2, -2}, {2, 1.5, 24}, 60, kSmall);
    Light light;
    light.sun = {-0.5, 0.6, -0.6};
    Scene s(150, 105, cam, light);
    SkyStyle sky;
    sky.clouds = 6;
    drawSky(s, sky, rng);
    drawDistantHills(s, rng, QColor(140, 150, 150), 5, 0.5);
    WaterStyle w;
    w.deep = QColor(30, 80, 110);
    w.sky = QColor(160, 190, 215);
    drawWater(s, -3000, -20, 3000, 3000, w, rng);
    // The quay edge is at x = 8 from z 10 to 300, with no cranes. The market behind it starts at x
    // = 12.
    quay(s, rng, 8, 10, 300, false);
    Building market;
    market.x0 = 12;
    market.x1 = 34;
    market.z0 = 16;
    market.z1 = 60;
    market.height = 8;
    market.facade.wall = QColor(232, 226, 210);
    market.facade.trim = QColor(70, 120, 170);
    market.facade.arcade = true;
    market.facade.arcadePitch = 4.4;
    market.facade.arcadeH = 5.5;
    market.facade.floorH = 20;
    market.facade.seed = 8;
    market.roof = QColor(90, 120, 140);
    addBuilding(s, market);
    // The sign sits at x = 11.85, just in front of the market wall at x = 12. Its face starts at z
    // = 46 and runs 16 m toward -z, matching the 30..46 footprint, and its top is at 7.6 m.
    s.add({11.7, 30, 11.9, 46}, [&s] {
        const Face sign{{11.85, 7.6, 46}, {0, 0, -1}, {0, -1, 0}, 16, 1.6};
        s.drawFace(sign, [&](QPainter &p) {
            p.fillRect(QRectF(0, 0, 16, 1.6), QColor(40, 90, 150));
            p.save();
            p.translate(8, 0.8);
            // Text is laid out in a 140 by 16 box and scaled by 0.11 about the board's centre. So
            // it spans about 15.4 by 1.8 m of the 16 by 1.6 m board.
            p.scale(0.11, 0.11);
            p.setFont(sansFont(11, true));
            p.setPen(QColor(255, 255, 255));
            p.drawText(QRectF(-70, -8, 140, 16), Qt::AlignCenter, QStringLiteral("FISH MARKET"));
            p.restore();
        });
    });
    const QColor boats[] = {QColor(200, 60, 40), QColor(40, 110, 160), QColor(230, 200, 60)};
    for (int i = 0; i < 3; ++i) {
        Extrusion hull;
        hull.profile = {{-3.2, -0.3}, {2.8, -0.3}, {3.6, 1.1}, {-3.2, 1.1}};
        hull.halfWidth = 1.2;
        hull.colour = boats[i];
        // Three moored boats sit at z = 30, 39 and 48, centred at x = 6 just off the quay edge at
        // 8. hull is captured by value because each lambda runs later, after this loop's hull is
        // gone.
        const double z = 30 + i * 9;
        s.add({4.6, z - 3.5, 7.4, z + 3.5}, [&s, hull, z] {
            drawExtrusion(s, 6, z, 0, 0, hull);
            drawBoxNow(s, 5.4, z - 1.5, 6.6, z + 0.2, 1.1, 2.4, QColor(236, 236, 230));
        });
    }
    // The wake is painted now while the boat is queued, so the boat comes out on top of its own
    // wake.
    drawWake(s, -2.5, 8, 3.3, 14, 1.0);
    Outfit hero = rafe();
    addSpeedboat(s, -2.5, 8, 3.3, QColor(245, 245, 240), QColor(200, 30, 40), &hero);
    s.drawQueued();
    s.canvas().resetTransform();
    missionCaption(s.p(), QStringLiteral("Fish Market Money"));
    return s.finish(0.25);
}

namespace {

// The square seen from the clock tower: wavy paving, arcades on three sides.
void clockTowerSquare(Scene &s)
{
    groundRect(s, -60, -30, 60, 140, QColor(196, 190, 176), [](QPainter &p) {
        p.setPen(QPen(QColor(110, 110, 112), 0.22));
        // Paving rows run every 3 m. Each row is a chain of 4 m quadratic curves whose control
        // point swings 1.1 m to alternate sides, giving a wave with an 8 m period.
        for (double y = 10; y < 170; y += 3) {
            QPainterPath wave(QPointF(0, y));
            for (double x = 0; x <= 120; x += 4)
                wave.quadTo(QPointF(x + 2, y + (int(x / 4) % 2 ? 1.1 : -1.1)), QPointF(x + 4, y));
            p.drawPath(wave);
        }
    });
    const QColor yellow(226, 190, 96), stone(238, 232, 214);
    // The side -1 arcade at x = -30 spans x -44..-30, and the side 1 arcade at 32 spans 32..46.
    // The back building, from -44 to 46 at z 96..110, closes the third side.
    addArcade(s, -30, -30, 110, 14, 15, -1, stone, yellow, 61);
    addArcade(s, 32, -30, 110, 14, 15, 1, stone, yellow, 62);
    Building back;
    back.x0 = -44;
    back.x1 = 46;
    back.z0 = 96;
    back.z1 = 110;
    back.height = 15;
    back.facade.wall = yellow;
    back.facade.trim = stone;
    back.facade.arcade = true;
    back.facade.floorH = 3.4;
    back.facade.seed = 63;
    addBuilding(s, back);
}

// The camera's viewfinder over the picture: dark margins, corner marks, the focus circle on
// the meeting below, the zoom and the shots left.
void clockTowerViewfinder(QPainter &p, QPointF centre)
{
    QPainterPath frame;
    frame.addRect(QRectF(0, 0, 150, 105));
    frame.addRoundedRect(QRectF(10, 9, 130, 85), 6, 6);
    // With odd-even fill the inner rounded rectangle becomes a hole, so only the margins outside
    // it are darkened.
    frame.setFillRule(Qt::OddEvenFill);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 10, 12, 225));
    p.drawPath(frame);
    p.setPen(QPen(QColor(255, 255, 255, 230), 1.0));
    const QRectF in(16, 14, 118, 75);
    const double k = 8;
    for (const QPointF &c : {in.topLeft(), in.topRight(), in.bottomLeft(), in.bottomRight()}) {
        // Each corner mark points inward. The signs come from which side of the frame's centre
        // (75, 52) the corner lies on, so the top-left corner (16, 14) gets strokes to (24, 14)
        // and (16, 22).
        const double sx = c.x() < 75 ? 1 : -1, sy = c.y() < 52 ? 1 : -1;
        p.drawLine(c, c + QPointF(sx * k, 0));
        p.drawLine(c, c + QPointF(0, sy * k));
    }
    p.setBrush(Qt::NoBrush);
    // The focus ring has a radius of 7 pixels. Four ticks run from 4 to 11 pixels out, crossing
    // the ring and leaving the centre clear.
    p.drawEllipse(centre, 7, 7);
    p.drawLine(centre + QPointF(-11, 0), centre + QPointF(-4, 0));
    p.drawLine(centre + QPointF(4, 0), centre + QPointF(11, 0));
    p.drawLine(centre + QPointF(0, -11), centre + QPointF(0, -4));
    p.drawLine(centre + QPointF(0, 4), centre + QPointF(0, 11));
    p.setBrush(Qt::NoBrush);
    // The zoom label sits bottom-left inside the frame, and the shot count sits top-right. The red
    // dot follows at (22, 19).
    outlinedText(p, QPointF(19, 85), QStringLiteral("x4.0"), sansFont(6, true), QColor(255, 255, 255), QColor(0, 0, 0),
                 0.5);
    outlinedText(p, QPointF(108, 21), QStringLiteral("12/24"), sansFont(6, true), QColor(255, 255, 255),
                 QColor(0, 0, 0), 0.5);
    p.setBrush(QColor(220, 40, 40));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(22, 19), 1.8, 1.8);
}

} // namespace

// From the top of the clock tower: the square below in the camera's viewfinder.
QImage walkthroughClockTower()
{
    Rng rng(6505);
    // The camera looks down from 38 m up. Its third value, 24, is far below the 56–62 the other
    // pictures pass.
    Camera cam({-12, 38, -14}, {7.5, 0, 43}, 24, kSmall);
    Light light;
    light.sun = {-0.5, 0.7, -0.5};
    Scene s(150, 105, cam, light);
    SkyStyle sky;
    drawSky(s, sky, rng);
    clockTowerSquare(s);
    CarStyle limo;
    limo.body = Body::Limo;
    limo.paint = QColor(22, 22, 26);
    addCar(s, 4, 40, 1.2, limo);
    addCar(s, 11, 44, 2.0, limo);
    // Four Sorrel gang members stand in a staggered row from x 5 to 8.9, with alternate ones 1.2 m
    // further back.
    for (int i = 0; i < 4; ++i)
        addFigure(s, 5 + i * 1.3, 45 + (i % 2) * 1.2, Facing::Front, Pose::Stand, 0, gangMember(Gang::Sorrel, i));
    addFigure(s, 9.5, 47.5, Facing::Left, Pose::Stand, 0, gangMember(Gang::Civilian, 2));
    for (int i = 0; i < 9; ++i)
        addFigure(s, rng.range(-20, 25), rng.range(10, 80), Facing::Front, Pose::Walk, rng.range(0, 6),
                  gangMember(Gang::Civilian, i));
    s.drawQueued();
    s.canvas().resetTransform();
    // The focus circle is centred on the projection of (8, 1, 45), among the gang members and
    // limos below.
    clockTowerViewfinder(s.p(), cam.project({8, 1, 45}));
    missionCaption(s.p(), QStringLiteral("Clock Tower Pictures"));
    return s.finish(0.25);
}

} // namespace artgen::scenes
