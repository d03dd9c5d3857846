#pragma once

// A small kit for in-game looking scenes: a perspective camera, faces drawn in their own
// plane, lit boxes and vehicles, figures, trees, sky and the game's HUD. Every scene is
// drawn supersampled and shrunk at the end, so small details come out smooth.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace artgen::scene {

// ---------------------------------------------------------------- numbers

// A fixed-seed generator of our own (splitmix64), so every run draws the same picture.
class Rng
{
public:
    explicit Rng(std::uint64_t seed)
        : state_(seed)
    {
    }
    std::uint64_t next();
    double uniform();                   // [0, 1)
    double range(double lo, double hi); // [lo, hi)
    int pick(int n);                    // 0 .. n-1
    bool chance(double p);
    QColor vary(const QColor &c, int amount); // each channel moved by up to +-amount
private:
    std::uint64_t state_;
};

struct V3 {
    double x = 0, y = 0, z = 0;
};
inline V3 operator+(V3 a, V3 b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline V3 operator-(V3 a, V3 b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline V3 operator*(V3 a, double s)
{
    return {a.x * s, a.y * s, a.z * s};
}
double dot(V3 a, V3 b);
V3 cross(V3 a, V3 b);
V3 normalized(V3 a);
double length(V3 a);

QColor mix(const QColor &a, const QColor &b, double t); // t = 0 gives a
QColor shade(const QColor &c, double factor);           // multiplies the channels, clamped

// ---------------------------------------------------------------- camera and canvas

// x to the right, y up, z away from the viewer of a default camera.
class Camera
{
public:
    Camera(V3 eye, V3 target, double fovDegrees, QSizeF viewport);
    V3 toCamera(V3 world) const; // x right, y up, z forward
    V3 dirToCamera(V3 dir) const;
    double focal() const { return focal_; }
    QPointF project(V3 world) const;
    QPointF projectCamera(V3 cam) const;
    double depth(V3 world) const { return toCamera(world).z; }
    double pixelsPerMetre(double depth) const { return focal_ / depth; }
    double horizonY() const; // screen row of the horizon
    V3 eye() const { return eye_; }
    V3 forward() const { return f_; }
    QSizeF viewport() const { return view_; }
    double nearZ = 0.3;

private:
    V3 eye_, f_, r_, u_;
    double focal_;
    QSizeF view_;
};

// A supersampled drawing surface whose painter works in the final picture's pixels. The picture
// comes out drawScale() times width x height; width() and height() stay the 1x picture's.
class Canvas
{
public:
    Canvas(int width, int height, int supersample = 3);
    ~Canvas();
    QPainter &p() { return *painter_; }
    int width() const { return w_; }
    int height() const { return h_; }
    void resetTransform();
    void setTransform(const QTransform &t); // t maps to final pixels
    QImage finish(double sharpen = 0.35);   // ends painting, shrinks, lightly sharpens

private:
    int w_, h_, ss_;
    int out_; // the draw scale: the finished picture is out_ times w_ x h_
    QImage big_;
    std::unique_ptr<QPainter> painter_;
};

// Light: a sun direction (pointing to the sun), its colour, the ambient colour and haze.
struct Light {
    V3 sun = {-0.5, 0.75, -0.45};
    QColor sunColour = QColor(255, 246, 228);
    QColor ambient = QColor(120, 130, 160);
    QColor haze = QColor(190, 205, 225);
    double hazeDistance = 260; // metres at which haze covers about two thirds
    double shadowAlpha = 0.38;
    bool night = false;
};

// A flat rectangle in space: corner + s * u + t * v for s in [0, w] and t in [0, h].
// Content is drawn in face coordinates (metres, t downwards on walls). The face is visible
// from the side its normal u x v points to.
struct Face {
    V3 origin, u, v;
    double w = 1, h = 1;
    V3 normal() const { return normalized(cross(u, v)); }
    V3 at(double s, double t) const { return origin + u * s + v * t; }
};

using Painting = std::function<void(QPainter &)>;

struct Footprint {
    double x0, z0, x1, z1;
    int layer = 0; // where footprints overlap, the lower layer is drawn first (a figure on a roof)
};

class Scene
{
public:
    Scene(int width, int height, const Camera &camera, const Light &light, int supersample = 3);

    Canvas &canvas() { return canvas_; }
    QPainter &p() { return canvas_.p(); }
    const Camera &cam() const { return cam_; }
    const Light &light() const { return light_; }

    // Multiplier for a surface with this normal, as a colour to multiply with.
    QColor lightFor(V3 normal) const;
    double hazeAt(double distance) const;
    QColor lit(const QColor &base, V3 normal, V3 where) const; // shaded and hazed flat colour

    bool faceVisible(const Face &f) const;
    // Draws content in the face's plane, then shades it for its normal and hazes it; glow is
    // drawn last without shading (lit windows, lamps, neon). Parts behind the camera are cut.
    // With a shape (in face coordinates), only that outline is painted, shaded and hazed.
    enum FaceFlags { Shade = 1, Haze = 2 };
    void drawFace(const Face &f, const Painting &content, const Painting &glow = {}, int flags = Shade | Haze,
                  const QPainterPath &shape = QPainterPath());
    // A flat polygon, cut at the near plane, filled with a lit colour.
    void fillPolygon(const std::vector<V3> &pts, const QColor &base, bool shaded = true);
    QPolygonF projectPolygon(std::vector<V3> pts) const; // cut at the near plane

    // Ground shadows are collected and filled once, so overlaps do not darken twice.
    void shadowOfBox(double x0, double z0, double x1, double z1, double y0, double y1);
    void shadowOfPolygon(const std::vector<V3> &groundPts);
    void shadowOfSolid(const std::vector<V3> &corners); // the hull of the corners cast along the sun
    void shadowBlob(V3 centre, double rx, double rz);
    void flushShadows();

    // Standing things are queued with their ground footprint and drawn back to front.
    void add(const Footprint &fp, std::function<void()> draw);
    void drawQueued();

    QImage finish(double sharpen = 0.35) { return canvas_.finish(sharpen); }

private:
    Canvas canvas_;
    Camera cam_;
    Light light_;
    QPainterPath shadows_;
    struct Item {
        Footprint fp;
        std::function<void()> draw;
    };
    std::vector<Item> items_;
};

// ---------------------------------------------------------------- sky and ground

struct SkyStyle {
    QColor zenith = QColor(58, 112, 190);
    QColor horizon = QColor(196, 215, 235);
    QColor sunGlow = QColor(255, 240, 200);
    QPointF sun = QPointF(-1, -1); // final pixels; negative: no sun visible
    double sunRadius = 6;
    int clouds = 5;
    QColor cloud = QColor(255, 255, 255, 200);
    bool stars = false;
};
void drawSky(Scene &s, const SkyStyle &style, Rng &rng);
// Far-off city blocks standing on the horizon, in the haze colour.
void drawDistantSkyline(Scene &s, Rng &rng, const QColor &tone, double minH, double maxH, double density = 1.0,
                        double fromX = -5, double toX = 1e9);
void drawDistantHills(Scene &s, Rng &rng, const QColor &tone, double height, double roughness);

// Ground-level strips (drawn before anything stands on them).
void groundRect(Scene &s, double x0, double z0, double x1, double z1, const QColor &c, const Painting &detail = {});
struct StreetStyle {
    double roadHalf = 7;       // road from -roadHalf to +roadHalf across x
    double walk = 4.5;         // sidewalk width on each side
    double z0 = -10, z1 = 400; // extent along z
    QColor asphalt = QColor(78, 80, 86);
    QColor walkColour = QColor(168, 162, 152);
    QColor kerb = QColor(196, 192, 182);
    QColor lines = QColor(236, 230, 210);
    bool centreDouble = false;
    QColor centreColour = QColor(230, 190, 60);
    double crossingZ = -1000; // a zebra crossing at this z (none if far away)
};
// A straight street running along z, with lane lines, kerbs and paving.
void drawStreetZ(Scene &s, const StreetStyle &st, Rng &rng);
// A cross street along x at z = zc (drawn over the main street's crossing area).
void drawCrossStreetX(Scene &s, const StreetStyle &st, double zc, double x0, double x1, Rng &rng);

// ---------------------------------------------------------------- buildings

struct Facade {
    QColor wall = QColor(170, 140, 110);
    QColor trim = QColor(220, 210, 190);
    QColor glass = QColor(70, 95, 125);
    double floorH = 3.2;
    double windowW = 1.3, windowH = 1.7, pitch = 3.0;
    double litChance = 0.0; // share of windows glowing
    bool brick = false;
    bool shop = false; // a shop front on the ground floor
    QString sign;      // the shop's sign
    QColor signColour = QColor(180, 30, 30);
    QColor signText = QColor(255, 240, 200);
    QColor awning = QColor(0, 0, 0, 0);
    bool glassTower = false; // curtain wall instead of punched windows
    bool stripes = false;    // horizontal window bands
    bool fireEscape = false;
    bool neon = false;     // the sign glows
    bool graffiti = false; // murals and tags over the lower floors
    bool arcade = false;   // arches on pillars along the ground floor
    double arcadePitch = 4.0, arcadeH = 4.6;
    std::uint64_t seed = 1;
};
struct Building {
    double x0, z0, x1, z1, height;
    Facade facade;
    QColor roof = QColor(110, 105, 100);
    bool roofDetail = true;
    bool shadow = true;
};
void addBuilding(Scene &s, const Building &b);
// A row of buildings with varied fronts along a street side, from z0 to z1, fronts at x = front
// facing the street (side: -1 left of the street, +1 right).
void addBlockRow(Scene &s, Rng &rng, int side, double front, double depth, double z0, double z1, double minH,
                 double maxH, const std::vector<Facade> &styles, const QStringList &signs);

// ---------------------------------------------------------------- vehicles

enum class Body { Sedan, Coupe, Muscle, Taxi, Police, Van, Pickup, Truck, Bus, Sports, Limo, Tram };
struct CarStyle {
    Body body = Body::Sedan;
    QColor paint = QColor(170, 30, 30);
    QColor paint2 = QColor(0, 0, 0, 0); // second colour (stripes, police doors, cargo box)
    bool lightsOn = false;
    bool brakeLights = false;
    QString boxText;  // writing on a truck's box
    double wreck = 0; // 0 clean, 1 burnt out
};
// A vehicle standing at (x, z) on the ground, heading in radians (0 = driving towards +z).
void addCar(Scene &s, double x, double z, double heading, const CarStyle &style);
// Drawn at once (for a vehicle that is the picture's subject, or inside a custom order).
void drawCar(Scene &s, double x, double z, double heading, const CarStyle &style, double lift = 0);
double carLength(Body b);
// A convex profile (z forwards, y up, in metres) extruded across halfWidth either side of the
// centre line, shifted sideways by offsetX: the building block of boats, tanks and the like.
struct Extrusion {
    std::vector<QPointF> profile;
    double halfWidth = 1;
    double offsetX = 0;
    QColor colour = QColor(128, 128, 128);
    std::function<void(QPainter &, bool rightSide)> sideArt;                 // profile coordinates
    std::function<void(QPainter &, int edge, double w, double len)> edgeArt; // edge i: vertex i to i+1
};
void drawExtrusion(Scene &s, double x, double z, double heading, double lift, const Extrusion &e);
double carWidth(Body b);

// ---------------------------------------------------------------- figures

enum class Facing { Front, Back, Left, Right };
enum class Pose { Stand, Walk, Run, Aim, Punch, Fallen, Wave, Sit, Crouch, Ride, Lean };
struct Outfit {
    QColor skin = QColor(222, 178, 140);
    QColor hair = QColor(40, 28, 20);
    QColor top = QColor(240, 240, 240);
    QColor jacket = QColor(0, 0, 0, 0); // open jacket over the top; alpha 0: none
    QColor legs = QColor(60, 70, 110);
    QColor shoes = QColor(30, 30, 30);
    QColor hat = QColor(0, 0, 0, 0); // cap; alpha 0: none
    QColor bandana = QColor(0, 0, 0, 0);
    QColor beard = QColor(0, 0, 0, 0);
    QColor tie = QColor(0, 0, 0, 0);
    bool shades = false;
    bool bald = false;
    bool gun = false;
    bool bat = false;
    bool skirt = false;
    double girth = 1.0; // 1 fit; 1.8 fat
};
// A figure whose feet stand at `feet` (final pixels) and whose height is h pixels.
void drawFigure(QPainter &p, QPointF feet, double h, Facing facing, Pose pose, double phase, const Outfit &o,
                const QColor &lightTint = QColor(255, 255, 255), bool lightFromLeft = true);
// A figure placed in the scene at ground point (x, z), 1.8 m tall unless said otherwise.
void addFigure(Scene &s, double x, double z, Facing facing, Pose pose, double phase, const Outfit &o,
               double heightM = 1.8, double y = 0);

// Two-wheelers and the helicopter are drawn side-on, as sprites (nose to the right unless
// mirrored); ground is the point under the middle of the wheelbase.
void drawMotorbike(QPainter &p, QPointF ground, double lengthPx, bool faceRight, const QColor &body,
                   const QColor &tint = QColor(255, 255, 255));
void addMotorbike(Scene &s, double x, double z, double heading, const QColor &body, const Outfit *rider);
void drawHelicopter(QPainter &p, QPointF centre, double lengthPx, bool faceRight, const QColor &body,
                    const QColor &stripe, double bankDegrees);

// ---------------------------------------------------------------- street furniture and nature

enum class TreeKind { Leafy, Palm, Pine, Bare, Cypress };
void addTree(Scene &s, Rng &rng, double x, double z, double heightM, TreeKind kind, const QColor &leaf);
void drawTreeAt(QPainter &p, Rng &rng, QPointF base, double hPx, TreeKind kind, const QColor &leaf, const QColor &haze,
                double hazeAmount, bool lightFromLeft = true);
void addLamp(Scene &s, double x, double z, int side, bool lit = false);
void addBox(Scene &s, double x0, double z0, double x1, double z1, double y0, double y1, const QColor &c,
            bool shadow = true);
void drawBoxNow(Scene &s, double x0, double z0, double x1, double z1, double y0, double y1, const QColor &c);
void addBillboard(Scene &s, double x, double z, double w, double h, double up, int facing, const Painting &art);
void addHydrant(Scene &s, double x, double z);
void addBin(Scene &s, double x, double z, const QColor &c);
void addTrafficLight(Scene &s, double x, double z, int side, int state);
void addBarrier(Scene &s, double x, double z, double len, double heading);
// A pool of light on the ground (lamps at night, headlights), added to what is there.
void groundGlow(Scene &s, double x, double z, double radius, const QColor &c, double y = 0.16);
// A square tower with a pyramid roof; with a clock face on each side if clock is set.
void addTower(Scene &s, double x, double z, double w, double h, const QColor &c, const QColor &roof, bool clock);
// The army tank: hull, tracks, turret turned by turretTurn radians, gun.
void addTank(Scene &s, double x, double z, double heading, double turretTurn, const QColor &c);

// ---------------------------------------------------------------- old town, water, docks

struct House {
    double x0, z0, x1, z1;
    double wallH = 7;
    bool ridgeAlongX = true;
    double roofH = 2.0, overhang = 0.35;
    QColor wall = QColor(236, 200, 120);
    QColor roof = QColor(190, 92, 56);
    QColor trim = QColor(245, 242, 232);
    QColor shutters = QColor(60, 110, 80);
    bool azulejo = false; // blue and white wall tiles
    bool balconies = false;
    bool shopFront = false;
    QString sign;
    bool chimney = true;
    bool flatRoof = false; // a terrace with a parapet instead of tiles
    bool parapet = true;
    double y0 = 0; // where the walls stand (houses up a hillside)
    bool shadow = true;
    std::uint64_t seed = 1;
};
void addHouse(Scene &s, const House &h);
void paintRoofTiles(QPainter &p, double w, double h, const QColor &c, std::uint64_t seed);

// A flat sheet of water at height y over the rectangle, reflecting the sky towards the horizon.
struct WaterStyle {
    QColor deep = QColor(30, 70, 95);
    QColor sky = QColor(170, 195, 215);
    QColor glint = QColor(255, 250, 225);
    double y = 0;
    double ripples = 1.0;
};
void drawWater(Scene &s, double x0, double z0, double x1, double z1, const WaterStyle &w, Rng &rng);

// A beam between two points, its width in metres (tapering with distance).
void drawBeam(Scene &s, V3 a, V3 b, double widthM, const QColor &c, bool shaded = true);
// A lattice crane of the container port standing at (x, z), its boom reaching over -x or +x.
void addCrane(Scene &s, double x, double z, int boomSide, const QColor &c, double height = 32);
// A shipping container (12 x 2.5 x 2.6 m) along z (or along x when turned).
void addContainer(Scene &s, double x, double z, double y, bool alongX, const QColor &c);
// An arcade: a row of arches on pillars along z at x (faces the street on side -1 or +1).
void addArcade(Scene &s, double x, double z0, double z1, double depth, double height, int side, const QColor &c,
               const QColor &upper, std::uint64_t seed);

// A clump of reeds (or tall grass) around (x, z).
void addReeds(Scene &s, Rng &rng, double x, double z, double radius, double height, const QColor &c);
// The flat-bottomed airboat with its caged fan at the back; a driver sits on the high seat.
void addAirboat(Scene &s, double x, double z, double heading, const QColor &hull, const QColor &trim,
                const Outfit *driver);
// A white wake on the water behind a boat at (x, z) heading that way.
void drawWake(Scene &s, double x, double z, double heading, double length, double width, double y = 0.02);
// A speedboat: a pointed hull with a windscreen.
void addSpeedboat(Scene &s, double x, double z, double heading, const QColor &hull, const QColor &stripe,
                  const Outfit *driver);

// ---------------------------------------------------------------- effects

void drawExplosion(QPainter &p, QPointF c, double r, Rng &rng);
void drawSmoke(QPainter &p, QPointF c, double r, Rng &rng, const QColor &tone = QColor(70, 70, 70));
void drawMuzzleFlash(QPainter &p, QPointF c, double r, double angle);
void drawTracer(QPainter &p, QPointF a, QPointF b);
void drawBlur(QPainter &p, QRectF r, const QColor &c); // speed streaks
void drawRain(QPainter &p, QRectF r, Rng &rng, int drops);
void drawVignette(QPainter &p, QRectF r, double strength);
void drawFog(QPainter &p, QRectF r, const QColor &c, double top, double strength);

// ---------------------------------------------------------------- the game's HUD

struct Hud {
    int money = 1850;
    double health = 0.8;
    double armour = 0.0;
    int wanted = 0; // 0..6
    int weapon = 0; // 0 fist, 1 pistol, 2 smg, 3 shotgun, 4 rifle, 5 bat, 6 rocket
    int ammo = 0;
    QString clock = QStringLiteral("12:40");
    double radarTurn = 0; // radians
    std::uint64_t radarSeed = 7;
    QString message; // a line of game text near the bottom
    QColor messageColour = QColor(255, 255, 255);
    QString bigText; // big centred caption
    QColor bigColour = QColor(240, 200, 60);
};
void drawHud(QPainter &p, QSizeF size, const Hud &hud);
// The HUD as most screenshots show it: the money, the health, the clock and the radar's map,
// everything else as above.
Hud screenHud(int money, double health, const QString &clock, std::uint64_t radarSeed);

// Text with a dark outline (for captions on pictures).
void outlinedText(QPainter &p, const QPointF &baselineLeft, const QString &text, const QFont &font, const QColor &fill,
                  const QColor &outline, double outlineWidth);
QFont sansFont(double pixelSize, bool bold = true, bool italic = false, bool condensed = false);
QFont monoFont(double pixelSize, bool bold = true);

// ---------------------------------------------------------------- the world's palette

struct GangLook {
    QColor main, accent;
};

} // namespace artgen::scene
