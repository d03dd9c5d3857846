// The scene kit's old town, water and port: tiled houses, water, beams, cranes, containers.
#include "scenes.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace artgen::scene {

namespace {
// π for the tower clock's tick angles.
constexpr double kPi = 3.14159265358979323846;

// One wall of a house in the old town, painted in the face's metres (y downwards); wallTop is
// the row of the eaves (a gable's triangle lies above it).
class HouseWall final
{
public:
    // Holds what one wall needs while it is painted. n_ is seeded once from seed and then drawn
    // from in painting order, so the same seed and size give the same stains, shutters, balconies
    // and door colour. h_ is a reference; paintHouseWall builds and uses the object within one
    // statement.
    HouseWall(QPainter &p, const House &h, double w, double ht, double wallTop, std::uint64_t seed, bool door)
        : p_(p)
        , h_(h)
        , w_(w)
        , ht_(ht)
        , wallTop_(wallTop)
        , n_(seed)
        , door_(door)
    {
    }

    // Layers go back to front: plaster first, trim bands over it, openings over those, and the
    // shop sign last, so it lies over the ground-floor openings.
    void paint()
    {
        plaster();
        trim();
        storeys();
        if (h_.shopFront && !h_.sign.isEmpty())
            shopSign();
    }

private:
    // Plaster shaded from top to bottom, blue and white tiles, stains and patches.
    void plaster()
    {
        QPainter &p = p_;
        const double w = w_, ht = ht_;
        QLinearGradient g(0, 0, 0, ht);
        g.setColorAt(0, shade(h_.wall, 1.04));
        g.setColorAt(1, shade(h_.wall, 0.9));
        p.fillRect(QRectF(0, 0, w, ht), g);
        // Tiles cover the wall from just below the eaves row to 0.6 m above the bottom, leaving
        // the stone base bare. They form a 0.3 m grid of 0.29 m tiles, so a 0.01 m joint shows.
        if (h_.azulejo) {
            const QColor a(70, 110, 185), b(235, 240, 245);
            for (double y = wallTop_ + 0.1; y < ht - 0.6; y += 0.3)
                for (double x = 0; x < w; x += 0.3) {
                    p.fillRect(QRectF(x, y, 0.29, 0.29), b);
                    p.fillRect(QRectF(x + 0.08, y + 0.08, 0.13, 0.13), a);
                    p.fillRect(QRectF(x, y, 0.06, 0.06), a);
                }
        }
        // There is one faint patch per whole metre of width, so a 9.5 m wall gets 9. Patches are
        // placed only below wallTop, so none land in a gable triangle.
        for (int i = 0; i < int(w); ++i) {
            QColor c = shade(h_.wall, n_.range(0.8, 1.05));
            c.setAlpha(50);
            p.fillRect(QRectF(n_.range(0, w), n_.range(wallTop_, ht), n_.range(0.3, 1.5), n_.range(0.3, 2.0)), c);
        }
    }

    // Corner bands, cornice and stone base.
    void trim()
    {
        QPainter &p = p_;
        // The corner bands run the full height. The cornice is a 0.25 m band at the eaves row, and
        // the base band covers the bottom 0.6 m.
        p.fillRect(QRectF(0, 0, 0.3, ht_), h_.trim);
        p.fillRect(QRectF(w_ - 0.3, 0, 0.3, ht_), h_.trim);
        p.fillRect(QRectF(0, wallTop_, w_, 0.25), h_.trim);
        p.fillRect(QRectF(0, ht_ - 0.6, w_, 0.6), QColor(200, 196, 186));
    }

    // Three-metre storeys of evenly spaced openings: the door in the middle of the ground
    // floor, shop windows either side of it on a shop, windows everywhere else.
    void storeys()
    {
        const double floorH = 3.0;
        // Floors are whole 3 m storeys below the eaves, and columns are at least 2.3 m apart
        // inside the 0.3 m corner bands, with at least one of each. A wall 10 m wide and 10 m high
        // with wallTop 0 gets 3 floors and 4 columns at a pitch of 9.4 / 4 = 2.35.
        const int floors = std::max(1, int((ht_ - wallTop_) / floorH));
        const int cols = std::max(1, int((w_ - 0.6) / 2.3));
        const double pitch = (w_ - 0.6) / cols;
        for (int f = 0; f < floors; ++f) {
            // Floor f counts up from the ground, and its window top is 0.7 m below its storey's
            // top. On f = 0 a 1.55 m window therefore ends 0.75 m from the bottom, just over the
            // 0.6 m base.
            const double top = ht_ - (f + 1) * floorH + 0.7;
            for (int c = 0; c < cols; ++c) {
                const double cx = 0.3 + pitch * (c + 0.5);
                // The door takes column cols / 2. That is the middle column for odd counts and the
                // right of the two middle ones for even counts (column 2 of 0..3). On a shop the
                // other ground columns become shop windows; with no door, that middle column keeps
                // an ordinary window.
                if (f == 0 && door_ && c == cols / 2)
                    frontDoor(cx);
                else if (f == 0 && h_.shopFront && c != cols / 2)
                    shopWindow(cx, pitch);
                else
                    window(QRectF(cx - 0.45, top, 0.9, 1.55), f);
            }
        }
    }

    void frontDoor(double cx)
    {
        QPainterPath d;
        // A round-topped trim frame 1.1 by 2.6 m reaches down to the bottom edge. The leaf is
        // inset 0.13 m at the sides and 0.2 m at the top, and is brown or green on a coin toss.
        d.addRoundedRect(QRectF(cx - 0.55, ht_ - 2.6, 1.1, 2.6), 0.5, 0.5);
        p_.fillPath(d, h_.trim);
        p_.fillRect(QRectF(cx - 0.42, ht_ - 2.4, 0.84, 2.4), n_.chance(0.5) ? QColor(90, 50, 30) : QColor(40, 70, 60));
    }

    void shopWindow(double cx, double pitch)
    {
        const double ht = ht_;
        // The frame spans 84% of the column pitch and runs from 2.9 down to 0.6 m above the
        // bottom, where it meets the stone base. The glass is inset, and its top 0.5 m is
        // lightened.
        p_.fillRect(QRectF(cx - pitch * 0.42, ht - 2.9, pitch * 0.84, 2.3), h_.trim);
        p_.fillRect(QRectF(cx - pitch * 0.38, ht - 2.8, pitch * 0.76, 2.1), QColor(40, 44, 48));
        p_.fillRect(QRectF(cx - pitch * 0.38, ht - 2.8, pitch * 0.76, 0.5), QColor(255, 255, 255, 40));
    }

    // A window in its frame, with shutters (open or half closed) now and then, and a balcony
    // on the upper floors.
    void window(const QRectF &win, int floor)
    {
        QPainter &p = p_;
        // The frame stands 0.14 m out around the glass and 0.2 m below it, which reads as a sill.
        p.fillRect(win.adjusted(-0.14, -0.14, 0.14, 0.2), h_.trim);
        QLinearGradient gl(win.topLeft(), win.bottomRight());
        gl.setColorAt(0, QColor(150, 170, 185));
        gl.setColorAt(0.5, QColor(50, 60, 72));
        gl.setColorAt(1, QColor(30, 34, 40));
        p.fillRect(win, gl);
        p.fillRect(QRectF(win.center().x() - 0.03, win.top(), 0.06, win.height()), h_.trim);
        // About 55% of windows get shutters. Of those, 60% show a pair folded open beside the
        // frame; the rest show one panel drawn down from the top over 40 to 100% of the glass.
        if (n_.chance(0.55)) {
            const QColor sh = n_.vary(h_.shutters, 10);
            if (n_.chance(0.6)) {
                p.fillRect(QRectF(win.left() - 0.5, win.top(), 0.42, win.height()), sh);
                p.fillRect(QRectF(win.right() + 0.08, win.top(), 0.42, win.height()), sh);
            } else {
                p.fillRect(QRectF(win.left(), win.top(), win.width(), win.height() * n_.range(0.4, 1.0)), sh);
            }
        }
        // Balconies appear only on upper floors of houses that allow them, and on 60% of those
        // windows.
        if (h_.balconies && floor > 0 && n_.chance(0.6))
            balcony(win);
    }

    // An iron balcony under the window, with washing or flowers on some.
    void balcony(const QRectF &win)
    {
        QPainter &p = p_;
        // A balcony is a dark slab just under the sill, bars every 0.15 m rising 0.9 m, and a top
        // rail. On 40% of balconies a coloured block stands on it.
        p.fillRect(QRectF(win.left() - 0.3, win.bottom() + 0.05, win.width() + 0.6, 0.12), QColor(40, 40, 40));
        p.setPen(QPen(QColor(30, 30, 30), 0.04));
        for (double x = win.left() - 0.3; x <= win.right() + 0.3; x += 0.15)
            p.drawLine(QPointF(x, win.bottom() - 0.9), QPointF(x, win.bottom() + 0.05));
        p.drawLine(QPointF(win.left() - 0.3, win.bottom() - 0.9), QPointF(win.right() + 0.3, win.bottom() - 0.9));
        p.setPen(Qt::NoPen);
        if (n_.chance(0.4))
            p.fillRect(QRectF(win.left(), win.bottom() - 0.6, 0.6, 0.5), n_.vary(QColor(200, 80, 90), 60));
    }

    // The shop's sign in pale letters on a dark band over the ground floor.
    void shopSign()
    {
        QPainter &p = p_;
        // The band sits 3.5 m above the bottom, just over the ground floor's openings. The text is
        // scaled to fill at most 90% of the band's height and 90% of its width, whichever limit is
        // tighter, so a long name shrinks to fit the width.
        const QRectF band(0.5, ht_ - 3.5, w_ - 1.0, 0.55);
        p.fillRect(band, QColor(40, 40, 40));
        p.save();
        QFont f = sansFont(10, true);
        QFontMetricsF fm(f);
        const double sc
            = std::min(band.height() * 0.9 / fm.height(), band.width() * 0.9 / fm.horizontalAdvance(h_.sign));
        p.translate(band.center());
        p.scale(sc, sc);
        p.setFont(f);
        p.setPen(QColor(250, 230, 170));
        p.drawText(QRectF(-300, -fm.height() / 2, 600, fm.height()), Qt::AlignCenter, h_.sign);
        p.restore();
    }

    QPainter &p_;
    const House &h_;
    const double w_, ht_, wallTop_;
    // Every random choice advances n_, so adding or reordering a call shifts every later detail on
    // that wall.
    Rng n_;
    const bool door_;
};

void paintHouseWall(QPainter &p, const House &h, double w, double ht, double wallTop, std::uint64_t seed, bool door)
{
    HouseWall(p, h, w, ht, wallTop, seed, door).paint();
}

} // namespace

// Roof tiles sit in rows 0.3 m deep with 0.24 m tiles. Odd rows shift by half a tile and start
// left of 0, so the left edge stays covered. The row parity comes from fmod(y / row, 2): y = 0
// gives offset 0, and y = 0.3 gives offset 0.12. Each tile's horizontal gradient is dark at both
// sides and warm at 35% of its width.
void paintRoofTiles(QPainter &p, double w, double h, const QColor &c, std::uint64_t seed)
{
    Rng n(seed);
    p.fillRect(QRectF(0, 0, w, h), c);
    const double row = 0.3, col = 0.24;
    for (double y = 0; y < h; y += row) {
        const double off = std::fmod(y / row, 2.0) < 1 ? 0 : col / 2;
        for (double x = -off; x < w; x += col) {
            QLinearGradient g(x, 0, x + col, 0);
            // About one tile in eight is a darker odd one. The rest vary only slightly from the
            // roof colour.
            const QColor t = n.chance(0.12) ? n.vary(shade(c, 0.85), 18) : n.vary(c, 8);
            g.setColorAt(0, shade(t, 0.78));
            g.setColorAt(0.35, mix(t, QColor(255, 230, 200), 0.18));
            g.setColorAt(1, shade(t, 0.7));
            p.fillRect(QRectF(x, y, col, row), g);
        }
        // A dark line at the foot of each row reads as the next row's overlap.
        p.fillRect(QRectF(0, y + row - 0.05, w, 0.05), QColor(40, 20, 10, 120));
    }
    // Lichen and dirt.
    for (int i = 0; i < int(w * h / 6); ++i) {
        // Lichen and dirt patches number w·h/6, so a 10 by 6 m slope gets ten.
        QColor d = n.chance(0.5) ? QColor(90, 90, 60, 50) : QColor(40, 30, 20, 45);
        p.fillRect(QRectF(n.range(0, w), n.range(0, h), n.range(0.3, 1.2), n.range(0.2, 0.6)), d);
    }
    // In drawTiledRoof's faces, local y = 0 is the ridge. So the top band lightens the ridge and
    // the bottom band darkens the eaves edge.
    p.fillRect(QRectF(0, 0, w, 0.18), shade(c, 1.12));
    p.fillRect(QRectF(0, h - 0.12, w, 0.12), shade(c, 0.6));
}

namespace {

// The house's four walls; the gable ends carry the triangle above the eaves, the other two
// walls stop at the eaves.
void drawHouseWalls(Scene &s, const House &h)
{
    // R is 0 for a flat roof, so no wall grows taller than H and no gable outline is built.
    const double wx = h.x1 - h.x0, wz = h.z1 - h.z0, H = h.wallH, R = h.flatRoof ? 0.0 : h.roofH, B = h.y0;
    const bool gx = !h.flatRoof && h.ridgeAlongX;  // gables face -x and +x
    const bool gz = !h.flatRoof && !h.ridgeAlongX; // gables face -z and +z
    struct W {
        Face f;
        bool gable;
    };
    // A gable wall is H + R tall, and its face origin is at ridge height. The other walls stop at
    // H.
    const double hz = gz ? H + R : H, hx = gx ? H + R : H;
    // Walls 0 and 1 lie on z0 and z1 and span x; walls 2 and 3 lie on x0 and x1 and span z. Each u
    // is chosen so that u × v points out of the house; for wall 0, (1,0,0) × (0,-1,0) = (0,0,-1).
    const W walls[4] = {
        {{{h.x0, B + hz, h.z0}, {1, 0, 0}, {0, -1, 0}, wx, hz}, gz},
        {{{h.x1, B + hz, h.z1}, {-1, 0, 0}, {0, -1, 0}, wx, hz}, gz},
        {{{h.x0, B + hx, h.z1}, {0, 0, -1}, {0, -1, 0}, wz, hx}, gx},
        {{{h.x1, B + hx, h.z0}, {0, 0, 1}, {0, -1, 0}, wz, hx}, gx},
    };
    for (int i = 0; i < 4; ++i) {
        const W &wl = walls[i];
        QPainterPath shape;
        // The gable outline is a pentagon in face metres. It runs up both sides to the eaves row,
        // R below the top, then to the apex at the middle of the top edge. The other walls pass an
        // empty path.
        if (wl.gable) {
            shape.moveTo(0, wl.f.h);
            shape.lineTo(0, R);
            shape.lineTo(wl.f.w / 2, 0);
            shape.lineTo(wl.f.w, R);
            shape.lineTo(wl.f.w, wl.f.h);
            shape.closeSubpath();
        }
        const double top = wl.gable ? R : 0;
        // Each wall gets its own seed, h.seed · 5 + i. Only walls 0 and 2, on z0 and x0, get a
        // door.
        s.drawFace(
            wl.f, [&](QPainter &p) { paintHouseWall(p, h, wl.f.w, wl.f.h, top, h.seed * 5 + i, i == 0 || i == 2); }, {},
            Scene::Shade | Scene::Haze, shape);
    }
}

// A flat roof: a tiled terrace inside a parapet (or a low kerb).
void drawTerrace(Scene &s, const House &h)
{
    const double wx = h.x1 - h.x0, wz = h.z1 - h.z0, H = h.wallH, B = h.y0;
    // The terrace face lies at the walls' top with u = +x and v = -z, so local (u, v) is (x - x0,
    // z1 - z). The tiles form a 0.4 m grid.
    Face roof{{h.x0, B + H, h.z1}, {1, 0, 0}, {0, 0, -1}, wx, wz};
    s.drawFace(roof, [&](QPainter &p) {
        p.fillRect(QRectF(0, 0, wx, wz), QColor(176, 120, 90));
        p.setPen(QPen(QColor(120, 80, 60), 0.03));
        for (double x = 0; x < wx; x += 0.4)
            p.drawLine(QPointF(x, 0), QPointF(x, wz));
        for (double y = 0; y < wz; y += 0.4)
            p.drawLine(QPointF(0, y), QPointF(wx, y));
    });
    // Four edge strips 0.25 m thick are drawn, 0.9 m high as a parapet or 0.15 m high as a kerb.
    // They overlap at the corners.
    const double t = 0.25, ph = h.parapet ? 0.9 : 0.15;
    drawBoxNow(s, h.x0, h.z0, h.x1, h.z0 + t, B + H, B + H + ph, h.trim);
    drawBoxNow(s, h.x0, h.z1 - t, h.x1, h.z1, B + H, B + H + ph, h.trim);
    drawBoxNow(s, h.x0, h.z0, h.x0 + t, h.z1, B + H, B + H + ph, h.trim);
    drawBoxNow(s, h.x1 - t, h.z0, h.x1, h.z1, B + H, B + H + ph, h.trim);
}

// The two tiled slopes of a pitched roof, overhanging the walls.
void drawTiledRoof(Scene &s, const House &h, double ridgeY)
{
    const double wx = h.x1 - h.x0, wz = h.z1 - h.z0, R = h.roofH;
    const double o = h.overhang;
    if (h.ridgeAlongX) {
        // The slope keeps the roof's pitch out past the walls: drop = R · half / (wz / 2). For wz
        // = 8, overhang 0.5 and R = 2, half is 4.5 and drop is 2.25. The slope is then hypot(4.5,
        // 2.25) ≈ 5.03 m long and ends 0.25 m below the wall tops.
        const double zc = (h.z0 + h.z1) / 2, half = wz / 2 + o, drop = R * (wz / 2 + o) / (wz / 2);
        const double len = std::hypot(half, drop);
        const V3 vm = normalized({0, -drop, -half}), vp = normalized({0, -drop, half});
        // Both slopes start at the ridge and run down to opposite sides. Each is wx + 2·o wide, so
        // the overhang also shows at the gable ends. The two seeds differ by one, so the slopes'
        // tiles differ.
        const Face a{{h.x0 - o, ridgeY, zc}, {1, 0, 0}, vm, wx + 2 * o, len};
        const Face b{{h.x1 + o, ridgeY, zc}, {-1, 0, 0}, vp, wx + 2 * o, len};
        s.drawFace(a, [&](QPainter &p) { paintRoofTiles(p, a.w, a.h, h.roof, h.seed * 3); });
        s.drawFace(b, [&](QPainter &p) { paintRoofTiles(p, b.w, b.h, h.roof, h.seed * 3 + 1); });
    } else {
        // This is the same construction turned a quarter, with the ridge along z at the middle of
        // x.
        const double xc = (h.x0 + h.x1) / 2, half = wx / 2 + o, drop = R * (wx / 2 + o) / (wx / 2);
        const double len = std::hypot(half, drop);
        const V3 vm = normalized({-half, -drop, 0}), vp = normalized({half, -drop, 0});
        const Face a{{xc, ridgeY, h.z1 + o}, {0, 0, -1}, vm, wz + 2 * o, len};
        const Face b{{xc, ridgeY, h.z0 - o}, {0, 0, 1}, vp, wz + 2 * o, len};
        s.drawFace(a, [&](QPainter &p) { paintRoofTiles(p, a.w, a.h, h.roof, h.seed * 3); });
        s.drawFace(b, [&](QPainter &p) { paintRoofTiles(p, b.w, b.h, h.roof, h.seed * 3 + 1); });
    }
}

// A chimney standing somewhere on the roof, capped in the trim colour.
void drawChimney(Scene &s, const House &h, double ridgeY)
{
    const double wx = h.x1 - h.x0, wz = h.z1 - h.z0, H = h.wallH, R = h.roofH, B = h.y0;
    // The Rng is seeded from the house alone, so the chimney's place depends only on h.seed:
    // within the middle half of x and the middle 40% of z. The stack rises from halfway up the
    // roof to 0.9 m over the ridge, under a 0.9 m cap 0.15 m thick.
    Rng n(h.seed);
    const double cx = h.x0 + wx * n.range(0.25, 0.75), cz = h.z0 + wz * n.range(0.3, 0.7);
    drawBoxNow(s, cx - 0.35, cz - 0.35, cx + 0.35, cz + 0.35, B + H + R * 0.5, ridgeY + 0.9, shade(h.wall, 0.95));
    drawBoxNow(s, cx - 0.45, cz - 0.45, cx + 0.45, cz + 0.45, ridgeY + 0.9, ridgeY + 1.05, h.trim);
}

// The ground shadow of the walls and the roof.
void houseShadow(Scene &s, const House &h, double ridgeY)
{
    // The eight wall corners at foot and eaves, plus both ridge ends on a pitched roof, are the
    // points handed to shadowOfSolid.
    std::vector<V3> corners;
    for (double x : {h.x0, h.x1})
        for (double z : {h.z0, h.z1}) {
            corners.push_back({x, h.y0, z});
            corners.push_back({x, h.y0 + h.wallH, z});
        }
    if (!h.flatRoof) {
        if (h.ridgeAlongX) {
            corners.push_back({h.x0, ridgeY, (h.z0 + h.z1) / 2});
            corners.push_back({h.x1, ridgeY, (h.z0 + h.z1) / 2});
        } else {
            corners.push_back({(h.x0 + h.x1) / 2, ridgeY, h.z0});
            corners.push_back({(h.x0 + h.x1) / 2, ridgeY, h.z1});
        }
    }
    s.shadowOfSolid(corners);
}

} // namespace

void addHouse(Scene &s, const House &h)
{
    // ridgeY is the top of the walls on a flat roof and roofH above that otherwise; for example y0
    // 2, wallH 9.5 and roofH 2 give 13.5.
    const double ridgeY = h.y0 + h.wallH + (h.flatRoof ? 0 : h.roofH);
    // The shadow is made now, before the house is queued.
    if (h.shadow)
        houseShadow(s, h, ridgeY);
    // The House is copied into the lambda, so the queued drawing does not depend on the caller's
    // House still existing when drawQueued runs.
    s.add({h.x0, h.z0, h.x1, h.z1}, [&s, h, ridgeY] {
        drawHouseWalls(s, h);
        // A flat roof finishes with the terrace. The tiled roof and chimney exist only on pitched
        // roofs.
        if (h.flatRoof) {
            drawTerrace(s, h);
            return;
        }
        drawTiledRoof(s, h, ridgeY);
        if (h.chimney)
            drawChimney(s, h, ridgeY);
    });
}

void drawWater(Scene &s, double x0, double z0, double x1, double z1, const WaterStyle &ws, Rng &rng)
{
    // The water is one horizontal face at ws.y. Its local coordinates are (x - x0, z1 - z), which
    // the ripple and glint code uses to place marks given in world x and z.
    const Face f{{x0, ws.y, z1}, {1, 0, 0}, {0, 0, -1}, x1 - x0, z1 - z0};
    // One value is drawn from the scene's Rng here. Both painters reseed from it (seed and seed +
    // 1), so their marks do not depend on when or how often they run.
    const std::uint64_t seed = rng.next();
    const V3 eye = s.cam().eye();
    // Eye height above the water is floored at 0.5 m, so the hypot below is never zero and the
    // height never goes negative.
    const double camH = std::max(0.5, eye.y - ws.y);
    s.drawFace(
        f,
        [&](QPainter &p) {
            // Reflection grows towards grazing angles: sample along the face's depth.
            const double cx = std::clamp(eye.x, x0, x1);
            QLinearGradient g(0, 0, 0, f.h);
            for (int k = 0; k <= 12; ++k) {
                const double t = f.h * k / 12.0;
                const double d = std::max(0.1, std::hypot(cx - eye.x, (z1 - t) - eye.z));
                const double sinA = camH / std::hypot(camH, d);
                // Reflectance rises steeply toward grazing angles. Looking almost straight down,
                // sinA ≈ 1 and r ≈ 0.08, so the deep colour shows. At camH 2 and d 100, sinA ≈
                // 0.02, (0.98)^5 ≈ 0.90 and r ≈ 0.76, so the surface is mostly sky.
                const double r = 0.08 + 0.75 * std::pow(1 - sinA, 5);
                g.setColorAt(k / 12.0, mix(ws.deep, ws.sky, r));
            }
            p.fillRect(QRectF(0, 0, f.w, f.h), g);
            // Ripples, denser where they are near; world-sized, so they shrink into the distance.
            Rng n(seed);
            const V3 fw = s.cam().forward();
            // The camera's forward direction is flattened onto the water and made unit length. The
            // 1e-6 floor keeps a straight-down view from dividing by zero.
            const double fx = fw.x / std::max(1e-6, std::hypot(fw.x, fw.z)),
                         fz = fw.z / std::max(1e-6, std::hypot(fw.x, fw.z));
            const int count = int(1800 * ws.ripples);
            for (int i = 0; i < count; ++i) {
                // Distances are log-uniform from 2 to 700 m, so each doubling of distance gets
                // about the same number of ripples. The lateral offset of up to 1.3·d keeps them
                // within about 52° either side of the view direction. Ripples outside the
                // rectangle are dropped, not replaced.
                const double d = std::exp(n.range(std::log(2.0), std::log(700.0)));
                const double lat = n.range(-1.3, 1.3) * d;
                const double wx = eye.x + fx * d + fz * lat, wz = eye.z + fz * d - fx * lat;
                if (wx < x0 || wx > x1 || wz < z0 || wz > z1)
                    continue;
                const bool light = n.chance(0.5);
                QColor c = light ? mix(ws.sky, QColor(255, 255, 255), 0.35) : shade(ws.deep, 0.7);
                // Alpha fades as exp(-d / 400), to about 37% at 400 m. Length and thickness grow
                // by 1 + 0.004·d, doubling at 250 m.
                c.setAlpha(int((light ? 100 : 80) * std::exp(-d / 400)));
                const double len = n.range(0.5, 2.2) * (1 + d * 0.004);
                // The world point (wx, wz) becomes face metres (wx - x0, z1 - wz), centred on the
                // ripple's length.
                p.fillRect(QRectF(wx - x0 - len / 2, z1 - wz, len, n.range(0.05, 0.14) * (1 + d * 0.004)), c);
            }
        },
        [&](QPainter &p) {
            Rng n(seed + 1);
            const V3 fw = s.cam().forward();
            const double fx = fw.x / std::max(1e-6, std::hypot(fw.x, fw.z)),
                         fz = fw.z / std::max(1e-6, std::hypot(fw.x, fw.z));
            // The sun's glitter path, when a low sun stands ahead.
            const V3 sun = normalized(s.light().sun);
            const double sh = std::hypot(sun.x, sun.z);
            // Glitter appears only when three things hold: the normalised sun's y is under 0.5,
            // the sun has a horizontal part, and that part is within about 72° of the flattened
            // forward (cosine over 0.3).
            if (sun.y < 0.5 && sh > 0 && (sun.x * fx + sun.z * fz) / sh > 0.3) {
                const double gx = sun.x / sh, gz = sun.z / sh;
                for (int i = 0; i < int(900 * ws.ripples); ++i) {
                    // Glints spread log-uniformly from 20 to 4000 m along the sun's horizontal
                    // direction. They scatter sideways by a fraction of d that widens as the sun's
                    // y grows.
                    const double d = std::exp(n.range(std::log(20.0), std::log(4000.0)));
                    const double spread = d * (0.02 + 0.05 * sun.y) * n.range(-1, 1) * n.range(0.2, 1.0);
                    const double wx = eye.x + gx * d + gz * spread, wz = eye.z + gz * d - gx * spread;
                    if (wx < x0 || wx > x1 || wz < z0 || wz > z1)
                        continue;
                    QColor c = ws.glint;
                    // Alpha is 90 to 210, times a factor falling from 1 toward 0.35 with distance.
                    c.setAlpha(int((90 + 120 * n.uniform()) * (0.35 + 0.65 * std::exp(-d / 1500))));
                    // Sized in pixels: a glint stays visible however far and flat it lies.
                    const double F = s.cam().focal();
                    // A flat mark of length L at distance d spans about L·F/d pixels across and
                    // L·F·camH/d² down. Scaling by d/F and d²/(F·camH) therefore keeps each glint
                    // near 0.8–2.6 by 0.3–0.7 pixels.
                    const double len = n.range(0.8, 2.6) * d / F, deep = n.range(0.3, 0.7) * d * d / (F * camH);
                    p.fillRect(QRectF(wx - x0 - len / 2, z1 - wz - deep / 2, len, deep), c);
                }
            }
        },
        Scene::Haze);
}

// The beam is clipped to the near plane in camera space, projected, and filled as a quad. The
// quad's width at each end follows that end's depth, so beams taper with perspective.
void drawBeam(Scene &s, V3 a, V3 b, double widthM, const QColor &c, bool shaded)
{
    const Camera &cam = s.cam();
    V3 ca = cam.toCamera(a), cb = cam.toCamera(b);
    const double nz = cam.nearZ;
    // If both ends are behind the near plane, nothing is drawn. If one end is behind, it is moved
    // along the segment to z = nearZ; for example, ca.z = -1, cb.z = 3 and nearZ 0.1 move ca 0.275
    // of the way toward cb.
    if (ca.z < nz && cb.z < nz)
        return;
    if (ca.z < nz)
        ca = ca + (cb - ca) * ((nz - ca.z) / (cb.z - ca.z));
    if (cb.z < nz)
        cb = cb + (ca - cb) * ((nz - cb.z) / (ca.z - cb.z));
    const QPointF pa = cam.projectCamera(ca), pb = cam.projectCamera(cb);
    const double wa = widthM * cam.pixelsPerMetre(ca.z), wb = widthM * cam.pixelsPerMetre(cb.z);
    QPointF d = pb - pa;
    const double len = std::hypot(d.x(), d.y());
    // A segment seen end-on projects to a point and has no direction to widen across, so it is
    // skipped.
    if (len < 1e-6)
        return;
    const QPointF nrm(-d.y() / len, d.x() / len);
    // Each end is at least 0.25 pixels wide, so thin far beams still leave a mark.
    const QPolygonF poly{pa + nrm * (std::max(wa, 0.25) / 2), pb + nrm * (std::max(wb, 0.25) / 2),
                         pb - nrm * (std::max(wb, 0.25) / 2), pa - nrm * (std::max(wa, 0.25) / 2)};
    const V3 mid = (a + b) * 0.5;
    const V3 f = cam.forward();
    // When shaded, the colour is lit with a normal pointing roughly back toward the camera and
    // upward. Otherwise only haze for the midpoint's distance is mixed in. Either way, the input
    // alpha is put back afterwards.
    QColor col
        = shaded ? s.lit(c, {-f.x + 0.3, 0.5, -f.z}, mid) : mix(c, s.light().haze, s.hazeAt(length(mid - cam.eye())));
    col.setAlpha(c.alpha());
    QPainter &p = s.p();
    // Painting happens in pixel coordinates with the transform reset. save and restore give the
    // caller back its transform, pen and brush.
    p.save();
    s.canvas().resetTransform();
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawPolygon(poly);
    p.restore();
}

void addCrane(Scene &s, double x, double z, int side, const QColor &c, double height)
{
    // Proportions scale with height: height 34 puts the lower ties' reference at 20.4 m, the boom
    // at 22.44 m and the apex at 34. side (+1 or -1) picks which way along x the 40 m main boom
    // reaches; the 18 m counter-jib points the other way.
    const double legH = height * 0.6, boomY = height * 0.66, top = height;
    // The shadow points are two ground corners, both boom ends and the apex.
    std::vector<V3> sh = {{x - 5, 0, z - 6},
                          {x + 5, 0, z + 6},
                          {x - 18 * side, boomY, z - 2},
                          {x + 40 * side, boomY, z + 2},
                          {x, top, z}};
    s.shadowOfSolid(sh);
    // The queued footprint is the 10 by 12 m leg base with a 0.5 m margin. The boom lies outside
    // it.
    s.add({x - 5.5, z - 6.5, x + 5.5, z + 6.5}, [&s, x, z, side, c, legH, boomY, top] {
        struct B {
            V3 a, b;
            double w;
            QColor c;
        };
        // Beams are gathered first, then sorted far to near by their midpoints' distance from the
        // eye. They are drawn in that order because each drawBeam paints at once. stable_sort
        // keeps beams at equal distance in insertion order.
        std::vector<B> beams;
        const QColor dark = shade(c, 0.8);
        // Four legs 1.1 m thick rise from the ground to boom height.
        for (double lx : {x - 5, x + 5})
            for (double lz : {z - 6, z + 6})
                beams.push_back({{lx, 0, lz}, {lx, boomY, lz}, 1.1, c});
        // Each side at x ± 5 gets a low tie at 35% of legH, a top beam just under the boom, and a
        // diagonal brace.
        for (double lx : {x - 5, x + 5}) {
            beams.push_back({{lx, legH * 0.35, z - 6}, {lx, legH * 0.35, z + 6}, 0.7, dark});
            beams.push_back({{lx, boomY - 0.5, z - 6}, {lx, boomY - 0.5, z + 6}, 1.0, c});
            beams.push_back({{lx, 0.3, z - 6}, {lx, legH * 0.35, z + 6}, 0.4, dark});
        }
        for (double lz : {z - 6, z + 6}) {
            // Across each end at z ± 6, a top beam joins the two sides, and a diagonal runs up to
            // it.
            beams.push_back({{x - 5, boomY - 0.5, lz}, {x + 5, boomY - 0.5, lz}, 1.0, c});
            beams.push_back({{x - 5, legH * 0.5, lz}, {x + 5, boomY - 1, lz}, 0.45, dark});
        }
        // Two boom chords run at z ± 2. Each has lattice diagonals every 3.5 m, from 16 m behind
        // to 38 m out, and a top chord 1.6 m above.
        for (double bz : {z - 2, z + 2}) {
            beams.push_back({{x - 18.0 * side, boomY, bz}, {x + 40.0 * side, boomY, bz}, 1.2, c});
            for (double bx = -16; bx < 38; bx += 3.5)
                beams.push_back({{x + bx * side, boomY, bz}, {x + (bx + 3.5) * side, boomY + 1.6, bz}, 0.25, dark});
            beams.push_back({{x - 18.0 * side, boomY + 1.6, bz}, {x + 40.0 * side, boomY + 1.6, bz}, 0.35, dark});
        }
        // A-frame legs run from the boom at x ± 3 up to the apex.
        for (double lz : {z - 2, z + 2}) {
            beams.push_back({{x - 3, boomY, lz}, {x, top, z}, 0.8, c});
            beams.push_back({{x + 3, boomY, lz}, {x, top, z}, 0.8, c});
        }
        // Stays run from the apex to near the boom's two ends.
        beams.push_back({{x, top, z}, {x + 38.0 * side, boomY + 1.6, z}, 0.12, QColor(40, 40, 40)});
        beams.push_back({{x, top, z}, {x - 17.0 * side, boomY + 1.6, z}, 0.12, QColor(40, 40, 40)});
        const V3 eye = s.cam().eye();
        std::stable_sort(beams.begin(), beams.end(), [&](const B &p, const B &q) {
            return length((p.a + p.b) * 0.5 - eye) > length((q.a + q.b) * 0.5 - eye);
        });
        for (const B &b : beams)
            drawBeam(s, b.a, b.b, b.w, b.c);
        // The cab box sits 10 m out. The hook cable hangs 30 m out and drops 14 m to a yellow
        // block. These are drawn after the sorted beams, so they lie over them.
        const double cx = x + 10.0 * side;
        drawBoxNow(s, cx - 1.3, z - 1.3, cx + 1.3, z + 1.3, boomY - 2.6, boomY - 0.4, QColor(230, 230, 225));
        drawBeam(s, {x + 30.0 * side, boomY, z}, {x + 30.0 * side, boomY - 14, z}, 0.1, QColor(30, 30, 30));
        drawBoxNow(s, x + 30.0 * side - 1.2, z - 1.2, x + 30.0 * side + 1.2, z + 1.2, boomY - 15, boomY - 14,
                   QColor(240, 190, 40));
    });
}

void addContainer(Scene &s, double x, double z, double y, bool alongX, const QColor &c)
{
    // A container is 12 m long, 2.5 m wide and 2.6 m high; alongX chooses whether its length runs
    // along x or z. The shadow goes down now and the faces are queued.
    const double hl = 6.0, hw = 1.25, H = 2.6;
    const double x0 = alongX ? x - hl : x - hw, x1 = alongX ? x + hl : x + hw;
    const double z0 = alongX ? z - hw : z - hl, z1 = alongX ? z + hw : z + hl;
    s.shadowOfBox(x0, z0, x1, z1, y, y + H);
    s.add({x0, z0, x1, z1}, [&s, x0, z0, x1, z1, y, H, c, alongX] {
        // The faces are four sides and the top, each with u × v pointing outward as on the house
        // walls. The underside is never drawn.
        const Face faces[5] = {
            {{x0, y + H, z0}, {1, 0, 0}, {0, -1, 0}, x1 - x0, H},
            {{x1, y + H, z1}, {-1, 0, 0}, {0, -1, 0}, x1 - x0, H},
            {{x0, y + H, z1}, {0, 0, -1}, {0, -1, 0}, z1 - z0, H},
            {{x1, y + H, z0}, {0, 0, 1}, {0, -1, 0}, z1 - z0, H},
            {{x0, y + H, z1}, {1, 0, 0}, {0, 0, -1}, x1 - x0, z1 - z0},
        };
        for (int i = 0; i < 5; ++i) {
            const Face &f = faces[i];
            // The ends are the 2.5 m faces: 2 and 3 (at x0 and x1) when the box runs along x,
            // otherwise 0 and 1.
            const bool end = alongX ? (i == 2 || i == 3) : (i == 0 || i == 1);
            s.drawFace(f, [&](QPainter &p) {
                p.fillRect(QRectF(0, 0, f.w, f.h), c);
                // The top gets only a plain fill.
                if (i == 4)
                    return;
                p.setPen(QPen(shade(c, 0.72), 0.09));
                // Corrugation ribs run every 0.3 m, with dark bands along the top and bottom
                // edges.
                for (double u = 0.15; u < f.w; u += 0.3)
                    p.drawLine(QPointF(u, 0.1), QPointF(u, f.h - 0.1));
                p.setPen(Qt::NoPen);
                p.fillRect(QRectF(0, 0, f.w, 0.12), shade(c, 0.6));
                p.fillRect(QRectF(0, f.h - 0.14, f.w, 0.14), shade(c, 0.5));
                if (end) {
                    p.setPen(QPen(QColor(60, 60, 60), 0.05));
                    // Each end gets door bars 0.4 and 0.9 m in from each edge, plus a seam down
                    // the middle.
                    for (double u : {0.4, 0.9, f.w - 0.9, f.w - 0.4})
                        p.drawLine(QPointF(u, 0.15), QPointF(u, f.h - 0.15));
                    p.drawLine(QPointF(f.w / 2, 0), QPointF(f.w / 2, f.h));
                } else if (f.w > 8) {
                    p.save();
                    QFont ft = sansFont(10, true);
                    QFontMetricsF fm(ft);
                    const QString t = QStringLiteral("TAVRA LINE");
                    // The lettering is scaled so the font's height becomes 0.55 m, and it is
                    // centred at 40% of the face's height.
                    const double sc = 0.55 / fm.height();
                    p.translate(f.w * 0.5, f.h * 0.4);
                    p.scale(sc, sc);
                    p.setFont(ft);
                    p.setPen(QColor(245, 245, 240, 210));
                    p.drawText(
                        QRectF(-fm.horizontalAdvance(t) / 2, -fm.height() / 2, fm.horizontalAdvance(t), fm.height()),
                        Qt::AlignCenter, t);
                    p.restore();
                }
            });
        }
    });
}

// Wraps an arcaded block as a Building. A side below 0 puts the depth on the lower-x side of x;
// for example x = -30, depth 14 gives x -44 to -30. The façade always uses 3.4 m floors, 1.2 by 2
// m windows and a 2.8 m pitch.
void addArcade(Scene &s, double x, double z0, double z1, double depth, double height, int side, const QColor &c,
               const QColor &upper, std::uint64_t seed)
{
    Building b;
    b.x0 = side < 0 ? x - depth : x;
    b.x1 = side < 0 ? x : x + depth;
    b.z0 = z0;
    b.z1 = z1;
    b.height = height;
    b.facade.wall = upper;
    b.facade.trim = c;
    b.facade.arcade = true;
    b.facade.floorH = 3.4;
    b.facade.windowW = 1.2;
    b.facade.windowH = 2.0;
    b.facade.pitch = 2.8;
    b.facade.seed = seed;
    addBuilding(s, b);
}

} // namespace artgen::scene

namespace artgen::scene {

void groundGlow(Scene &s, double x, double z, double radius, const QColor &c, double y)
{
    // The glow is a horizontal face 2·radius square, centred on (x, z) at height y.
    const Face f{{x - radius, y, z + radius}, {1, 0, 0}, {0, 0, -1}, 2 * radius, 2 * radius};
    s.drawFace(
        f,
        [&](QPainter &p) {
            // The falloff is full colour at the centre, a third of the alpha at 45% of the radius,
            // and none at the edge. For alpha 255 the middle stop is 85.
            QRadialGradient g(QPointF(radius, radius), radius);
            QColor a = c;
            g.setColorAt(0, a);
            a.setAlpha(c.alpha() / 3);
            g.setColorAt(0.45, a);
            a.setAlpha(0);
            g.setColorAt(1, a);
            // Screen mode only brightens what lies beneath, so the glow lights the ground without
            // darkening it. SourceOver is set back afterwards for later painting.
            p.setCompositionMode(QPainter::CompositionMode_Screen);
            p.fillRect(QRectF(0, 0, 2 * radius, 2 * radius), g);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        },
        {}, 0);
}

void addTower(Scene &s, double x, double z, double w, double h, const QColor &c, const QColor &roof, bool clock)
{
    // A tower is a square shaft w wide and h tall, topped by a pyramid whose apex is 0.9·w above
    // the walls.
    const double x0 = x - w / 2, x1 = x + w / 2, z0 = z - w / 2, z1 = z + w / 2, apex = h + w * 0.9;
    // The shadow points are two opposite ground corners, the four wall tops and the apex.
    s.shadowOfSolid({{x0, 0, z0}, {x1, 0, z1}, {x0, h, z0}, {x1, h, z1}, {x0, h, z1}, {x1, h, z0}, {x, apex, z}});
    s.add({x0, z0, x1, z1}, [&s, x0, x1, z0, z1, x, z, w, h, c, roof, clock, apex] {
        const Face faces[4] = {
            {{x0, h, z0}, {1, 0, 0}, {0, -1, 0}, w, h},
            {{x1, h, z1}, {-1, 0, 0}, {0, -1, 0}, w, h},
            {{x0, h, z1}, {0, 0, -1}, {0, -1, 0}, w, h},
            {{x1, h, z0}, {0, 0, 1}, {0, -1, 0}, w, h},
        };
        // All four walls share one painter. It lays a vertical gradient, light corner bands,
        // string courses every h/5 from 1.2 m, two arched belfry openings 2.2 m below the top, and
        // slit windows every 0.16·h lower down.
        for (const Face &f : faces)
            s.drawFace(f, [&](QPainter &p) {
                QLinearGradient g(0, 0, 0, h);
                g.setColorAt(0, shade(c, 1.05));
                g.setColorAt(1, shade(c, 0.85));
                p.fillRect(QRectF(0, 0, w, h), g);
                p.fillRect(QRectF(0, 0, 0.4, h), shade(c, 1.12));
                p.fillRect(QRectF(w - 0.4, 0, 0.4, h), shade(c, 1.12));
                for (double y = 1.2; y < h; y += h / 5)
                    p.fillRect(QRectF(0, y, w, 0.3), shade(c, 1.15));
                // Belfry openings and narrow windows.
                for (int i = 0; i < 2; ++i) {
                    QPainterPath a;
                    const double ax = w * (0.22 + i * 0.36), aw = w * 0.2;
                    a.addRoundedRect(QRectF(ax, 2.2, aw, h * 0.12), aw / 2, aw / 2);
                    p.fillPath(a, QColor(30, 26, 24));
                }
                for (double y = h * 0.45; y < h - 3; y += h * 0.16)
                    p.fillRect(QRectF(w / 2 - 0.4, y, 0.8, 1.6), QColor(40, 40, 45));
                // The dial sits 0.3·h below the top with radius 0.3·w. It has twelve ticks and two
                // hands at fixed angles.
                if (clock) {
                    const QPointF cc(w / 2, h * 0.3);
                    const double r = w * 0.3;
                    p.setPen(QPen(QColor(60, 50, 30), 0.2));
                    p.setBrush(QColor(245, 240, 220));
                    p.drawEllipse(cc, r, r);
                    p.setPen(QPen(QColor(30, 30, 30), 0.08));
                    for (int k = 0; k < 12; ++k) {
                        const double a = k * kPi / 6;
                        p.drawLine(cc + QPointF(std::cos(a), std::sin(a)) * r * 0.8,
                                   cc + QPointF(std::cos(a), std::sin(a)) * r * 0.95);
                    }
                    p.setPen(QPen(QColor(20, 20, 20), 0.18, Qt::SolidLine, Qt::RoundCap));
                    p.drawLine(cc, cc + QPointF(r * 0.45, -r * 0.3));
                    p.drawLine(cc, cc + QPointF(-r * 0.1, -r * 0.75));
                }
            });
        const V3 top{x, apex, z};
        const V3 cs[4] = {{x0, h, z0}, {x1, h, z0}, {x1, h, z1}, {x0, h, z1}};
        // Each roof triangle is filled only when its normal, cross(cs[i] − cs[i+1], top −
        // cs[i+1]), points toward the eye. The far slopes are therefore skipped.
        for (int i = 0; i < 4; ++i) {
            const std::vector<V3> tri = {cs[(i + 1) % 4], cs[i], top};
            const V3 n = cross(tri[1] - tri[0], tri[2] - tri[0]);
            if (dot(n, s.cam().eye() - tri[0]) > 0)
                s.fillPolygon(tri, roof);
        }
    });
}

namespace {

// Camouflage: the base colour blotched with darker and olive patches.
void paintCamo(QPainter &p, QRectF r, const QColor &c)
{
    // Rng(5) is fixed, so every camouflaged surface gets the same 18 blotches, placed in the
    // proportions of its own rectangle.
    p.fillRect(r, c);
    Rng n(5);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 18; ++i) {
        p.setBrush(n.chance(0.5) ? shade(c, 0.7) : mix(c, QColor(120, 100, 60), 0.4));
        p.drawEllipse(QPointF(n.range(r.left(), r.right()), n.range(r.top(), r.bottom())), n.range(0.3, 0.9),
                      n.range(0.2, 0.5));
    }
}

// The tank at (x, z), drawn at once: the far track, the lower hull, the near track, the hull,
// then the turret with its gun and hatch.
class TankDrawing final
{
public:
    // Draws the whole tank inside addTank's queued lambda. The order of the parts decides which
    // covers which.
    TankDrawing(Scene &s, double x, double z, double heading, double turretTurn, const QColor &c)
        : s_(s)
        , x_(x)
        , z_(z)
        , heading_(heading)
        , turretTurn_(turretTurn)
        , c_(c)
    {
    }

    void draw() const
    {
        const V3 eye = s_.cam().eye();
        // right is the tank's sideways direction. At heading 0 it is +x while forward is +z, the
        // same forward that turret() uses.
        const V3 right{std::cos(heading_), 0, -std::sin(heading_)};
        // nearSide is the side facing the eye; heading 0 with the eye at greater x gives +1. The
        // far track goes first, then the lower hull, then the near track over both.
        const int nearSide = dot(eye - V3{x_, 0, z_}, right) > 0 ? 1 : -1;
        track(-nearSide);
        Extrusion lower;
        lower.profile = {{-3.6, 0.45}, {3.6, 0.45}, {3.95, 1.0}, {-3.8, 1.0}};
        lower.halfWidth = 1.0;
        lower.colour = shade(c_, 0.8);
        drawExtrusion(s_, x_, z_, heading_, 0, lower);
        track(nearSide);
        hull();
        turret();
    }

private:
    // A track on side -1 or 1: links along the edges, road wheels on the outside.
    void track(int side) const
    {
        Extrusion t;
        t.profile = {{-3.4, 0.0}, {3.4, 0.0}, {3.95, 0.6}, {3.6, 1.1}, {-3.7, 1.1}, {-4.0, 0.6}};
        t.halfWidth = 0.38;
        // The track is 0.76 m wide and centred 1.38 m from the middle, so it reaches 1.76 m, just
        // inside the hull's 1.78 m half-width.
        t.offsetX = side * 1.38;
        t.colour = QColor(40, 40, 38);
        t.sideArt = [](QPainter &p, bool) {
            p.fillRect(QRectF(-5, -1, 10, 3), QColor(38, 38, 36));
            p.setPen(QPen(QColor(70, 70, 66), 0.06));
            // Track links are marked every 0.25 m along the lower edge of the side art.
            for (double zz = -4; zz < 4; zz += 0.25)
                p.drawLine(QPointF(zz, 0), QPointF(zz, 0.12));
            p.setPen(Qt::NoPen);
            // Seven road wheels sit at 1 m steps from -3 to 3. The 3.05 bound keeps the last one
            // despite rounding in the running sum.
            for (double zz = -3.0; zz <= 3.05; zz += 1.0) {
                QRadialGradient g(QPointF(zz - 0.1, 0.5), 0.45);
                g.setColorAt(0, QColor(110, 112, 100));
                g.setColorAt(1, QColor(50, 52, 46));
                p.setBrush(g);
                p.drawEllipse(QPointF(zz, 0.45), 0.38, 0.38);
                p.setBrush(QColor(30, 30, 28));
                p.drawEllipse(QPointF(zz, 0.45), 0.1, 0.1);
            }
        };
        t.edgeArt = [](QPainter &p, int, double w, double l) {
            p.fillRect(QRectF(0, 0, w, l), QColor(45, 45, 42));
            p.setPen(QPen(QColor(25, 25, 24), 0.06));
            for (double y = 0; y < l; y += 0.2)
                p.drawLine(QPointF(0, y), QPointF(w, y));
        };
        drawExtrusion(s_, x_, z_, heading_, 0, t);
    }

    void hull() const
    {
        const QColor c = c_;
        Extrusion hull;
        // The upper hull runs from 1.0 to 1.8 m high, slightly wider than the tracks, with
        // camouflage on its sides and edges.
        hull.profile = {{-3.8, 1.0}, {3.95, 1.0}, {3.3, 1.8}, {-3.6, 1.8}};
        hull.halfWidth = 1.78;
        hull.colour = c;
        hull.sideArt = [&](QPainter &p, bool) { paintCamo(p, QRectF(-5, 0.9, 10, 1.2), c); };
        hull.edgeArt = [&](QPainter &p, int, double w, double l) {
            paintCamo(p, QRectF(0, 0, w, l), c);
            p.setPen(QPen(shade(c, 0.6), 0.05));
            p.drawRect(QRectF(0.3, 0.2, w - 0.6, l - 0.4));
        };
        drawExtrusion(s_, x_, z_, heading_, 0, hull);
    }

    // The turret turned by turretTurn, its gun with the muzzle brake, and the hatch.
    void turret() const
    {
        const QColor c = c_;
        const double x = x_, z = z_;
        // The turret faces heading + turretTurn; fwd below is that direction.
        const double th = heading_ + turretTurn_;
        Extrusion tur;
        tur.profile = {{-1.7, 1.8}, {1.3, 1.8}, {1.95, 2.25}, {1.2, 2.75}, {-1.5, 2.75}, {-1.9, 2.25}};
        tur.halfWidth = 1.3;
        tur.colour = c;
        tur.sideArt = [&](QPainter &p, bool) {
            paintCamo(p, QRectF(-3, 1.7, 6, 1.2), c);
            p.fillRect(QRectF(-1.2, 2.3, 0.8, 0.25), QColor(40, 40, 36));
        };
        tur.edgeArt = [&](QPainter &p, int, double w, double l) { paintCamo(p, QRectF(0, 0, w, l), c); };
        drawExtrusion(s_, x, z, th, 0, tur);
        const V3 fwd{std::sin(th), 0, std::cos(th)};
        // The gun runs from 1.9 m to 6.6 m ahead of the centre, rising slightly. The muzzle brake
        // is a thicker 0.6 m piece at its tip, and the hatch is a box from 2.75 to 3.0 m on top.
        const V3 base = V3{x, 2.25, z} + fwd * 1.9, tip = V3{x, 2.3, z} + fwd * 6.6;
        drawBeam(s_, base, tip, 0.24, shade(c, 0.85));
        drawBeam(s_, tip - fwd * 0.5, tip + fwd * 0.1, 0.36, shade(c, 0.6));
        drawBoxNow(s_, x - 0.35, z - 0.35, x + 0.35, z + 0.35, 2.75, 3.0, shade(c, 0.9));
    }

    Scene &s_;
    const double x_, z_, heading_, turretTurn_;
    const QColor c_;
};

} // namespace

void addTank(Scene &s, double x, double z, double heading, double turretTurn, const QColor &c)
{
    // The footprint is the 3.6 by 8 m hull rotated by heading, and its corners give the queued
    // bounding box. At heading 0 that box is x ± 1.8, z ± 4. At heading π/2 (cos 0, sin 1) each
    // corner is (x + b, z − a), so the box becomes x ± 4, z ± 1.8.
    const double ch = std::cos(heading), sh = std::sin(heading);
    std::vector<V3> corners;
    double x0 = 1e9, x1 = -1e9, z0 = 1e9, z1 = -1e9;
    for (double a : {-1.8, 1.8})
        for (double b : {-4.0, 4.0}) {
            const V3 g{x + a * ch + b * sh, 0, z - a * sh + b * ch};
            x0 = std::min(x0, g.x);
            x1 = std::max(x1, g.x);
            z0 = std::min(z0, g.z);
            z1 = std::max(z1, g.z);
            corners.push_back(g);
            // Each corner is also added at 2 m high, plus the turret top at 2.8 m, for the shadow.
            corners.push_back({g.x, 2.0, g.z});
        }
    corners.push_back({x, 2.8, z});
    s.shadowOfSolid(corners);
    s.add({x0, z0, x1, z1},
          [&s, x, z, heading, turretTurn, c] { TankDrawing(s, x, z, heading, turretTurn, c).draw(); });
}

} // namespace artgen::scene

namespace artgen::scene {

void addReeds(Scene &s, Rng &rng, double x, double z, double radius, double height, const QColor &c)
{
    // One value is taken from the caller's Rng now, and the queued drawing reseeds from it. So the
    // caller's Rng advances once per clump, whatever the stalk count.
    const std::uint64_t seed = rng.next();
    s.add({x - radius, z - radius, x + radius, z + radius}, [&s, x, z, radius, height, c, seed] {
        Rng n(seed);
        QPainter &p = s.p();
        s.canvas().resetTransform();
        const Camera &cam = s.cam();
        struct Stalk {
            V3 base;
            double h, lean;
            QColor col;
            bool head;
        };
        std::vector<Stalk> stalks;
        // The stalk count grows with area; radius 2 gives 40 + 120 = 160.
        const int count = int(40 + radius * radius * 30);
        for (int i = 0; i < count; ++i) {
            // Taking the square root of a uniform number spreads the bases evenly over the disc
            // instead of bunching them at the centre.
            const double a = n.range(0, 6.283), r = radius * std::sqrt(n.uniform());
            stalks.push_back({{x + std::cos(a) * r, 0, z + std::sin(a) * r},
                              height * n.range(0.6, 1.15),
                              n.range(-0.25, 0.25),
                              mix(n.vary(c, 18), QColor(200, 180, 110), n.range(0, 0.45)),
                              n.chance(0.25)});
        }
        // Stalks are sorted farthest first, so nearer stalks paint over those behind.
        std::sort(stalks.begin(), stalks.end(), [&](const Stalk &a, const Stalk &b) {
            return length(a.base - cam.eye()) > length(b.base - cam.eye());
        });
        // One light tint serves the whole clump. It comes from a fixed normal and is multiplied
        // into each stalk's colour channel by channel; haze for the stalk's distance follows.
        const QColor tint = s.lightFor({0, 0.7, -1});
        for (const Stalk &st : stalks) {
            const double d = cam.depth(st.base);
            // Stalks whose base is less than 0.3 m beyond the near plane are skipped.
            if (d < cam.nearZ + 0.3)
                continue;
            const QPointF b = cam.project(st.base), t = cam.project(st.base + V3{st.lean, st.h, 0});
            const double ppm = cam.pixelsPerMetre(d);
            QColor col(st.col.red() * tint.red() / 255, st.col.green() * tint.green() / 255,
                       st.col.blue() * tint.blue() / 255);
            col = mix(col, s.light().haze, s.hazeAt(length(st.base - cam.eye())));
            // Stroke width follows depth (5 cm of stalk) but never drops below 0.18 pixels. The
            // curve's control point sits straight above the base at mid-height, so the base rises
            // upright and the top bends toward the lean.
            p.setPen(QPen(col, std::max(0.18, 0.05 * ppm), Qt::SolidLine, Qt::RoundCap));
            QPainterPath path(b);
            path.quadTo(QPointF(b.x(), (b.y() + t.y()) / 2), t);
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
            // A quarter of the stalks carry a brown seed head, an ellipse at the tip at least 0.25
            // by 0.6 pixels.
            if (st.head) {
                p.setPen(Qt::NoPen);
                p.setBrush(shade(mix(col, QColor(110, 70, 40), 0.6), 0.9));
                p.drawEllipse(t, std::max(0.25, 0.05 * ppm), std::max(0.6, 0.22 * ppm));
            }
        }
    });
}

void drawWake(Scene &s, double x, double z, double heading, double length, double width, double y)
{
    // f points along the heading and r to its right, as for the boats. The wake trails from (x, z)
    // toward -f.
    const V3 f{std::sin(heading), 0, std::cos(heading)}, r{std::cos(heading), 0, -std::sin(heading)};
    const V3 o{x, y, z};
    // Two foam arms spreading from the stern and churned water in between.
    QColor churn(235, 245, 245, 35);
    // The churned water widens from 0.5·width each side at the start to 1.6·width at the far end.
    s.fillPolygon(
        {o + r * width * 0.5, o + r * width * 1.6 - f * length, o - r * width * 1.6 - f * length, o - r * width * 0.5},
        churn, false);
    // Each side gets two foam arms. The inner arm spreads from 0.55·width to 2.4·width at alpha
    // 100, the outer from 0.65 to 3.2 at alpha 55. Each strip is three times as wide at its far
    // end as at its start.
    for (int sgn : {-1, 1}) {
        for (int i = 0; i < 2; ++i) {
            const double a = width * (0.55 + i * 0.1), b = width * (2.4 + i * 0.8);
            QColor c(250, 252, 252, 100 - i * 45);
            const V3 p0 = o + r * (sgn * a), p1 = o + r * (sgn * b) - f * length;
            const V3 side = r * (sgn * 0.25 * (1 + i));
            s.fillPolygon({p0, p1, p1 + side * 3.0, p0 + side}, c, false);
        }
    }
}

namespace {

// An airboat at base, pointing along fwd: the flat hull, the high seat with its driver, the
// caged fan behind it and the rudders.
struct AirboatSketch {
    // These are the values the four part painters share. fwd and right follow the heading, and
    // base is the boat's origin on the water at y = 0.
    Scene &s;
    double x, z, heading;
    V3 fwd, right, base;
    QColor hull, trim;
};

void airboatHull(const AirboatSketch &b)
{
    const QColor hull = b.hull, trim = b.trim;
    Extrusion e;
    // The hull is 5 m long, from the stern at -2.3 to the bow tip at 2.7, and 2.3 m wide. It runs
    // from 0.1 m below the water to 0.6 m up.
    e.profile = {{-2.3, -0.1}, {1.9, -0.1}, {2.7, 0.4}, {2.5, 0.6}, {-2.3, 0.6}};
    e.halfWidth = 1.15;
    e.colour = hull;
    e.sideArt = [&](QPainter &p, bool) {
        p.fillRect(QRectF(-3, -0.2, 6, 1), hull);
        p.fillRect(QRectF(-3, 0.28, 6, 0.12), trim);
        p.fillRect(QRectF(-3, -0.2, 6, 0.18), QColor(40, 40, 40, 140));
    };
    e.edgeArt = [&](QPainter &p, int i, double w, double l) {
        p.fillRect(QRectF(0, 0, w, l), i == 3 ? QColor(70, 72, 74) : hull);
        if (i == 3) { // the deck: ribbed aluminium
            p.setPen(QPen(QColor(110, 112, 114), 0.04));
            for (double y = 0; y < l; y += 0.2)
                p.drawLine(QPointF(0.1, y), QPointF(w - 0.1, y));
        }
    };
    drawExtrusion(b.s, b.x, b.z, b.heading, 0, e);
}

// The high seat on its frame, and the driver on it if there is one.
void airboatSeat(const AirboatSketch &b, const Outfit *driver)
{
    Scene &s = b.s;
    const V3 fwd = b.fwd, right = b.right;
    // The seat stands 0.4 m behind the middle on four posts from 0.6 to 1.5 m, with the chair's
    // profile above them.
    const V3 seat = b.base + fwd * -0.4;
    for (double k : {-0.4, 0.4})
        for (double m : {-0.3, 0.3})
            drawBeam(s, seat + right * k + fwd * m + V3{0, 0.6, 0}, seat + right * k + fwd * m + V3{0, 1.5, 0}, 0.07,
                     QColor(170, 170, 175));
    Extrusion chair;
    chair.profile = {{-0.55, 1.5}, {0.3, 1.5}, {0.3, 1.62}, {-0.45, 2.25}, {-0.55, 2.25}};
    chair.halfWidth = 0.35;
    chair.colour = QColor(40, 40, 44);
    drawExtrusion(s, seat.x, seat.z, b.heading, 0, chair);
    // Without a driver, only the frame and chair are drawn.
    if (!driver)
        return;
    QPainter &p = s.p();
    s.canvas().resetTransform();
    const V3 at = seat + V3{0, 1.0, 0};
    // The driver is a flat figure scaled to 1.8 m at the seat's depth, skipped within 0.5 m of the
    // camera. It faces away when the eye is behind the boat.
    const double d = s.cam().depth(at);
    if (d > 0.5) {
        const bool back = dot(s.cam().eye() - b.base, fwd) < 0;
        drawFigure(p, s.cam().project(at), 1.8 * s.cam().pixelsPerMetre(d), back ? Facing::Back : Facing::Front,
                   Pose::Stand, 0, *driver, s.lightFor({0, 0.7, -1}));
    }
}

// The fan in its cage behind the seat: a blurred disc with rings and spokes, seen from either
// side.
void airboatFan(const AirboatSketch &b)
{
    const QColor trim = b.trim;
    // The fan's centre is 1.85 m behind the middle and 1.75 m up.
    const V3 fanC = b.base + b.fwd * -1.85 + V3{0, 1.75, 0};
    for (int sideSign : {-1, 1}) {
        const V3 u = b.right * double(-sideSign), v{0, -1, 0};
        const double R = 1.15;
        // The disc is drawn twice, 0.15 m ahead of and behind the centre, with u reversed between
        // the copies so their u × v normals point opposite ways along the boat. The origin puts
        // local (R, R) on the centre: origin + u·R + v·R = fanC.
        const Face f{fanC - u * R + V3{0, R, 0} + b.fwd * (sideSign * 0.15), u, v, 2 * R, 2 * R};
        QPainterPath disc;
        disc.addEllipse(QPointF(R, R), R, R);
        b.s.drawFace(
            f,
            [&](QPainter &p) {
                QRadialGradient g(QPointF(R, R), R);
                g.setColorAt(0, QColor(60, 60, 60, 170));
                g.setColorAt(0.3, QColor(90, 90, 90, 60));
                g.setColorAt(0.9, QColor(120, 120, 120, 90));
                g.setColorAt(1, QColor(60, 60, 60, 200));
                p.setPen(Qt::NoPen);
                p.setBrush(g);
                p.drawEllipse(QPointF(R, R), R, R);
                p.setPen(QPen(QColor(200, 200, 205), 0.05));
                p.setBrush(Qt::NoBrush);
                // Guard rings run every 0.28 m from 0.3 m out, and eight spokes sit 45° apart over
                // the blurred disc.
                for (double r = 0.3; r < R; r += 0.28)
                    p.drawEllipse(QPointF(R, R), r, r);
                for (int k = 0; k < 8; ++k) {
                    const double a = k * 3.14159 / 4;
                    p.drawLine(QPointF(R, R), QPointF(R + std::cos(a) * R, R + std::sin(a) * R));
                }
                p.setPen(QPen(trim, 0.1));
                p.drawEllipse(QPointF(R, R), R - 0.05, R - 0.05);
            },
            {}, Scene::Haze, disc);
    }
}

void airboatRudders(const AirboatSketch &b)
{
    const V3 fwd = b.fwd;
    // Two rudder plates sit 0.45 m either side, 2.3 m behind the middle. They are 0.6 m long and
    // run from 0.8 to 2.3 m high.
    for (double k : {-0.45, 0.45}) {
        const V3 r0 = b.base + fwd * -2.3 + b.right * k;
        b.s.fillPolygon(
            {r0 + V3{0, 2.3, 0}, r0 + V3{0, 0.8, 0}, r0 + fwd * -0.6 + V3{0, 0.8, 0}, r0 + fwd * -0.6 + V3{0, 2.3, 0}},
            b.trim);
    }
}

} // namespace

void addAirboat(Scene &s, double x, double z, double heading, const QColor &hull, const QColor &trim,
                const Outfit *driver)
{
    const double ch = std::cos(heading), sh = std::sin(heading);
    // The driver is copied by value, with hasDriver recording a null pointer, so the queued lambda
    // never reads the caller's Outfit.
    const Outfit drv = driver ? *driver : Outfit{};
    const bool hasDriver = driver != nullptr;
    s.add({x - 2.8, z - 2.8, x + 2.8, z + 2.8}, [&s, x, z, heading, hull, trim, drv, hasDriver, ch, sh] {
        // The parts are drawn hull, seat with driver, fan, then rudders, so each later part lies
        // over the ones before.
        const AirboatSketch b{s, x, z, heading, V3{sh, 0, ch}, V3{ch, 0, -sh}, V3{x, 0, z}, hull, trim};
        airboatHull(b);
        airboatSeat(b, hasDriver ? &drv : nullptr);
        airboatFan(b);
        airboatRudders(b);
    });
}

void addSpeedboat(Scene &s, double x, double z, double heading, const QColor &hull, const QColor &stripe,
                  const Outfit *driver)
{
    const double ch = std::cos(heading), sh = std::sin(heading);
    const Outfit drv = driver ? *driver : Outfit{};
    const bool hasDriver = driver != nullptr;
    s.add({x - 3.5, z - 3.5, x + 3.5, z + 3.5}, [&s, x, z, hull, stripe, drv, hasDriver, ch, sh] {
        const V3 fwd{sh, 0, ch}, right{ch, 0, -sh}, up{0, 1, 0};
        const V3 o{x, 0, z};
        // at maps boat coordinates (across, up, along) to world coordinates.
        auto at = [&](double lx, double ly, double lz) { return o + right * lx + up * ly + fwd * lz; };
        // Deck outline (pointed bow) and a narrower keel line below.
        const std::vector<QPointF> deck
            = {{-1.2, -3.2}, {1.2, -3.2}, {1.25, 0.6}, {0.8, 2.4}, {0, 3.4}, {-0.8, 2.4}, {-1.25, 0.6}};
        const std::vector<QPointF> keel
            = {{-0.9, -3.1}, {0.9, -3.1}, {0.9, 0.4}, {0.4, 2.0}, {0, 2.6}, {-0.4, 2.0}, {-0.9, 0.4}};
        // The deck outline is 0.9 m above the water and the keel outline 0.2 m below it, smaller
        // and with a shorter bow. Each side panel joins matching points of the two outlines.
        const double dy = 0.9, ky = -0.2;
        const V3 eye = s.cam().eye();
        // Hull sides: quads between deck and keel outlines.
        for (size_t i = 0; i < deck.size(); ++i) {
            const size_t j = (i + 1) % deck.size();
            const std::vector<V3> q = {at(deck[i].x(), dy, deck[i].y()), at(deck[j].x(), dy, deck[j].y()),
                                       at(keel[j].x(), ky, keel[j].y()), at(keel[i].x(), ky, keel[i].y())};
            // Panels whose normal points away from the eye are skipped, and their stripe with
            // them. The stripe is pulled in to 97% and 95% of the width so it stays on its panel.
            const V3 n = cross(q[1] - q[0], q[2] - q[0]);
            if (dot(n, eye - q[0]) < 0)
                continue;
            s.fillPolygon(q, hull);
            const std::vector<V3> band
                = {at(deck[i].x() * 0.97, dy - 0.25, deck[i].y()), at(deck[j].x() * 0.97, dy - 0.25, deck[j].y()),
                   at(deck[j].x() * 0.95, dy - 0.4, deck[j].y()), at(deck[i].x() * 0.95, dy - 0.4, deck[i].y())};
            s.fillPolygon(band, stripe);
        }
        std::vector<V3> top;
        for (const auto &q : deck)
            top.push_back(at(q.x(), dy, q.y()));
        // The deck points are reversed so that the same cross-product test gives an upward normal.
        // The deck is filled only when the eye is above it.
        std::reverse(top.begin(), top.end());
        if (dot(cross(top[1] - top[0], top[2] - top[0]), eye - top[0]) > 0)
            s.fillPolygon(top, QColor(235, 232, 222));
        // Cockpit well and windscreen.
        s.fillPolygon(
            {at(-0.9, dy + 0.01, -2.6), at(-0.9, dy + 0.01, 0.2), at(0.9, dy + 0.01, 0.2), at(0.9, dy + 0.01, -2.6)},
            QColor(90, 60, 45));
        // The windscreen slopes back and up 0.55 m from the bow side of the cockpit, and is
        // semi-transparent.
        s.fillPolygon({at(-1.0, dy, 0.5), at(1.0, dy, 0.5), at(0.8, dy + 0.55, 0.1), at(-0.8, dy + 0.55, 0.1)},
                      QColor(120, 150, 170, 200));
        // The driver is handled as on the airboat, standing at the deck 0.6 m behind the middle.
        if (hasDriver) {
            const V3 seat = at(0, dy, -0.6);
            const double d = s.cam().depth(seat);
            if (d > 0.5) {
                s.canvas().resetTransform();
                const bool back = dot(eye - o, fwd) < 0;
                drawFigure(s.p(), s.cam().project(seat), 1.8 * s.cam().pixelsPerMetre(d),
                           back ? Facing::Back : Facing::Front, Pose::Stand, 0, drv, s.lightFor({0, 0.7, -1}));
            }
        }
    });
}

} // namespace artgen::scene
