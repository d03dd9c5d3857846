// Screenshots for the Features page.
#include "scenes_list.h"

#include <cmath>

namespace artgen::scenes {

using namespace scene;

namespace {

// The estuary below the old town: water, the far bank and the red bridge.
void estuary(Scene &s, Rng &rng, double waterY, double zNear, double bridgeZ)
{
    // The hill colour is 30% of the way from the fixed mauve towards the scene's own haze colour,
    // so the hills follow whatever light the caller set up before this call.
    drawDistantHills(s, rng, mix(QColor(150, 110, 120), s.light().haze, 0.3), 6, 0.6);
    WaterStyle w;
    w.y = waterY;
    w.deep = QColor(40, 46, 90);
    w.sky = QColor(200, 120, 100);
    // The water is a plane from x = -6000 to 6000, running from zNear out to z = 6000 at height
    // w.y.
    drawWater(s, -6000, zNear, 6000, 6000, w, rng);
    // The bridge heights are offsets from waterY, so the bridge moves with the water. With waterY
    // = -48 they come to -3 and 122, the same figures gangsRooftops passes directly.
    addSuspensionBridge(s, -1800, 1800, bridgeZ, waterY + 45, -520, 520, waterY + 170, QColor(190, 52, 38));
}

} // namespace

// Rafe sprints across the terraces of the old town as the sun goes down over the estuary.
QImage featuresRooftops()
{
    // The fixed seed makes the picture come out the same on every run. Every helper that takes rng
    // draws from it in call order, so adding, removing or reordering such a call changes every
    // random detail drawn after it.
    Rng rng(2101);
    Camera cam({-3.5, 17.8, -2.5}, {5, 9.5, 32}, 58, {200, 140});
    Light light = sunsetLight();
    light.sun = {0.02, 0.1, 1};
    Scene s(200, 140, cam, light);
    drawSky(s, sunsetSky(cam, light), rng);
    estuary(s, rng, -48, 150, 1100);
    House own;
    own.x0 = -7;
    own.x1 = 4;
    own.z0 = -4;
    own.z1 = 6;
    own.y0 = 3;
    // The roof is at y0 + wallH = 13 m.
    own.wallH = 10;
    own.flatRoof = true;
    own.parapet = false;
    own.wall = QColor(236, 200, 120);
    own.seed = 9;
    // With shadow off, this house is added without a shadow.
    own.shadow = false;
    addHouse(s, own);
    HillTown town;
    town.z0 = 9;
    town.z1 = 150;
    town.x0 = -80;
    town.x1 = 80;
    addHillTown(s, rng, town);
    addFigure(s, 1.8, 6.6, Facing::Right, Pose::Run, 0.9, rafe(), 1.8, 13.8);
    // Queued scene items are drawn here, before the HUD, so the HUD is painted over the finished
    // scene.
    s.drawQueued();
    drawHud(s.p(), {200, 140}, screenHud(2350, 0.85, QStringLiteral("19:42"), 31));
    return s.finish();
}

} // namespace artgen::scenes

namespace artgen::scenes {

namespace {

void drawBurger(QPainter &p, QRectF r, int layers)
{
    // save and restore leave the caller's pen, brush and transform as they were, which matters
    // because the menu boards call this inside their own loop.
    p.save();
    p.setPen(Qt::NoPen);
    const double w = r.width(), h = r.height(), x = r.left(), y = r.top();
    // The burger is built upward from r's bottom edge, with yy as the running top. For example, on
    // a menu board h = 0.85, so each patty layer is 0.136 tall.
    const double layerH = h * 0.16;
    double yy = y + h;
    // Bottom bun.
    QLinearGradient bun(0, yy - h * 0.2, 0, yy);
    bun.setColorAt(0, QColor(230, 160, 70));
    bun.setColorAt(1, QColor(170, 100, 40));
    p.setBrush(bun);
    p.drawRoundedRect(QRectF(x + w * 0.04, yy - h * 0.18, w * 0.92, h * 0.18), h * 0.08, h * 0.08);
    // The bottom bun takes the lowest 18% of the height.
    yy -= h * 0.18;
    for (int i = 0; i < layers; ++i) {
        p.setBrush(QColor(100, 56, 30));
        p.drawRoundedRect(QRectF(x, yy - layerH, w, layerH), layerH * 0.4, layerH * 0.4);
        p.setBrush(QColor(250, 196, 40));
        QPolygonF cheese{QPointF(x + w * 0.05, yy - layerH), QPointF(x + w * 0.95, yy - layerH),
                         QPointF(x + w * 0.7, yy - layerH + layerH * 0.9)};
        p.drawPolygon(cheese);
        // Each layer moves up by only 95% of its height, so patties overlap slightly and no gap
        // shows between them. With layers of zero or less, only the bun, lettuce and top are
        // drawn.
        yy -= layerH * 0.95;
    }
    p.setBrush(QColor(80, 170, 60));
    QPainterPath lettuce(QPointF(x, yy));
    // The 1.0001 limit guards against rounding so that the k = 1 step still runs. That gives nine
    // waves, and min clamps the last endpoint to the right edge x + w.
    for (double k = 0; k <= 1.0001; k += 0.125)
        lettuce.quadTo(QPointF(x + w * (k + 0.06), yy + h * 0.08), QPointF(x + w * std::min(1.0, k + 0.125), yy));
    lettuce.lineTo(x + w, yy - h * 0.06);
    lettuce.lineTo(x, yy - h * 0.06);
    p.drawPath(lettuce);
    // The dome starts slightly below the lettuce's top edge (yy - 0.06h), so the bun overlaps it.
    yy -= h * 0.05;
    QRadialGradient top(QPointF(x + w * 0.4, yy - h * 0.3), w * 0.6);
    top.setColorAt(0, QColor(245, 190, 100));
    top.setColorAt(1, QColor(190, 110, 40));
    p.setBrush(top);
    QPainterPath dome;
    dome.moveTo(x, yy);
    dome.cubicTo(QPointF(x, yy - h * 0.42), QPointF(x + w, yy - h * 0.42), QPointF(x + w, yy));
    dome.closeSubpath();
    p.drawPath(dome);
    p.setBrush(QColor(255, 245, 215));
    // A private Rng with a fixed seed places the seven sesame seeds identically on every burger
    // and leaves the scene's rng untouched.
    Rng n(3);
    for (int i = 0; i < 7; ++i)
        p.drawEllipse(QPointF(x + w * n.range(0.2, 0.8), yy - h * n.range(0.08, 0.26)), w * 0.025, h * 0.015);
    p.restore();
}

// The burger bar, in metres: 12 wide, kDinerHeight tall, from z = -6 to its back wall.
constexpr double kDinerHeight = 3.6;
// The floor and ceiling run from z = -6 to this back wall, so they are kDinerBack + 6 = 14.5 m
// deep. The side walls use the same depth.
constexpr double kDinerBack = 8.5;
// The four things on the menu, on the boards and on the game's screen.
constexpr const char *kMeals[] = {"Lasso Single", "Ranch Double", "Stampede Tower", "Prairie Salad"};
// kMeals and kMealPrices are indexed together, and the board and menu loops run over exactly four
// entries. Both arrays must keep four matching items.
constexpr const char *kMealPrices[] = {"$3", "$5", "$8", "$4"};

// Red and cream floor tiles, and the ceiling with its light panels.
void dinerFloorAndCeiling(Scene &s)
{
    const double H = kDinerHeight, back = kDinerBack;
    groundRect(s, -6, -6, 6, back, QColor(235, 226, 205), [](QPainter &p) {
        // 24 by 30 half-metre tiles span 12 by 15, slightly more than the 12 by 14.5 floor. (i +
        // j) % 2 picks the red squares of the checkerboard.
        for (int i = 0; i < 24; ++i)
            for (int j = 0; j < 30; ++j)
                if ((i + j) % 2)
                    p.fillRect(QRectF(i * 0.5, j * 0.5, 0.5, 0.5), QColor(170, 40, 36));
    });
    // The ceiling face lies at height H, with its axes along +x and +z from the front-left corner,
    // so painter units are metres across the room.
    s.drawFace(Face{{-6, H, -6}, {1, 0, 0}, {0, 0, 1}, 12, back + 6}, [&](QPainter &p) {
        p.fillRect(QRectF(0, 0, 12, back + 6), QColor(225, 220, 210));
        // Panels are placed every 3 m from z = 1 while z < back + 5 (that is, at 1, 4, 7, 10 and
        // 13) and every 4 m across (at x = 2, 6 and 10), giving 15 panels.
        for (double z = 1; z < back + 5; z += 3)
            for (double x = 2; x < 11; x += 4)
                p.fillRect(QRectF(x, z, 2, 0.8), QColor(255, 255, 240));
    });
}

// A side wall: wood panelling under cream plaster, and framed pictures of ranch life.
void dinerSideWall(Scene &s, const Face &f)
{
    s.drawFace(f, [&](QPainter &p) {
        p.fillRect(QRectF(0, 0, f.w, f.h), QColor(240, 226, 190));
        // The faces passed in have their vertical axis pointing down from the ceiling, so painter
        // y = f.h is the floor. The bottom 1.2 m is the wood panelling.
        p.fillRect(QRectF(0, f.h - 1.2, f.w, 1.2), QColor(140, 84, 44));
        p.setPen(QPen(QColor(110, 64, 32), 0.04));
        for (double x = 0; x < f.w; x += 0.3)
            p.drawLine(QPointF(x, f.h - 1.2), QPointF(x, f.h));
        p.setPen(Qt::NoPen);
        p.fillRect(QRectF(0, f.h - 1.3, f.w, 0.1), QColor(200, 40, 36));
        // Frames stop 1 m short of the wall's end. On the 14.5 m side walls they start at 1.5, 5.5
        // and 9.5, and 13.5 fails the test, so each wall gets three frames.
        for (double x = 1.5; x < f.w - 1; x += 4) {
            p.fillRect(QRectF(x, 0.9, 1.6, 1.1), QColor(90, 60, 30));
            p.fillRect(QRectF(x + 0.1, 1.0, 1.4, 0.9), QColor(230, 190, 110));
            p.fillRect(QRectF(x + 0.1, 1.55, 1.4, 0.35), QColor(160, 110, 60));
        }
    });
}

// The lit menu boards over the counter: three burgers and a salad, with their prices.
void dinerMenuBoards(QPainter &p)
{
    for (int i = 0; i < 4; ++i) {
        // Boards are 2.4 wide on a 2.6 pitch, so the fourth board ends at 11.2, inside the 12 m
        // back wall.
        const QRectF board(1.0 + i * 2.6, 0.95, 2.4, 1.3);
        p.fillRect(board.adjusted(-0.06, -0.06, 0.06, 0.06), QColor(60, 30, 15));
        QLinearGradient g(board.topLeft(), board.bottomLeft());
        g.setColorAt(0, QColor(255, 250, 235));
        g.setColorAt(1, QColor(250, 225, 180));
        p.fillRect(board, g);
        // Boards 0 to 2 get 1, 2 and 3 patty layers, matching Single, Double and Tower in kMeals.
        // Board 3 draws a salad bowl with two tomatoes instead.
        if (i < 3)
            drawBurger(p, QRectF(board.left() + 0.3, board.top() + 0.15, 1.3, 0.85), i + 1);
        else {
            p.setBrush(QColor(90, 170, 60));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QRectF(board.left() + 0.35, board.top() + 0.5, 1.2, 0.55));
            p.setBrush(QColor(220, 60, 50));
            p.drawEllipse(QPointF(board.left() + 0.8, board.top() + 0.7), 0.12, 0.1);
            p.drawEllipse(QPointF(board.left() + 1.1, board.top() + 0.65), 0.12, 0.1);
        }
        p.save();
        p.translate(board.left() + 1.95, board.top() + 0.62);
        // Scaling by 0.05 lets a point-sized font be used in metre units. The 24 by 16 text box
        // becomes 1.2 by 0.8 m, centred 1.95 m in from the board's left edge.
        p.scale(0.05, 0.05);
        p.setFont(sansFont(11, true));
        p.setPen(QColor(170, 30, 30));
        p.drawText(QRectF(-12, -8, 24, 16), Qt::AlignCenter, QString::fromLatin1(kMealPrices[i]));
        // Restoring here keeps the translate and scale from piling up on the next board.
        p.restore();
        p.fillRect(QRectF(board.left() + 0.2, board.bottom() - 0.22, 2.0, 0.1), QColor(120, 60, 30));
    }
}

// The chain's sign: brown rope letters on yellow over a red ribbon, and its burger in a hat.
void dinerSign(QPainter &p)
{
    QPainterPath big;
    big.addText(0, 0, sansFont(10, true), QStringLiteral("BIG BOLO"));
    const QRectF bb = big.boundingRect();
    // The text path is scaled so that its bounding box is 0.62 m tall whatever the font metrics.
    // The pen width of 0.6 is in path units, so it shrinks by the same factor.
    const double sc = 0.62 / bb.height();
    p.save();
    // The text is centred on x = 5.6 using only the scaled width, with the baseline at y = 0.74.
    p.translate(5.6 - bb.width() * sc / 2, 0.74);
    p.scale(sc, sc);
    p.setPen(QPen(QColor(70, 36, 12), 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(120, 66, 26));
    p.drawPath(big);
    p.restore();
    p.fillRect(QRectF(8.2, 0.26, 1.7, 0.42), QColor(200, 36, 30));
    p.save();
    p.translate(9.05, 0.47);
    p.scale(0.028, 0.028);
    p.setFont(sansFont(11, true));
    p.setPen(QColor(255, 255, 255));
    p.drawText(QRectF(-40, -8, 80, 16), Qt::AlignCenter, QStringLiteral("BURGERS"));
    p.restore();
    // The sign's burger has one layer. The brim and crown drawn after it sit over its top to form
    // the hat.
    drawBurger(p, QRectF(1.7, 0.2, 0.8, 0.55), 1);
    p.setBrush(QColor(120, 70, 30));
    p.drawEllipse(QRectF(1.55, 0.12, 1.1, 0.16));
    p.drawRoundedRect(QRectF(1.85, -0.05, 0.5, 0.25), 0.1, 0.1);
}

// The back wall: yellow over a steel kitchen front, with the boards and the sign glowing.
void dinerBackWall(Scene &s)
{
    const double H = kDinerHeight;
    // The origin is at the ceiling and the second axis points down, so painter y runs from 0 at
    // the top to H at the floor.
    s.drawFace(
        Face{{-6, H, kDinerBack}, {1, 0, 0}, {0, -1, 0}, 12, H},
        [&](QPainter &p) {
            p.fillRect(QRectF(0, 0, 12, H), QColor(245, 200, 60));
            // The steel kitchen front fills painter y from 2.2 to 3.6, the bottom 1.4 m of the
            // wall.
            p.fillRect(QRectF(0, 2.2, 12, 1.4), QColor(190, 190, 196));
            p.setPen(QPen(QColor(150, 150, 156), 0.03));
            for (double x = 0; x < 12; x += 0.3)
                p.drawLine(QPointF(x, 2.2), QPointF(x, H));
            p.setPen(Qt::NoPen);
        },
        [&](QPainter &p) {
            dinerMenuBoards(p);
            dinerSign(p);
        });
}

// The counter with its till and a tray, the cashier behind it.
void dinerCounter(Scene &s)
{
    Outfit cashier = gangMember(Gang::Civilian, 0);
    cashier.top = QColor(200, 36, 30);
    cashier.hat = QColor(120, 70, 30);
    cashier.skin = QColor(228, 190, 160);
    // The cashier stands at z = 7.3, between the counter (z 5.5 to 6.5) and the box behind her at
    // z 7.6 to 8.4, which is in front of the back wall at 8.5.
    addFigure(s, 1.8, 7.3, Facing::Front, Pose::Stand, 0, cashier);
    addBox(s, -2.5, 7.6, -0.5, 8.4, 0, 1.5, QColor(200, 200, 205), false);
    // The whole counter is queued as one item with a single footprint, so its parts are painted in
    // the order written. The base, stripe, top, till and tray are always drawn in that order.
    s.add({-5.6, 5.5, 5.6, 6.6}, [&s] {
        drawBoxNow(s, -5.5, 5.6, 5.5, 6.5, 0, 1.1, QColor(150, 30, 28));
        // The yellow stripe sits at z = 5.58, just in front of the base's front face at 5.6, so it
        // shows on the side facing the camera.
        s.fillPolygon({{-5.5, 0.75, 5.58}, {5.5, 0.75, 5.58}, {5.5, 0.62, 5.58}, {-5.5, 0.62, 5.58}},
                      QColor(240, 190, 50));
        // The top slab overhangs the base by 0.1 m on each side, and the till and tray rest on it
        // at y = 1.16.
        drawBoxNow(s, -5.6, 5.5, 5.6, 6.6, 1.1, 1.16, QColor(215, 215, 220));
        drawBoxNow(s, 0.6, 5.8, 1.1, 6.2, 1.16, 1.5, QColor(60, 60, 64));      // the till
        drawBoxNow(s, -1.4, 5.75, -0.5, 6.3, 1.16, 1.22, QColor(190, 40, 36)); // a tray
    });
}

// The game's shop menu over the picture, the biggest meal picked.
void burgerShopMenu(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 160));
    // After resetTransform, coordinates are pixels of the 200 by 140 image.
    p.drawRoundedRect(QRectF(3, 3, 74, 44), 2, 2);
    for (int i = 0; i < 4; ++i) {
        // The rows are at y = 11, 20.5, 30 and 39.5. Row 2 (Stampede Tower) gets the highlight bar
        // from y - 6.5 to y + 2 and dark text.
        const double y = 11 + i * 9.5;
        if (i == 2) {
            p.setBrush(QColor(230, 170, 40, 200));
            p.drawRect(QRectF(4.5, y - 6.5, 71, 8.5));
        }
        outlinedText(p, QPointF(7, y), QString::fromLatin1(kMeals[i]), sansFont(6.2, true),
                     i == 2 ? QColor(30, 20, 10) : QColor(240, 240, 240), QColor(0, 0, 0, 0), 0);
        outlinedText(p, QPointF(64, y), QString::fromLatin1(kMealPrices[i]), sansFont(6.2, true),
                     i == 2 ? QColor(30, 20, 10) : QColor(140, 220, 120), QColor(0, 0, 0, 0), 0);
    }
}

// The fat meter under the HUD, most of the way full.
void fatMeter(QPainter &p)
{
    outlinedText(p, QPointF(127, 43), QStringLiteral("FAT"), sansFont(6, true), QColor(255, 255, 255), QColor(0, 0, 0),
                 0.7);
    p.setPen(QPen(QColor(0, 0, 0), 0.8));
    p.setBrush(QColor(60, 40, 20));
    p.drawRect(QRectF(142, 38, 30, 4));
    p.setPen(Qt::NoPen);
    // The gradient spans the whole 30 px bar, so the 62% fill (18.6 px wide) shows only the
    // yellow-to-orange start of it.
    QLinearGradient fg(142, 0, 172, 0);
    fg.setColorAt(0, QColor(250, 220, 80));
    fg.setColorAt(1, QColor(240, 120, 40));
    p.setBrush(fg);
    p.drawRect(QRectF(142, 38, 30 * 0.62, 4));
}

} // namespace

// Rafe at a burger counter; the game's menu and his fat meter are on screen.
QImage featuresBurgerCounter()
{
    Rng rng(2202);
    Camera cam({0.6, 2.35, -3.2}, {-0.3, 1.6, 8}, 66, {200, 140});
    Light light;
    light.sun = {0.25, 1.0, -0.35};
    light.sunColour = QColor(90, 80, 60);
    light.ambient = QColor(175, 168, 160);
    light.haze = QColor(200, 190, 170);
    // The room is only about 15 m deep, so a haze distance of 400 adds little haze inside it.
    light.hazeDistance = 400;
    light.shadowAlpha = 0.22;
    Scene s(200, 140, cam, light);
    const double H = kDinerHeight, back = kDinerBack;
    dinerFloorAndCeiling(s);
    // The two side walls start at opposite corners with opposite z directions. Each covers z from
    // -6 to kDinerBack, with the same height and length.
    dinerSideWall(s, Face{{-6, H, -6}, {0, 0, 1}, {0, -1, 0}, back + 6, H});
    dinerSideWall(s, Face{{6, H, back}, {0, 0, -1}, {0, -1, 0}, back + 6, H});
    dinerBackWall(s);
    dinerCounter(s);
    addFigure(s, 0.2, 4.6, Facing::Back, Pose::Stand, 0, rafe(1.25));
    s.drawQueued();
    // The transform is reset so that the HUD, menu and meter below use image pixel coordinates.
    s.canvas().resetTransform();
    drawHud(s.p(), {200, 140}, screenHud(820, 0.7, QStringLiteral("13:15"), 9));
    burgerShopMenu(s.p());
    fatMeter(s.p());
    return s.finish();
}

} // namespace artgen::scenes

namespace artgen::scenes {

// An airboat chase down a channel through the marsh reeds.
QImage featuresAirboatChase()
{
    Rng rng(2303);
    Camera cam({3.2, 4.4, -10}, {-2.2, 1.0, 24}, 60, {200, 140});
    Light light;
    light.sun = {-0.7, 0.45, 0.3};
    light.sunColour = QColor(150, 130, 95);
    light.ambient = QColor(130, 138, 150);
    light.haze = QColor(200, 205, 190);
    light.hazeDistance = 320;
    Scene s(200, 140, cam, light);
    SkyStyle sky;
    sky.zenith = QColor(80, 130, 185);
    sky.horizon = QColor(215, 220, 205);
    sky.clouds = 6;
    drawSky(s, sky, rng);
    drawDistantHills(s, rng, QColor(120, 140, 110), 3, 0.3);
    WaterStyle w;
    w.deep = QColor(52, 64, 46);
    w.sky = QColor(150, 170, 170);
    // The water is drawn before the banks, so the bank rectangles cover it except in the channel
    // between x = -11 and 9.
    drawWater(s, -600, -30, 600, 1200, w, rng);
    // Banks of low mud and grass either side of the channel.
    groundRect(s, -600, -30, -11, 1200, QColor(110, 120, 70), {});
    groundRect(s, 9, -30, 600, 1200, QColor(110, 120, 70), {});
    // Each wake starts about 2 m behind its boat (z 1.8 against 4, and 20.5 against 22.5) at the
    // same x and heading value. A wake and its addAirboat call must change together.
    drawWake(s, -1.0, 1.8, 0.05, 10, 0.9);
    drawWake(s, -3.2, 20.5, -0.12, 10, 0.9);
    const QColor reed(118, 140, 60);
    // The step is random (2.5 to 5 m), so the number of reed clumps varies with the seed. Each
    // pass draws from rng after its two clumps.
    for (double z = -5; z < 260; z += rng.range(2.5, 5)) {
        addReeds(s, rng, -12.5 - rng.range(0, 3), z, rng.range(1.5, 3), rng.range(2.0, 3.2), reed);
        addReeds(s, rng, 10.5 + rng.range(0, 3), z, rng.range(1.5, 3), rng.range(2.0, 3.2), reed);
    }
    // The scattered clumps stay out past x = 16 and -18, well outside the channel banks.
    for (int i = 0; i < 18; ++i)
        addReeds(s, rng, rng.range(-60, -18), rng.range(20, 200), rng.range(2, 4), rng.range(2, 3), reed);
    for (int i = 0; i < 18; ++i)
        addReeds(s, rng, rng.range(16, 60), rng.range(20, 200), rng.range(2, 4), rng.range(2, 3), reed);
    // A stilt house on the far bank.
    House stilt;
    stilt.x0 = 22;
    stilt.x1 = 30;
    stilt.z0 = 80;
    stilt.z1 = 87;
    // The house floor is 2.2 m up. The four posts below run from -0.5 to that height, at corners
    // inset 0.3 m from the house's footprint.
    stilt.y0 = 2.2;
    stilt.wallH = 3.2;
    stilt.wall = QColor(150, 120, 90);
    stilt.roof = QColor(110, 100, 90);
    stilt.trim = QColor(120, 95, 70);
    stilt.chimney = false;
    stilt.balconies = false;
    stilt.seed = 5;
    addHouse(s, stilt);
    for (double sx : {22.3, 29.7})
        for (double sz : {80.3, 86.7})
            addBox(s, sx - 0.15, sz - 0.15, sx + 0.15, sz + 0.15, -0.5, 2.2, QColor(90, 70, 50), false);
    const Outfit hero = rafe();
    Outfit jackal = gangMember(Gang::Civilian, 3);
    jackal.top = QColor(196, 172, 120);
    jackal.jacket = QColor(92, 66, 40);
    jackal.legs = QColor(92, 66, 40);
    jackal.gun = true;
    addAirboat(s, -1.0, 4, 0.05, QColor(235, 235, 230), QColor(20, 130, 140), &hero);
    addAirboat(s, -3.2, 22.5, -0.12, QColor(150, 120, 80), QColor(60, 40, 25), &jackal);
    s.drawQueued();
    // cam.project returns image pixel points, which are used against the reset transform.
    s.canvas().resetTransform();
    // The flash sits near the pursuer's boat at (-3.2, 22.5). The tracer runs from there towards
    // the hero's boat at z = 4.
    drawMuzzleFlash(s.p(), cam.project({-2.9, 2.9, 22.2}), 1.8, 2.4);
    drawTracer(s.p(), cam.project({-2.8, 2.8, 21.6}), cam.project({-1.4, 2.4, 8}));
    Hud hud = screenHud(14650, 0.55, QStringLiteral("17:30"), 44);
    hud.wanted = 1;
    hud.weapon = 2;
    hud.ammo = 120;
    drawHud(s.p(), {200, 140}, hud);
    return s.finish();
}

namespace {

// The night street of Santa Ilda: pools of lamplight and neon on the ground.
void nightFightStreet(Scene &s, Rng &rng)
{
    drawSky(s, nightSky(), rng);
    StreetStyle st;
    st.roadHalf = 3.6;
    st.walk = 2.2;
    st.asphalt = QColor(96, 90, 84);
    st.walkColour = QColor(150, 144, 136);
    drawStreetZ(s, st, rng);
    // The loop gives z = 4, 18, 32, 46, 60 and 74. These light pools match the lamp positions in
    // nightFightBlocks and must stay in step with them.
    for (double z = 4; z < 80; z += 14) {
        groundGlow(s, -4.8, z, 6, QColor(255, 190, 110, 150));
        groundGlow(s, 4.8, z + 7, 6, QColor(255, 190, 110, 150));
    }
    groundGlow(s, -6, 18, 5, QColor(255, 60, 140, 120));
    groundGlow(s, 6, 28, 5, QColor(80, 200, 255, 120));
}

// Bars and clubs with neon signs down both sides, and the lit street lamps.
void nightFightBlocks(Scene &s, Rng &rng)
{
    std::vector<Facade> fronts(3);
    // All three facades get the shared settings. Entries 1 and 2 then change only their wall and
    // sign colours.
    for (auto &f : fronts) {
        f.wall = QColor(200, 170, 140);
        f.trim = QColor(230, 225, 215);
        f.floorH = 3.0;
        f.windowW = 1.0;
        f.windowH = 1.6;
        f.pitch = 2.4;
        f.litChance = 0.45;
        f.shop = true;
        f.neon = true;
        f.signText = QColor(255, 120, 200);
        f.signColour = QColor(30, 20, 40);
        f.awning = QColor(0, 0, 0, 0);
    }
    fronts[1].wall = QColor(150, 180, 200);
    fronts[1].signText = QColor(120, 230, 255);
    fronts[2].wall = QColor(220, 200, 120);
    fronts[2].signText = QColor(255, 220, 90);
    // Both rows reuse the same three facades, each with its own four sign names. The first
    // argument, -1 or 1, differs between the left row (x = -5.8) and the right row (5.8).
    addBlockRow(s, rng, -1, -5.8, 12, -8, 120, 9, 16, fronts, {"BAR LUA", "TATTOO", "CLUB 9", "DISCOS"});
    addBlockRow(s, rng, 1, 5.8, 12, -8, 120, 9, 16, fronts, {"TASCA", "NEON", "BAR 24", "BILHAR"});
    for (double z = 4; z < 80; z += 14) {
        addLamp(s, -4.8, z, -1, true);
        addLamp(s, 4.8, z + 7, 1, true);
    }
}

// Rafe and his crew in the foreground, the raiders up the street and their pickup behind them.
void nightFightFighters(Scene &s)
{
    Outfit hero = rafe();
    hero.gun = true;
    addFigure(s, 0.6, 1.5, Facing::Back, Pose::Aim, 0, hero);
    // xs and zs are indexed by i. Crew member 1 carries a bat instead of a gun, and runs to the
    // right while the others aim.
    for (int i = 0; i < 3; ++i) {
        Outfit crew = gangMember(Gang::Telhados, i);
        crew.gun = i != 1;
        crew.bat = i == 1;
        const double xs[] = {-2.4, 2.8, -0.9};
        const double zs[] = {3.2, 4.0, 6.0};
        addFigure(s, xs[i], zs[i], i == 1 ? Facing::Right : Facing::Back, i == 1 ? Pose::Run : Pose::Aim, 1.2, crew);
    }
    for (int i = 0; i < 4; ++i) {
        Outfit hook = gangMember(Gang::Ganchos, i);
        // Raider 2 has no gun and takes the fallen pose.
        hook.gun = i != 2;
        const double xs[] = {-1.8, 1.5, 3.2, -3.4};
        const double zs[] = {12.5, 14.5, 10.5, 16};
        addFigure(s, xs[i], zs[i], Facing::Front, i == 2 ? Pose::Fallen : Pose::Aim, 0, hook);
    }
    CarStyle car;
    car.body = Body::Pickup;
    car.paint = QColor(230, 110, 30);
    car.lightsOn = true;
    addCar(s, 1.6, 25, 3.3, car);
}

// Muzzle flashes and tracers between the two sides.
void nightFightGunfire(QPainter &p, const Camera &cam)
{
    // This flash is just ahead of the hero at (0.6, 1.5). The other two sit in front of the
    // raiders at (-1.8, 12.5) and (1.5, 14.5), and their last argument has the opposite sign.
    drawMuzzleFlash(p, cam.project({0.75, 1.45, 2.4}), 1.8, -1.57);
    drawMuzzleFlash(p, cam.project({-1.6, 1.45, 12.1}), 1.4, 1.57);
    drawMuzzleFlash(p, cam.project({1.3, 1.45, 14.1}), 1.4, 1.57);
    // One tracer comes from a raider towards the crew, and the other from the hero towards the
    // raider at (1.5, 14.5).
    drawTracer(p, cam.project({-1.7, 1.45, 12.1}), cam.project({-0.8, 1.4, 5}));
    drawTracer(p, cam.project({0.7, 1.45, 2.8}), cam.project({1.4, 1.45, 13.5}));
}

} // namespace

// Rafe and three of the crew in sky blue hold their street against orange-vested raiders.
QImage featuresNightFight()
{
    Rng rng(2404);
    Camera cam({1.4, 2.4, -4.8}, {-0.2, 1.8, 25}, 62, {200, 140});
    const Light light = nightLight();
    Scene s(200, 140, cam, light);
    nightFightStreet(s, rng);
    nightFightBlocks(s, rng);
    nightFightFighters(s);
    s.drawQueued();
    s.canvas().resetTransform();
    QPainter &p = s.p();
    nightFightGunfire(p, cam);
    // The vignette comes after the gunfire and before the HUD, so it darkens the flashes but not
    // the HUD.
    drawVignette(p, QRectF(0, 0, 200, 140), 0.35);
    Hud hud = screenHud(27300, 0.62, QStringLiteral("02:10"), 57);
    hud.armour = 0.3;
    hud.wanted = 2;
    hud.weapon = 1;
    hud.ammo = 17;
    hud.message = QStringLiteral("Defend Santa Ilda!");
    drawHud(p, {200, 140}, hud);
    return s.finish();
}

} // namespace artgen::scenes
