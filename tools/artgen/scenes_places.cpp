// Places of the world shared by several pictures: the light of the day's hours, the old town
// on its hill, the red suspension bridge.
#include "scenes_list.h"

#include <cmath>

namespace artgen::scenes {

using namespace scene;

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

SkyStyle nightSky()
{
    SkyStyle s;
    s.zenith = QColor(8, 10, 28);
    s.horizon = QColor(46, 44, 76);
    s.clouds = 0;
    s.stars = true;
    return s;
}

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

double HillTown::groundY(double z) const { return -slope * (z - z0); }

void addHillTown(Scene &s, Rng &rng, const HillTown &t)
{
    static const QColor walls[] = {QColor(238, 198, 112), QColor(232, 166, 150), QColor(242, 238, 226),
                                   QColor(172, 202, 222), QColor(214, 120, 86),  QColor(120, 168, 148),
                                   QColor(246, 222, 170), QColor(200, 190, 210)};
    // The sloping ground: cobbled lanes between the rows of houses.
    const double zEnd = t.z1;
    const double drop = t.slope * (zEnd - t.z0);
    const V3 v = normalized({0, t.slope * (zEnd - t.z0), -(zEnd - t.z0)});
    const Face ground{{t.x0, -drop, zEnd}, {1, 0, 0}, v, t.x1 - t.x0, std::hypot(drop, zEnd - t.z0)};
    s.drawFace(ground, [&](QPainter &p) {
        p.fillRect(QRectF(0, 0, ground.w, ground.h), QColor(150, 140, 128));
        p.setPen(QPen(QColor(120, 112, 102), 0.05));
        for (double y = 0; y < ground.h; y += 0.35)
            p.drawLine(QPointF(0, y), QPointF(ground.w, y));
    });
    for (double z = t.z0; z < zEnd; z += t.rowDepth + t.lane) {
        double x = t.x0 + rng.range(-3, 0);
        while (x < t.x1) {
            const double w = rng.range(5.5, 9.5);
            House h;
            h.x0 = x;
            h.x1 = x + w;
            h.z0 = z;
            h.z1 = z + t.rowDepth;
            h.y0 = t.groundY(z);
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
            h.seed = rng.next();
            h.shadow = false;
            addHouse(s, h);
            x += w + (rng.chance(0.12) ? rng.range(1.5, 3) : 0.0);
        }
    }
}

void addSuspensionBridge(Scene &s, double x0, double x1, double z, double deckY, double tower0, double tower1,
                         double towerTop, const QColor &c)
{
    s.add({x0, z - 10, x1, z + 10}, [&s, x0, x1, z, deckY, tower0, tower1, towerTop, c] {
        const QColor steel = shade(c, 0.85);
        drawBoxNow(s, x0, z - 10, x1, z + 10, deckY - 3, deckY, shade(c, 0.7));
        for (double tx : {tower0, tower1}) {
            for (double tz : {z - 9, z + 9})
                drawBeam(s, {tx, deckY - 60, tz}, {tx, towerTop, tz}, 5, c);
            for (double y : {deckY + 10, (deckY + towerTop) / 2, towerTop - 4})
                drawBeam(s, {tx, y, z - 9}, {tx, y, z + 9}, 3, c);
        }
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
            const int n = 60;
            for (int i = 0; i < n; ++i) {
                const double xa = x0 + (x1 - x0) * i / n, xb = x0 + (x1 - x0) * (i + 1) / n;
                drawBeam(s, {xa, cableY(xa), cz}, {xb, cableY(xb), cz}, 1.2, steel);
            }
            for (double x = x0 + 12; x < x1; x += 12)
                drawBeam(s, {x, deckY, cz}, {x, cableY(x), cz}, 0.35, steel);
        }
    });
}

} // namespace artgen::scenes
