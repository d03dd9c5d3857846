// Screenshots for the Cheats page: what four of the codes do to the game.
#include "scenes.h"
#include "scenes_list.h"

namespace artgen::scenes {

using namespace scene;

// Every car in the downtown jam turned pink, between the glass towers.
QImage cheatsPinkJam()
{
    // The seed is fixed, and this one rng is handed to every later call that takes it, so those
    // calls draw from it in the order written; inserting or moving one of them changes what every
    // later call gets.
    Rng rng(1101);
    // The 200 by 140 size here is repeated in the Scene and in drawHud below; all three have to
    // change together.
    Camera cam({1.5, 4.2, -9}, {0.5, 1.5, 30}, 62, {200, 140});
    Light light;
    Scene s(200, 140, cam, light);
    SkyStyle sky;
    drawSky(s, sky, rng);
    drawDistantSkyline(s, rng, QColor(150, 170, 195), 8, 30);
    StreetStyle st;
    drawStreetZ(s, st, rng);
    // Two facade templates, a glass tower and a shop, are shared by both block rows.
    std::vector<Facade> towers(2);
    towers[0].glassTower = true;
    towers[0].glass = QColor(70, 110, 140);
    towers[0].trim = QColor(190, 200, 210);
    towers[0].wall = QColor(150, 160, 170);
    towers[1].shop = true;
    towers[1].wall = QColor(190, 180, 165);
    towers[1].glass = QColor(80, 100, 120);
    towers[1].signColour = QColor(30, 60, 120);
    // The two rows differ only in the side sign (-1 and 1), the mirrored 11.5 offset and their
    // sign names; every other number is the same, so the street stays symmetric.
    addBlockRow(s, rng, -1, -11.5, 18, -5, 200, 20, 70, towers, {"CAFE", "BANK"});
    addBlockRow(s, rng, 1, 11.5, 18, -5, 200, 20, 70, towers, {"DELI", "SHOES"});
    CarStyle pink;
    pink.paint = QColor(245, 120, 190);
    // There are six bodies, matching the literal 6 passed to rng.pick below; keep the two equal
    // when bodies are added or removed.
    const Body bodies[] = {Body::Sedan, Body::Coupe, Body::Van, Body::Taxi, Body::Muscle, Body::Pickup};
    // Four lanes, two on each side of x = 0. Each lane's first car sits at z 4 plus a random
    // offset drawn with bounds 0 and 4, and later cars follow at random gaps drawn with bounds 6.5
    // and 9 until z reaches 90, so each lane gets its own spacing.
    for (double lane : {-5.2, -1.8, 1.8, 5.2})
        for (double z = 4 + rng.range(0, 4); z < 90; z += rng.range(6.5, 9)) {
            CarStyle c = pink;
            c.body = bodies[rng.pick(6)];
            // The copy of pink only supplies the other style fields; its paint is replaced by a
            // variation of the base pink, so the cars differ slightly in shade.
            c.paint = rng.vary(pink.paint, 18);
            // Lanes on the positive side get brake lights and heading 0, the others 3.14159 (about
            // pi), so the two carriageways face opposite ways.
            c.brakeLights = lane > 0;
            addCar(s, lane, z, lane > 0 ? 0.0 : 3.14159, c);
        }
    // Lamps every 22 units from z 10 to below 120, five per side (10, 32, 54, 76, 98); the right
    // side is offset by 11 so the two sides alternate.
    for (double z = 10; z < 120; z += 22) {
        addLamp(s, -8.2, z, -1);
        addLamp(s, 8.2, z + 11, 1);
    }
    addFigure(s, -9.5, 12, Facing::Front, Pose::Walk, 0.5, Outfit{});
    // drawHud runs after drawQueued, so nothing drawQueued paints can cover the HUD.
    s.drawQueued();
    Hud hud;
    hud.message = QStringLiteral("CHEAT ON");
    drawHud(s.p(), {200, 140}, hud);
    return s.finish();
}

} // namespace artgen::scenes

namespace artgen::scenes {

// The sports coupe sailing over the bay with the far city low on the horizon.
QImage cheatsFlyingCar()
{
    Rng rng(1202);
    Camera cam({0, 3.5, -6}, {1.5, 8.5, 40}, 60, {200, 140});
    Light light;
    // A far haze distance, set against 38 in the fog scene below.
    light.sun = {0.6, 0.7, -0.4};
    light.haze = QColor(196, 214, 234);
    light.hazeDistance = 1400;
    Scene s(200, 140, cam, light);
    SkyStyle sky;
    sky.zenith = QColor(36, 96, 188);
    sky.horizon = QColor(186, 210, 236);
    sky.clouds = 8;
    drawSky(s, sky, rng);
    drawDistantHills(s, rng, QColor(120, 140, 150), 7, 0.5);
    // Two skyline layers, each with its own colour and arguments, the second slightly lighter.
    drawDistantSkyline(s, rng, QColor(130, 148, 172), 3, 16, 1.3, 118, 205);
    drawDistantSkyline(s, rng, QColor(140, 158, 180), 1, 5, 1.6, 40, 120);
    // The high bridge over the river mouth, far away on the left.
    {
        QPainter &p = s.p();
        // The bridge is drawn in pixel coordinates measured from cam.horizonY(), so the transform
        // is reset first.
        s.canvas().resetTransform();
        const double hy = cam.horizonY();
        p.setPen(QPen(QColor(120, 135, 150), 0.9));
        // The deck starts at x -5, off the left edge, so it runs out of the frame, and drops one
        // pixel toward the horizon by x 70.
        p.drawLine(QPointF(-5, hy - 7), QPointF(70, hy - 6));
        // Two towers at x 12 and 48, each 20 pixels tall. From a point one pixel below each top,
        // five cables fan down to deck height on both sides, 3.5 apart, so the outermost lands
        // 17.5 from its tower.
        for (double x : {12.0, 48.0}) {
            p.drawLine(QPointF(x, hy), QPointF(x, hy - 20));
            // The thin cable pen replaces the tower pen here, and the thick pen is set again at
            // the end of the loop, because the next tower's upright is drawn with whatever pen is
            // current.
            p.setPen(QPen(QColor(130, 145, 160), 0.35));
            for (int k = 1; k <= 5; ++k) {
                p.drawLine(QPointF(x, hy - 19), QPointF(x - k * 3.5, hy - 7));
                p.drawLine(QPointF(x, hy - 19), QPointF(x + k * 3.5, hy - 7));
            }
            p.setPen(QPen(QColor(120, 135, 150), 0.9));
        }
    }
    WaterStyle w;
    w.deep = QColor(18, 66, 104);
    w.sky = QColor(120, 158, 200);
    w.ripples = 1.6;
    drawWater(s, -3000, -30, 3000, 3000, w, rng);
    CarStyle gt;
    gt.body = Body::Sports;
    gt.paint = QColor(205, 24, 28);
    drawCar(s, 1.6, 13, 0.95, gt, 6.2);
    // screenHud builds the base HUD; the fields set after it override its values for this shot.
    Hud hud = screenHud(48200, 1.0, QStringLiteral("14:05"), 11);
    hud.weapon = 0;
    hud.radarTurn = 0.9;
    hud.message = QStringLiteral("CARS FLY");
    drawHud(s.p(), {200, 140}, hud);
    return s.finish();
}

// Cranes and container stacks melting into a thick grey fog on the quay.
QImage cheatsFog()
{
    Rng rng(1303);
    Camera cam({1, 2.6, -6}, {-2, 3.5, 30}, 62, {200, 140});
    Light light;
    light.haze = QColor(176, 180, 182);
    // A haze distance of 38, against 1400 in the flying-car shot, thickens the fog.
    light.hazeDistance = 38;
    light.ambient = QColor(170, 172, 176);
    light.sunColour = QColor(60, 58, 55);
    light.shadowAlpha = 0.12;
    Scene s(200, 140, cam, light);
    SkyStyle sky;
    sky.zenith = QColor(170, 174, 178);
    // The sky horizon and the water's sky colour both take light.haze, so sky, water and fog share
    // one colour and the horizon line disappears.
    sky.horizon = light.haze;
    sky.clouds = 0;
    drawSky(s, sky, rng);
    WaterStyle w;
    w.deep = QColor(70, 80, 84);
    w.sky = light.haze;
    w.y = -1.5;
    // The water ends at x -9, where groundRect begins, so water and quay meet along one edge.
    drawWater(s, -400, -20, -9, 600, w, rng);
    // The lambda draws in the rect's own frame: 209 by 620 is 200 − (−9) by 600 − (−20). It paints
    // cross lines every 6, then a yellow edge strip from 0 to 0.6 and a white line at 3.5.
    groundRect(s, -9, -20, 200, 600, QColor(140, 138, 132), [](QPainter &p) {
        p.setPen(QPen(QColor(110, 108, 104), 0.08));
        for (double y = 0; y < 620; y += 6)
            p.drawLine(QPointF(0, y), QPointF(209, y));
        p.fillRect(QRectF(0, 0, 0.6, 620), QColor(210, 190, 60));
        p.fillRect(QRectF(3.5, 0, 0.18, 620), QColor(230, 230, 225));
    });
    // Three cranes at z 22, 56 and 90, each 34 apart.
    for (double z : {22.0, 56.0, 90.0})
        addCrane(s, -4, z, -1, QColor(200, 60, 40), 30);
    const QColor boxes[]
        = {QColor(40, 90, 150), QColor(180, 60, 40), QColor(60, 120, 80), QColor(200, 150, 40), QColor(120, 120, 125)};
    // Nine stack positions (z 8 to 112, every 13), up to three boxes high. The levels are placed
    // with chances 0.85, 0.6 and 0.35, each 2.6 above the last, and each box takes one of the five
    // colours.
    for (double z = 8; z < 120; z += 13)
        for (int level = 0; level < 3; ++level)
            if (rng.chance(0.85 - level * 0.25))
                addContainer(s, 9, z, level * 2.6, false, boxes[rng.pick(5)]);
    // The back row, at x 12 and shifted 4 in z, is always two boxes high, so the rng only picks
    // its colours.
    for (double z = 10; z < 120; z += 13)
        for (int level = 0; level < 2; ++level)
            addContainer(s, 12, z + 4, level * 2.6, false, boxes[rng.pick(5)]);
    CarStyle van;
    van.body = Body::Van;
    van.paint = QColor(230, 230, 225);
    van.lightsOn = true;
    addCar(s, 3, 20, 3.3, van);
    addFigure(s, 0.8, 3.5, Facing::Back, Pose::Walk, 1.2, rafe());
    s.drawQueued();
    // The reset lets drawFog cover the full 200 by 140 frame in pixel coordinates. It comes after
    // drawQueued, so the fog lies over every queued item, and before drawHud, so the HUD stays
    // clear.
    s.canvas().resetTransform();
    drawFog(s.p(), QRectF(0, 0, 200, 140), light.haze, 0, 0.25);
    Hud hud = screenHud(3120, 0.6, QStringLiteral("06:50"), 4);
    hud.weapon = 1;
    hud.ammo = 34;
    drawHud(s.p(), {200, 140}, hud);
    return s.finish();
}

// The tank rolls into the arcaded square; police cars block the far side.
QImage cheatsTank()
{
    Rng rng(1404);
    Camera cam({-2.5, 6.5, 8}, {1, 1.5, 50}, 62, {200, 140});
    Light light;
    light.sun = {0.55, 0.65, -0.5};
    Scene s(200, 140, cam, light);
    SkyStyle sky;
    sky.clouds = 4;
    drawSky(s, sky, rng);
    // The lambda's frame is 80 by 140, which is 40 − (−40) by 120 − (−20); fine lines every 0.8
    // and every 1.2 make the paving grid.
    groundRect(s, -40, -20, 40, 120, QColor(196, 190, 176), [](QPainter &p) {
        p.setPen(QPen(QColor(150, 144, 132), 0.06));
        for (double y = 0; y < 140; y += 0.8)
            p.drawLine(QPointF(0, y), QPointF(80, y));
        for (double x = 0; x < 80; x += 1.2)
            p.drawLine(QPointF(x, 0), QPointF(x, 140));
        // A wave pattern of dark stones across the square.
        p.setPen(QPen(QColor(96, 96, 98), 0.35));
        // A row of waves every 3 from y 10. int(x / 4) % 2 flips the control point's side on each
        // 4-unit segment: the segment from 0 bends to -1.1 and the one from 4 to +1.1.
        for (double y = 10; y < 140; y += 3) {
            QPainterPath wave(QPointF(0, y));
            for (double x = 0; x <= 80; x += 4)
                wave.quadTo(QPointF(x + 2, y + (int(x / 4) % 2 ? 1.1 : -1.1)), QPointF(x + 4, y));
            p.drawPath(wave);
        }
    });
    const QColor yellow(226, 190, 96), stone(238, 232, 214);
    // The arcades mirror each other through the side sign and ±32 and take seeds 41 and 42; the
    // back building takes 43, so the three facades differ.
    addArcade(s, -32, -10, 110, 14, 15, -1, stone, yellow, 41);
    addArcade(s, 32, -10, 110, 14, 15, 1, stone, yellow, 42);
    // A building spanning x -46 to 46 closes the far end of the square at z 96 to 110.
    Building back;
    back.x0 = -46;
    back.x1 = 46;
    back.z0 = 96;
    back.z1 = 110;
    back.height = 15;
    back.facade.wall = yellow;
    back.facade.trim = stone;
    back.facade.arcade = true;
    back.facade.floorH = 3.4;
    back.facade.windowW = 1.2;
    back.facade.windowH = 2.0;
    back.facade.pitch = 2.8;
    back.facade.seed = 43;
    addBuilding(s, back);
    addTower(s, -14, 90, 7, 30, stone, QColor(70, 110, 100), true);
    // The tank at z 24 faces the police line, which sits between z 51 and 55.
    addTank(s, -0.5, 24, 0.05, -0.08, QColor(96, 104, 70));
    CarStyle cop;
    cop.body = Body::Police;
    cop.paint = QColor(30, 34, 44);
    cop.paint2 = QColor(240, 240, 240);
    // The three cars take different headings, from 1.3 to 1.75, so the blockade is uneven.
    addCar(s, -7, 52, 1.3, cop);
    addCar(s, 0.5, 55, 1.75, cop);
    addCar(s, 8, 51, 1.45, cop);
    // The police outfit is copied, so the armed copy gets its gun without changing the value
    // returned by gangMember.
    const Outfit police = gangMember(Gang::Police, 0);
    Outfit armed = police;
    armed.gun = true;
    addFigure(s, -4, 49, Facing::Front, Pose::Aim, 0, armed);
    addFigure(s, 4.5, 50, Facing::Front, Pose::Aim, 0, armed);
    addFigure(s, 11, 48.5, Facing::Front, Pose::Crouch, 0, armed);
    addFigure(s, -12, 47, Facing::Left, Pose::Run, 0.6, gangMember(Gang::Civilian, 2));
    addFigure(s, 16, 60, Facing::Right, Pose::Run, 2.1, gangMember(Gang::Civilian, 3));
    addLamp(s, -20, 30, -1);
    addLamp(s, 20, 30, 1);
    s.drawQueued();
    s.canvas().resetTransform();
    // Muzzle flashes behind the police cars.
    drawMuzzleFlash(s.p(), cam.project({-3.6, 1.5, 48.6}), 1.6, 2.2);
    drawMuzzleFlash(s.p(), cam.project({4.1, 1.5, 49.6}), 1.4, 1.0);
    Hud hud = screenHud(96700, 0.9, QStringLiteral("16:20"), 21);
    hud.armour = 0.6;
    hud.wanted = 5;
    hud.weapon = 6;
    drawHud(s.p(), {200, 140}, hud);
    return s.finish();
}

} // namespace artgen::scenes
