// The scene kit: numbers, camera, canvas, faces, sky, ground, buildings, props, effects, HUD.
#include "fonts.h"
#include "scenes.h"

#include "artgen.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace artgen::scene {

namespace {
constexpr double kPi = 3.14159265358979323846;
// Rounds to the nearest integer, with halves going away from zero, before clamping. So 12.5 gives
// 13, 300.4 gives 255 and -3 gives 0; every colour channel built in this file passes through here.
int clamp255(double v)
{
    return std::clamp(int(std::lround(v)), 0, 255);
}
} // namespace

// ---------------------------------------------------------------- numbers

std::uint64_t Rng::next()
{
    // Each call adds a fixed odd increment to the state and scrambles the sum with two
    // xor-shift-and-multiply rounds and a final xor-shift. A generator built from the same seed
    // therefore replays the same sequence, which the painters below rely on to repaint identical
    // detail.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
double Rng::uniform()
{
    // Keeps the top 53 bits of next() and divides by 2^53, so the result lies in [0, 1): it can be
    // 0 but never reaches 1.
    return double(next() >> 11) * (1.0 / 9007199254740992.0);
}
double Rng::range(double lo, double hi)
{
    // Scales uniform() into [lo, hi); with lo greater than hi the result still lies between the
    // two bounds.
    return lo + (hi - lo) * uniform();
}
int Rng::pick(int n)
{
    // For n of 1, 0 or less it returns 0 without calling next(), so the generator does not advance
    // and later draws stay where they were; otherwise the modulo gives 0 to n-1.
    return n <= 1 ? 0 : int(next() % std::uint64_t(n));
}
bool Rng::chance(double p)
{
    // With p at or below 0 this is never true, and with p at or above 1 it is always true, because
    // uniform() stays in [0, 1); a value is consumed either way.
    return uniform() < p;
}
QColor Rng::vary(const QColor &c, int amount)
{
    // Red, green and blue each move independently by up to plus or minus amount, and alpha is
    // kept; three values are consumed per call.
    return QColor(clamp255(c.red() + range(-amount, amount)), clamp255(c.green() + range(-amount, amount)),
                  clamp255(c.blue() + range(-amount, amount)), c.alpha());
}

double dot(V3 a, V3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
V3 cross(V3 a, V3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double length(V3 a)
{
    return std::sqrt(dot(a, a));
}
V3 normalized(V3 a)
{
    const double l = length(a);
    // A zero-length vector comes back unchanged instead of being divided by zero.
    return l > 0 ? a * (1.0 / l) : a;
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    // t is clamped, so t = 1.5 returns b. Alpha is blended too, which is why lit() and
    // fillPolygon() set alpha back afterwards.
    t = std::clamp(t, 0.0, 1.0);
    return QColor(clamp255(a.red() + (b.red() - a.red()) * t), clamp255(a.green() + (b.green() - a.green()) * t),
                  clamp255(a.blue() + (b.blue() - a.blue()) * t), clamp255(a.alpha() + (b.alpha() - a.alpha()) * t));
}

QColor shade(const QColor &c, double f)
{
    // Multiplies red, green and blue by f, keeping alpha; f above 1 brightens, with clamping.
    // Example: (200, 100, 50) at f = 1.3 gives (255, 130, 65).
    return QColor(clamp255(c.red() * f), clamp255(c.green() * f), clamp255(c.blue() * f), c.alpha());
}

// ---------------------------------------------------------------- camera and canvas

Camera::Camera(V3 eye, V3 target, double fovDegrees, QSizeF viewport)
    : eye_(eye)
    , view_(viewport)
{
    // Builds the camera basis: f_ is the unit view direction, r_ = world up × f_ points to the
    // right, and u_ = f_ × r_ is the camera's own up.
    f_ = normalized(target - eye);
    r_ = normalized(cross({0, 1, 0}, f_));
    u_ = cross(f_, r_);
    // Focal length in pixels from the horizontal field of view; fovDegrees * pi / 360 is half the
    // angle in radians. Example: 90 degrees across 320 px gives tan 45° = 1, so focal_ is 160 and
    // a point 1 m right at 1 m depth lands 160 px right of centre.
    focal_ = (viewport.width() / 2) / std::tan(fovDegrees * kPi / 360.0);
}

V3 Camera::toCamera(V3 world) const
{
    const V3 d = world - eye_;
    // Expresses the offset from the eye in the camera basis: x to the right, y up, and z as depth
    // along the view.
    return {dot(d, r_), dot(d, u_), dot(d, f_)};
}

V3 Camera::dirToCamera(V3 d) const
{
    // The same rotation as toCamera without the eye offset, for directions such as a face's axes.
    return {dot(d, r_), dot(d, u_), dot(d, f_)};
}

QPointF Camera::projectCamera(V3 c) const
{
    // Depth is floored at 1e-6, so points at or behind the eye avoid a division by zero but are
    // not placed correctly; callers that need correct output clip first. Screen y is subtracted
    // because rows grow downwards.
    const double z = std::max(c.z, 1e-6);
    return {view_.width() / 2 + focal_ * c.x / z, view_.height() / 2 - focal_ * c.y / z};
}

QPointF Camera::project(V3 world) const
{
    return projectCamera(toCamera(world));
}

double Camera::horizonY() const
{
    // Flattening the view direction gives the direction of level ground. Projecting its point at
    // infinity, where only the direction counts and not the eye's offset, gives the horizon's row.
    // When the camera looks level, h equals f_, dot(h, u_) is 0 and the horizon sits at half the
    // viewport height.
    const V3 h = normalized({f_.x, 0, f_.z});
    const double y = dot(h, u_), z = dot(h, f_);
    return view_.height() / 2 - focal_ * y / std::max(z, 1e-6);
}

Canvas::Canvas(int width, int height, int supersample)
    : w_(width)
    , h_(height)
    , ss_(supersample)
    , out_(drawScale())
    , big_(width * supersample * out_, height * supersample * out_, QImage::Format_ARGB32_Premultiplied)
{
    // The backing image is premultiplied ARGB, and finish() drops alpha, so anything left
    // unpainted ends up opaque black.
    big_.fill(QColor(0, 0, 0));
    // One painter lives for the canvas's whole life; every drawing call in the scene goes through
    // it until finish() ends it.
    painter_ = std::make_unique<QPainter>(&big_);
    painter_->setRenderHint(QPainter::Antialiasing);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform);
    painter_->setRenderHint(QPainter::TextAntialiasing);
    // Installs the supersampling scale, so callers draw in logical canvas units from the start.
    resetTransform();
}

Canvas::~Canvas() = default;

void Canvas::resetTransform()
{
    // Maps logical canvas units to backing pixels. With ss_ = 3 and out_ = 2, one logical unit
    // covers 6 backing pixels.
    painter_->setTransform(QTransform::fromScale(ss_ * out_, ss_ * out_));
}
void Canvas::setTransform(const QTransform &t)
{
    // t is applied first and the scale second, so callers give transforms in logical units.
    // drawFace does this with its face-to-screen projection.
    painter_->setTransform(t * QTransform::fromScale(ss_ * out_, ss_ * out_));
}

QImage Canvas::finish(double sharpen)
{
    // Ending the painter flushes all drawing; the canvas must not be painted after finish().
    painter_->end();
    const int w = w_ * out_, h = h_ * out_;
    // The smooth downscale averages the supersampled pixels into the antialiased result at w_ *
    // out_ by h_ * out_. The RGB32 conversion discards alpha.
    QImage small
        = big_.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    if (sharpen <= 0)
        return small;
    // Writes go to the copy; its first scanLine() call detaches it from small. Every neighbour
    // read therefore sees the unsharpened pixels, not ones already changed in this pass.
    QImage out = small;
    for (int y = 0; y < h; ++y) {
        auto *dst = reinterpret_cast<QRgb *>(out.scanLine(y));
        const auto *row = reinterpret_cast<const QRgb *>(small.constScanLine(y));
        // Clamped indices make the edge rows and columns stand in for their own missing
        // neighbours.
        const auto *up = reinterpret_cast<const QRgb *>(small.constScanLine(std::max(0, y - 1)));
        const auto *dn = reinterpret_cast<const QRgb *>(small.constScanLine(std::min(h - 1, y + 1)));
        for (int x = 0; x < w; ++x) {
            const QRgb c = row[x], l = row[std::max(0, x - 1)], r = row[std::min(w - 1, x + 1)];
            auto ch = [&](int (*f)(QRgb)) {
                // Five-point sharpen: the centre is weighted 1 + 4s, and s is subtracted for each
                // of the four neighbours. The weights sum to 1, so flat areas keep their value:
                // 100 everywhere gives 100(1 + 4s) - 400s = 100. Edges overshoot and are clamped.
                const double v = f(c) * (1 + 4 * sharpen) - sharpen * (f(l) + f(r) + f(up[x]) + f(dn[x]));
                return clamp255(v);
            };
            dst[x] = qRgb(ch(qRed), ch(qGreen), ch(qBlue));
        }
    }
    return out;
}

// ---------------------------------------------------------------- scene

Scene::Scene(int width, int height, const Camera &camera, const Light &light, int supersample)
    : canvas_(width, height, supersample)
    , cam_(camera)
    , light_(light)
{
    // With winding fill, overlapping shadow polygons of the same orientation fill as one region
    // rather than cancelling as under odd-even fill. flushShadows() paints the whole path at once,
    // so overlaps darken only once.
    shadows_.setFillRule(Qt::WindingFill);
}

QColor Scene::lightFor(V3 normal) const
{
    // Lambert term: the cosine between the normalised normal and the sun direction, floored at 0
    // so faces turned away get ambient only. Example: ambient (60, 60, 70), sun colour (200, 190,
    // 170) and d = 0.5 give (160, 155, 155).
    const double d = std::max(0.0, dot(normalized(normal), normalized(light_.sun)));
    const QColor &a = light_.ambient, &s = light_.sunColour;
    return QColor(clamp255(a.red() + s.red() * d), clamp255(a.green() + s.green() * d),
                  clamp255(a.blue() + s.blue() * d));
}

double Scene::hazeAt(double distance) const
{
    // Returns 0 at the eye, about 0.63 at one hazeDistance and about 0.86 at two, and approaches
    // 1. Callers use it as the mix fraction towards the haze colour, or as the haze's alpha.
    return 1.0 - std::exp(-distance / light_.hazeDistance);
}

QColor Scene::lit(const QColor &base, V3 normal, V3 where) const
{
    // The light colour acts as a per-channel multiplier: base 200 under light 128 gives about 100.
    // The result is then hazed by the distance from the eye to where.
    const QColor l = lightFor(normal);
    const QColor c(clamp255(base.red() * l.red() / 255.0), clamp255(base.green() * l.green() / 255.0),
                   clamp255(base.blue() * l.blue() / 255.0), base.alpha());
    QColor out = mix(c, light_.haze, hazeAt(length(where - cam_.eye())));
    // mix() also blended alpha towards the haze's alpha, so the base's alpha is put back.
    out.setAlpha(base.alpha());
    return out;
}

bool Scene::faceVisible(const Face &f) const
{
    // The face counts as visible when the eye lies on the side that cross(f.u, f.v) points to,
    // measured from the point f.at(f.w / 2, f.h / 2).
    const V3 centre = f.at(f.w / 2, f.h / 2);
    return dot(cross(f.u, f.v), cam_.eye() - centre) > 0;
}

namespace {
std::vector<V3> clipNear(const std::vector<V3> &in, double nearZ)
{
    // Clips a camera-space polygon against z >= nearZ, edge by edge. It keeps a when a is in
    // front, and inserts the crossing point when the edge crosses the plane. Example: a.z = -1,
    // b.z = 3 and nearZ = 1 give t = 0.5, the midpoint at z = 1. A polygon fully behind comes back
    // empty.
    std::vector<V3> out;
    const size_t n = in.size();
    for (size_t i = 0; i < n; ++i) {
        const V3 a = in[i], b = in[(i + 1) % n];
        const bool ain = a.z >= nearZ, bin = b.z >= nearZ;
        if (ain)
            out.push_back(a);
        if (ain != bin) {
            // Only reached when exactly one end is in front, so b.z - a.z cannot be zero here.
            const double t = (nearZ - a.z) / (b.z - a.z);
            out.push_back(a + (b - a) * t);
        }
    }
    return out;
}
} // namespace

// Converts to camera space, clips and projects. The result may have fewer vertices than the input,
// or more: cutting one corner off a quad gives five. It may also be empty, so callers check the
// size before drawing.
QPolygonF Scene::projectPolygon(std::vector<V3> pts) const
{
    for (auto &p : pts)
        p = cam_.toCamera(p);
    pts = clipNear(pts, cam_.nearZ);
    QPolygonF poly;
    for (const auto &p : pts)
        poly << cam_.projectCamera(p);
    return poly;
}

void Scene::drawFace(const Face &f, const Painting &content, const Painting &glow, int flags, const QPainterPath &shape)
{
    // Back-facing faces return before any of the projection work.
    if (!faceVisible(f))
        return;
    // The face's plane maps to the screen by an exact projective transform.
    const V3 c0 = cam_.toCamera(f.origin), cu = cam_.dirToCamera(f.u), cv = cam_.dirToCamera(f.v);
    const double F = cam_.focal(), hw = cam_.viewport().width() / 2, hh = cam_.viewport().height() / 2;
    // The nine entries map a face-plane point (s, t) to homogeneous screen coordinates. The weight
    // c0.z + s·cu.z + t·cv.z is the point's depth, and dividing gives hw + F·x/z and hh − F·y/z.
    // That is exactly projectCamera applied to c0 + s·cu + t·cv, so content painted in face units
    // lands in perspective.
    const QTransform t(F * cu.x + hw * cu.z, -F * cu.y + hh * cu.z, cu.z, F * cv.x + hw * cv.z, -F * cv.y + hh * cv.z,
                       cv.z, F * c0.x + hw * c0.z, -F * c0.y + hh * c0.z, c0.z);
    // Keep only the part in front of the near plane.
    const double nearZ = cam_.nearZ + 0.05;
    // The same weight as the transform's third column, i.e. the camera-space depth of face point
    // q. The limit nearZ sits 0.05 beyond cam_.nearZ, so drawFace clips a little tighter than
    // projectPolygon.
    auto depthAt = [&](QPointF q) { return c0.z + cu.z * q.x() + cv.z * q.y(); };
    const QPolygonF full{QPointF(0, 0), QPointF(f.w, 0), QPointF(f.w, f.h), QPointF(0, f.h)};
    QPolygonF front;
    // Depth is linear in s and t, so the face rectangle is clipped directly in face coordinates,
    // with the same edge walk as clipNear. A face fully behind the limit leaves fewer than 3
    // points and returns.
    for (int i = 0; i < 4; ++i) {
        const QPointF a = full[i], b = full[(i + 1) % 4];
        const double za = depthAt(a), zb = depthAt(b);
        if (za >= nearZ)
            front << a;
        if ((za >= nearZ) != (zb >= nearZ))
            front << a + (b - a) * ((nearZ - za) / (zb - za));
    }
    if (front.size() < 3)
        return;
    // The bounding box of the kept part serves as the fill area for shading and haze, and as the
    // set of corners for the haze reach.
    const QRectF rect = front.boundingRect();
    const double s0 = rect.left(), s1 = rect.right(), t0 = rect.top(), t1 = rect.bottom();
    QPainter &p = canvas_.p();
    p.save();
    // Called after save(), so restore() brings back the previous transform and clip.
    canvas_.setTransform(t);
    QPainterPath frontPath;
    frontPath.addPolygon(front);
    frontPath.closeSubpath();
    // Clipping to the kept part stops content beyond the near limit from drawing; there the
    // projective weight falls towards zero or below. A non-empty shape narrows the clip further.
    p.setClipPath(frontPath);
    if (!shape.isEmpty())
        p.setClipPath(shape, Qt::IntersectClip);
    content(p);
    // Multiply mode darkens the painted content by the face's light colour: a light of (128, 128,
    // 128) roughly halves every channel. The normal mode comes back before haze is laid on.
    if (flags & Shade) {
        p.setCompositionMode(QPainter::CompositionMode_Multiply);
        p.fillRect(rect, lightFor(f.normal()));
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (flags & Haze) {
        // Haze grows with the distance from the eye: radial around the eye's foot on the face's plane.
        const V3 rel = cam_.eye() - f.origin;
        // foot is the eye's offset from the origin measured along f.u and f.v, i.e. in the face's
        // own units. height is its distance from the plane along f.normal().
        const QPointF foot(dot(rel, f.u), dot(rel, f.v));
        const double height = std::abs(dot(rel, f.normal()));
        double reach = 0;
        // reach is the farthest corner of the kept box from foot, so the gradient covers all of
        // it.
        for (const QPointF &c : {QPointF(s0, t0), QPointF(s1, t0), QPointF(s1, t1), QPointF(s0, t1)})
            reach = std::max(reach, std::hypot(c.x() - foot.x(), c.y() - foot.y()));
        QRadialGradient g(foot, std::max(reach, 1e-3));
        // There are 17 stops spaced quadratically, so k = 8 sits at 0.25 of reach. Each stop takes
        // the haze alpha for the 3D distance hypot(r, height), so the radial gradient follows
        // hazeAt() across the plane.
        for (int k = 0; k <= 16; ++k) {
            const double r = reach * (k / 16.0) * (k / 16.0);
            QColor h = light_.haze;
            h.setAlphaF(float(hazeAt(std::hypot(r, height))));
            g.setColorAt((k / 16.0) * (k / 16.0), h);
        }
        p.fillRect(rect, g);
    }
    // The glow runs after shading and haze, so it is neither darkened nor hazed.
    if (glow)
        glow(p);
    p.restore();
}

// The normal comes from the first three points, so their winding picks which side lit() treats as
// the front. The centroid is the plain vertex average and sets the haze distance.
void Scene::fillPolygon(const std::vector<V3> &pts, const QColor &base, bool shaded)
{
    if (pts.size() < 3)
        return;
    const V3 n = cross(pts[1] - pts[0], pts[2] - pts[0]);
    V3 c;
    for (const auto &q : pts)
        c = c + q;
    c = c * (1.0 / pts.size());
    const QPolygonF poly = projectPolygon(pts);
    if (poly.size() < 3)
        return;
    // The unshaded path skips lighting but is still hazed by distance.
    QColor col = shaded ? lit(base, n, c) : mix(base, light_.haze, hazeAt(length(c - cam_.eye())));
    col.setAlpha(base.alpha());
    QPainter &p = canvas_.p();
    p.save();
    // projectPolygon already returns logical canvas coordinates, so only the supersampling scale
    // must be in force.
    canvas_.resetTransform();
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawPolygon(poly);
    p.restore();
}

namespace {
// Sorts by x, then y, and builds the lower and upper chains. It pops every point that does not
// make a strict turn (crossz <= 0), so collinear points are dropped. With fewer than 3 points the
// sorted input comes back as it is.
std::vector<QPointF> hull(std::vector<QPointF> pts)
{
    std::sort(pts.begin(), pts.end(),
              [](const QPointF &a, const QPointF &b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
    if (pts.size() < 3)
        return pts;
    auto crossz = [](QPointF o, QPointF a, QPointF b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    // 2n slots hold both chains at their longest.
    std::vector<QPointF> h(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && crossz(h[k - 2], h[k - 1], pts[i]) <= 0)
            --k;
        h[k++] = pts[i];
    }
    // t = k + 1 stops the upper chain from popping back into the finished lower chain; it walks
    // from the rightmost point back to the leftmost.
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && crossz(h[k - 2], h[k - 1], pts[i - 1]) <= 0)
            --k;
        h[k++] = pts[i - 1];
    }
    // The last point repeats the first one, so it is trimmed.
    h.resize(k - 1);
    return h;
}
} // namespace

void Scene::shadowOfPolygon(const std::vector<V3> &groundPts)
{
    // The shadow is projected now and collected in screen space; nothing is painted until
    // flushShadows(). A polygon clipped below 3 points adds nothing.
    const QPolygonF poly = projectPolygon(groundPts);
    if (poly.size() >= 3) {
        shadows_.addPolygon(poly);
        shadows_.closeSubpath();
    }
}

void Scene::shadowOfBox(double x0, double z0, double x1, double z1, double y0, double y1)
{
    std::vector<V3> corners;
    // Eight corners go in. The shadow is the hull of their ground projections, so a box lifted off
    // the ground (y0 > 0) casts a footprint set apart from its base.
    for (double y : {y0, y1})
        for (double x : {x0, x1})
            for (double z : {z0, z1})
                corners.push_back({x, y, z});
    shadowOfSolid(corners);
}

void Scene::shadowOfSolid(const std::vector<V3> &corners)
{
    // light_.sun points towards the sun, since lightFor() treats a positive dot as lit. Below 0.05
    // upward the step k = y / sun.y would fling shadows very far, so no shadow is cast.
    const V3 sun = normalized(light_.sun);
    if (sun.y < 0.05)
        return;
    std::vector<QPointF> pts;
    for (const V3 &c : corners) {
        // Each corner slides down along the sun direction to y = 0. Example: corner (0, 10, 0)
        // with sun (0.6, 0.8, 0) gives k = 12.5 and the ground point (-7.5, 0), on the side away
        // from the sun.
        const double k = c.y / sun.y;
        pts.emplace_back(c.x - sun.x * k, c.z - sun.z * k);
    }
    std::vector<V3> ground;
    for (const auto &q : hull(pts))
        ground.push_back({q.x(), 0.02, q.y()});
    shadowOfPolygon(ground);
}

void Scene::shadowBlob(V3 c, double rx, double rz)
{
    std::vector<V3> pts;
    // A 16-sided polygon approximates an ellipse with radii rx and rz around c's x and z; c.y is
    // not used.
    for (int i = 0; i < 16; ++i) {
        const double a = i * 2 * kPi / 16;
        pts.push_back({c.x + rx * std::cos(a), 0.02, c.z + rz * std::sin(a)});
    }
    shadowOfPolygon(pts);
}

void Scene::flushShadows()
{
    // Calling it with no collected shadows does nothing.
    if (shadows_.isEmpty())
        return;
    QPainter &p = canvas_.p();
    p.save();
    canvas_.resetTransform();
    p.setPen(Qt::NoPen);
    // One translucent colour filled once over the whole path gives every covered pixel the same
    // darkness, however many shadows overlap there.
    QColor c(10, 14, 40);
    c.setAlphaF(float(light_.shadowAlpha));
    p.setBrush(c);
    p.drawPath(shadows_);
    p.restore();
    // A fresh QPainterPath defaults to odd-even fill, so the winding rule is set again.
    shadows_ = QPainterPath();
    shadows_.setFillRule(Qt::WindingFill);
}

void Scene::add(const Footprint &fp, std::function<void()> draw)
{
    // Nothing is drawn here. Callbacks run in the order drawQueued() works out from the
    // footprints, not in the order they were added.
    items_.push_back({fp, std::move(draw)});
}

void Scene::drawQueued()
{
    // Flushing first puts every collected shadow under every queued object. Shadows added later
    // wait for the next flush.
    flushShadows();
    const V3 eye = cam_.eye();
    const size_t n = items_.size();
    // behind(a, b): +1 when a must be drawn before b, -1 the other way, 0 when unknown.
    auto behind = [&](const Footprint &a, const Footprint &b) -> int {
        // One axis test: when the two ranges are apart and the eye lies past one of them, the
        // range on the eye's side is nearer and drawn later. Example: a in [0, 10], b in [20, 30]
        // and eye x = 50 give +1. An eye at 15, between them, gives 0 and leaves the call to z.
        auto axis = [](double a0, double a1, double b0, double b1, double e) -> int {
            if (a1 <= b0) {
                if (e <= a1)
                    return -1;
                if (e >= b0)
                    return 1;
            } else if (b1 <= a0) {
                if (e >= a0)
                    return -1;
                if (e <= b1)
                    return 1;
            }
            return 0;
        };
        int r = axis(a.x0, a.x1, b.x0, b.x1, eye.x);
        if (r == 0)
            r = axis(a.z0, a.z1, b.z0, b.z1, eye.z);
        return r;
    };
    auto dist = [&](const Footprint &f) {
        // The average of two ground-plane distances: from the eye to the footprint's nearest point
        // and to its centre. Example: a footprint spanning [0, 10] in x and z with the eye at x =
        // 20, z = 5 gives 10 and 15, so 12.5. An eye inside the footprint makes the first term 0.
        const double cx = std::clamp(eye.x, f.x0, f.x1), cz = std::clamp(eye.z, f.z0, f.z1);
        const double mx = (f.x0 + f.x1) / 2, mz = (f.z0 + f.z1) / 2;
        return std::hypot(cx - eye.x, cz - eye.z) * 0.5 + std::hypot(mx - eye.x, mz - eye.z) * 0.5;
    };
    // rel[i][j] is +1 when i must come before j, and rel[j][i] holds the opposite sign.
    std::vector<std::vector<int>> rel(n, std::vector<int>(n, 0));
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            int r = behind(items_[i].fp, items_[j].fp);
            if (r == 0) {
                const double di = dist(items_[i].fp), dj = dist(items_[j].fp);
                const bool overlapX = items_[i].fp.x0 < items_[j].fp.x1 && items_[j].fp.x0 < items_[i].fp.x1;
                const bool overlapZ = items_[i].fp.z0 < items_[j].fp.z1 && items_[j].fp.z0 < items_[i].fp.z1;
                // Undecided pairs whose footprints overlap in both x and z go by layer, lowest
                // first, and otherwise farthest first. Undecided pairs that do not overlap stay 0
                // and may come in any order.
                if (overlapX && overlapZ)
                    r = items_[i].fp.layer != items_[j].fp.layer ? (items_[i].fp.layer < items_[j].fp.layer ? 1 : -1)
                                                                 : (di > dj ? 1 : -1);
            }
            rel[i][j] = r;
            rel[j][i] = -r;
        }
    std::vector<bool> done(n, false);
    // Each step draws the farthest item that has no undrawn predecessor. If a cycle leaves none
    // free, the farthest undrawn item of all goes next to break it. The selection costs O(n³) over
    // the whole queue.
    for (size_t step = 0; step < n; ++step) {
        int bestFree = -1, bestAny = -1;
        double dFree = -1, dAny = -1;
        for (size_t i = 0; i < n; ++i) {
            if (done[i])
                continue;
            bool free = true;
            for (size_t j = 0; j < n && free; ++j)
                if (!done[j] && j != i && rel[j][i] == 1)
                    free = false;
            const double d = dist(items_[i].fp);
            if (free && d > dFree) {
                dFree = d;
                bestFree = int(i);
            }
            if (d > dAny) {
                dAny = d;
                bestAny = int(i);
            }
        }
        const int pick = bestFree >= 0 ? bestFree : bestAny;
        done[size_t(pick)] = true;
        // The callback paints straight onto the canvas at once.
        items_[size_t(pick)].draw();
    }
    // Clearing the queue lets the scene collect and draw another batch.
    items_.clear();
}

// ---------------------------------------------------------------- sky and ground

void drawSky(Scene &s, const SkyStyle &st, Rng &rng)
{
    QPainter &p = s.p();
    s.canvas().resetTransform();
    const double w = s.canvas().width(), h = s.canvas().height();
    const double hy = s.cam().horizonY();
    // The gradient runs from min(0, hy − h) down to the horizon, so its length is max(hy, h). With
    // the horizon at 30% of the height it starts at −0.7h, and only its lower part is on screen.
    QLinearGradient g(0, std::min(0.0, hy - h), 0, hy);
    g.setColorAt(0, st.zenith);
    g.setColorAt(0.65, mix(st.zenith, st.horizon, 0.55));
    g.setColorAt(1, st.horizon);
    // The sky is filled one row past the horizon so no seam shows. Everything below is filled with
    // the horizon colour for the ground to cover.
    p.fillRect(QRectF(0, 0, w, std::max(hy, 0.0) + 1), g);
    p.fillRect(QRectF(0, hy, w, h), st.horizon);
    if (st.stars) {
        // There are 60 stars, placed in the top 80% of the sky, with alpha from 80 to 229. rng is
        // consumed here only when stars are on, so the clouds drawn next differ between the two
        // cases for the same seed.
        for (int i = 0; i < 60; ++i) {
            const QPointF q(rng.range(0, w), rng.range(0, std::max(1.0, hy * 0.8)));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 240, 80 + rng.pick(150)));
            const double r = rng.range(0.25, 0.6);
            p.drawEllipse(q, r, r);
        }
    }
    // A negative x turns the sun off. Its glow reaches 9 times the disc radius, with alpha
    // stepping from 110 to 35 to 0.
    if (st.sun.x() >= 0) {
        QRadialGradient glow(st.sun, st.sunRadius * 9);
        QColor c = st.sunGlow;
        glow.setColorAt(0, c);
        c.setAlpha(110);
        glow.setColorAt(0.12, c);
        c.setAlpha(35);
        glow.setColorAt(0.45, c);
        c.setAlpha(0);
        glow.setColorAt(1, c);
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(st.sun, st.sunRadius * 9, st.sunRadius * 9);
        p.setBrush(QColor(255, 252, 235));
        p.drawEllipse(st.sun, st.sunRadius, st.sunRadius);
    }
    for (int i = 0; i < st.clouds; ++i) {
        // Clouds sit in the top 55% of the sky, at least 6 px deep. Scale grows with cy, from a
        // factor of 0.5 at the top to 1.05 at 0.55 hy, so lower clouds come out larger.
        const double cx = rng.range(-10, w + 10), cy = rng.range(2, std::max(6.0, hy * 0.55));
        const double scale = rng.range(0.6, 1.4) * (0.5 + cy / std::max(hy, 1.0));
        // Each cloud has 5 to 10 puffs. Each puff is an ellipse 1.6r wide and 0.7r tall, with its
        // gradient centre raised 0.3r for a brighter top.
        const int puffs = 5 + rng.pick(6);
        for (int k = 0; k < puffs; ++k) {
            const QPointF c(cx + rng.range(-16, 16) * scale, cy + rng.range(-3, 3) * scale);
            const double r = rng.range(4, 9) * scale;
            QRadialGradient cg(c - QPointF(0, r * 0.3), r);
            QColor top = st.cloud, edge = st.cloud;
            edge.setAlpha(0);
            cg.setColorAt(0, top);
            cg.setColorAt(0.55, QColor(top.red(), top.green(), top.blue(), top.alpha() * 2 / 3));
            cg.setColorAt(1, edge);
            p.setPen(Qt::NoPen);
            p.setBrush(cg);
            p.drawEllipse(c, r * 1.6, r * 0.7);
        }
    }
}

void drawDistantSkyline(Scene &s, Rng &rng, const QColor &tone, double minH, double maxH, double density, double fromX,
                        double toX)
{
    QPainter &p = s.p();
    s.canvas().resetTransform();
    const double w = s.canvas().width(), hy = s.cam().horizonY();
    double x = fromX;
    p.setPen(Qt::NoPen);
    while (x < std::min(w + 5, toX)) {
        // Widths run from 3 to 11 px divided by density, so density 2 gives 1.5 to 5.5. One
        // building in eight (12%) is 1.7 times taller.
        const double bw = rng.range(3, 11) / density;
        const double bh = rng.range(minH, maxH) * (rng.chance(0.12) ? 1.7 : 1.0);
        // Mixing halfway with a copy varied by up to 10 keeps each channel within about 5 of tone.
        const QColor c = mix(tone, rng.vary(tone, 10), 0.5);
        p.setBrush(c);
        // Each rectangle stands on the horizon row and reaches 1 px below it to hide the seam.
        p.drawRect(QRectF(x, hy - bh, bw, bh + 1));
        if (rng.chance(0.25)) // a spire or a stepped top
            p.drawRect(QRectF(x + bw * 0.35, hy - bh - bh * 0.18, bw * 0.3, bh * 0.18 + 1));
        // One time in five a 1 to 5 px gap follows; otherwise the next building touches this one.
        // The loop ends once x passes toX or 5 px beyond the right edge.
        x += bw + (rng.chance(0.2) ? rng.range(1, 5) : 0);
    }
}

void drawDistantHills(Scene &s, Rng &rng, const QColor &tone, double height, double roughness)
{
    QPainter &p = s.p();
    s.canvas().resetTransform();
    const double w = s.canvas().width(), hy = s.cam().horizonY();
    const double ph1 = rng.range(0, 6), ph2 = rng.range(0, 6), ph3 = rng.range(0, 6);
    // The outline starts and ends 2 px below the horizon and 2 px past each edge, so the filled
    // shape leaves no gap.
    QPainterPath path(QPointF(-2, hy + 2));
    for (double x = -2; x <= w + 2; x += 1) {
        // Three sines with random phases: with roughness 0, v stays between 0.15 and 0.95, and
        // each unit of roughness widens that by 0.1.
        const double v = 0.55 + 0.25 * std::sin(x / 37 + ph1) + 0.15 * std::sin(x / 13 + ph2)
            + roughness * 0.1 * std::sin(x / 4.3 + ph3);
        path.lineTo(x, hy - height * v);
    }
    path.lineTo(w + 2, hy + 2);
    path.closeSubpath();
    // The gradient runs from tone at full height to a half-hazed tone at the horizon.
    QLinearGradient g(0, hy - height, 0, hy);
    g.setColorAt(0, tone);
    g.setColorAt(1, mix(tone, s.light().haze, 0.5));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
}

void groundRect(Scene &s, double x0, double z0, double x1, double z1, const QColor &c, const Painting &detail)
{
    // Under drawFace's transform, content point (s, t) lands at world (x0 + s, 0, z1 − t), so the
    // fill covers x0 to x1 and z0 to z1. detail paints in the same metres.
    Face f{{x0, 0, z1}, {1, 0, 0}, {0, 0, -1}, x1 - x0, z1 - z0};
    s.drawFace(f, [&](QPainter &p) {
        p.fillRect(QRectF(0, 0, f.w, f.h), c);
        if (detail)
            detail(p);
    });
}

void drawStreetZ(Scene &s, const StreetStyle &st, Rng &rng)
{
    const double r = st.roadHalf, len = st.z1 - st.z0;
    // Only one value is drawn from rng; the painting closures reseed local generators from it. The
    // caller's rng thus advances exactly one step however much detail is drawn, and the picture
    // depends only on that value.
    const std::uint64_t seed = rng.next();
    // Road: face coordinates s = x + r, t = z1 - z.
    Face road{{-r, 0, st.z1}, {1, 0, 0}, {0, 0, -1}, 2 * r, len};
    s.drawFace(road, [&](QPainter &p) {
        Rng n(seed);
        p.fillRect(QRectF(0, 0, 2 * r, len), st.asphalt);
        p.setPen(Qt::NoPen);
        // The patch count grows with length: a 100 m street gets 120 patches.
        for (int i = 0; i < int(len * 1.2); ++i) { // patches and stains
            QColor c = n.chance(0.5) ? shade(st.asphalt, 0.85) : shade(st.asphalt, 1.12);
            c.setAlpha(90);
            p.setBrush(c);
            p.drawEllipse(QPointF(n.range(0, 2 * r), n.range(0, len)), n.range(0.2, 1.2), n.range(0.2, 1.6));
        }
        // Wheel tracks, darker.
        QColor track = shade(st.asphalt, 0.8);
        track.setAlpha(70);
        // The four tracks lie a quarter and three quarters of the way across each half of the
        // road.
        for (double x : {r * 0.25, r * 0.75, r * 1.25, r * 1.75})
            p.fillRect(QRectF(x - 0.35, 0, 0.7, len), track);
        // Lines.
        p.setBrush(st.lines);
        const double tMax = len;
        // Lane dashes are 4.5 long, every 9.
        for (double t = 0; t < tMax; t += 9) {
            p.drawRect(QRectF(r * 0.5 - 0.07, t, 0.14, 4.5));
            p.drawRect(QRectF(r * 1.5 - 0.07, t, 0.14, 4.5));
        }
        p.setBrush(st.centreDouble ? st.centreColour : st.lines);
        // The centre line is two solid strips when centreDouble is set; otherwise it is dashes 3
        // long every 6.
        if (st.centreDouble) {
            p.drawRect(QRectF(r - 0.22, 0, 0.14, len));
            p.drawRect(QRectF(r + 0.08, 0, 0.14, len));
        } else {
            for (double t = 0; t < tMax; t += 6)
                p.drawRect(QRectF(r - 0.08, t, 0.16, 3));
        }
        p.setBrush(shade(st.lines, 0.95));
        p.drawRect(QRectF(0.3, 0, 0.12, len));
        p.drawRect(QRectF(2 * r - 0.42, 0, 0.12, len));
        // The crossing row in face units is zc; it is drawn only when it falls strictly inside the
        // road's length. Stripes are 4 long and 0.55 wide, every 1.0 across.
        const double zc = st.z1 - st.crossingZ;
        if (zc > 0 && zc < len) {
            p.setBrush(st.lines);
            for (double x = 0.6; x < 2 * r - 0.6; x += 1.0)
                p.drawRect(QRectF(x, zc - 2, 0.55, 4));
        }
    });
    // Pavements and kerbs on both sides.
    for (int side : {-1, 1}) {
        // Each pavement runs from the road edge outward by st.walk, raised 0.14. min and max give
        // the left side a positive width too.
        const double xi = side * r, xo = side * (r + st.walk);
        const double x0 = std::min(xi, xo), x1 = std::max(xi, xo);
        Face walk{{x0, 0.14, st.z1}, {1, 0, 0}, {0, 0, -1}, x1 - x0, len};
        s.drawFace(walk, [&](QPainter &p) {
            // Adding side + 7 gives each side its own pattern, seed + 6 and seed + 8, from the
            // same value.
            Rng n(seed + side + 7);
            p.fillRect(QRectF(0, 0, walk.w, len), st.walkColour);
            p.setPen(QPen(shade(st.walkColour, 0.82), 0.05));
            for (double t = 0; t < len; t += 1.5)
                p.drawLine(QPointF(0, t), QPointF(walk.w, t));
            for (double x = 1.5; x < walk.w; x += 1.5)
                p.drawLine(QPointF(x, 0), QPointF(x, len));
            p.setPen(Qt::NoPen);
            for (int i = 0; i < int(len / 2); ++i) {
                QColor c = shade(st.walkColour, n.range(0.85, 1.08));
                c.setAlpha(120);
                p.setBrush(c);
                // Patches snap to the 1.5 grid so they line up with the drawn joints.
                const double x = std::floor(n.range(0, walk.w / 1.5)) * 1.5;
                const double t = std::floor(n.range(0, len / 1.5)) * 1.5;
                p.drawRect(QRectF(x, t, 1.5, 1.5));
            }
            // The kerb's top edge, bright.
            const double kx = side < 0 ? walk.w - 0.25 : 0;
            // The bright edge goes on the side that meets the road: the far end of the left
            // pavement's face and the start of the right one's.
            p.fillRect(QRectF(kx, 0, 0.25, len), st.kerb);
        });
        // Vertical kerb face, looking to the road.
        Face kerb = side < 0 ? Face{{-r, 0.14, st.z1}, {0, 0, -1}, {0, -1, 0}, len, 0.14}
                             : Face{{r, 0.14, st.z0}, {0, 0, 1}, {0, -1, 0}, len, 0.14};
        s.drawFace(kerb, [&](QPainter &p) { p.fillRect(QRectF(0, 0, len, 0.14), shade(st.kerb, 0.8)); });
    }
}

void drawCrossStreetX(Scene &s, const StreetStyle &st, double zc, double x0, double x1, Rng &rng)
{
    const double r = st.roadHalf;
    const std::uint64_t seed = rng.next();
    // Raised 0.005; content point (s, t) lands at world (x0 + s, zc + r − t), spanning x0 to x1
    // and zc − r to zc + r.
    Face road{{x0, 0.005, zc + r}, {1, 0, 0}, {0, 0, -1}, x1 - x0, 2 * r};
    s.drawFace(road, [&](QPainter &p) {
        Rng n(seed);
        p.fillRect(QRectF(0, 0, road.w, road.h), st.asphalt);
        p.setPen(Qt::NoPen);
        // One patch per metre of length.
        for (int i = 0; i < int(road.w); ++i) {
            QColor c = n.chance(0.5) ? shade(st.asphalt, 0.86) : shade(st.asphalt, 1.1);
            c.setAlpha(90);
            p.setBrush(c);
            p.drawEllipse(QPointF(n.range(0, road.w), n.range(0, road.h)), n.range(0.2, 1.2), n.range(0.2, 1.2));
        }
        p.setBrush(st.lines);
        // Zebra crossings on both sides of the junction with the main street.
        for (double t = 0.6; t < 2 * r - 0.6; t += 1.0) {
            // Subtracting x0 turns world x into face units, so the zebras sit at world x from −r −
            // 4.5 to −r − 0.5 and from r + 0.5 to r + 4.5, just outside the main road's edges at
            // plus and minus r.
            p.drawRect(QRectF(-r - 4.5 - x0, t, 4, 0.55));
            p.drawRect(QRectF(r + 0.5 - x0, t, 4, 0.55));
        }
        for (double sx = 0; sx < road.w; sx += 6) {
            const double mid = sx + 1.5;
            // A dash is skipped when its midpoint lies within 5 m of the main road's edges in
            // world x. The dashes lie at t = r, the cross street's centre at z = zc.
            if (mid > -r - 5 - x0 && mid < r + 5 - x0)
                continue;
            p.drawRect(QRectF(sx, r - 0.08, 3, 0.16));
        }
    });
}

// ---------------------------------------------------------------- buildings

namespace {

void paintWindow(QPainter &p, Rng &n, const Facade &fa, QRectF w, bool lit, bool night)
{
    // The trim frame is a little larger than the glass and reaches 0.2 below it as a sill.
    p.fillRect(w.adjusted(-0.12, -0.12, 0.12, 0.2), fa.trim);
    QLinearGradient g(w.topLeft(), w.bottomRight());
    QColor glass = n.vary(fa.glass, 14);
    // A lit window takes one of two warm tones at random: fully warm at night, and by day the
    // glass tinted a third of the way towards it.
    if (lit) {
        const QColor warm = n.chance(0.5) ? QColor(255, 214, 140) : QColor(250, 236, 190);
        g.setColorAt(0, night ? warm : mix(glass, warm, 0.35));
        g.setColorAt(1, night ? shade(warm, 0.8) : shade(mix(glass, warm, 0.3), 0.8));
    } else {
        // Unlit glass shades from a pale top through the glass colour to a darker bottom.
        g.setColorAt(0, mix(glass, QColor(225, 235, 245), 0.45));
        g.setColorAt(0.45, glass);
        g.setColorAt(1, shade(glass, 0.7));
    }
    p.fillRect(w, g);
    // Mullions and a curtain or blind now and then.
    p.fillRect(QRectF(w.center().x() - 0.04, w.top(), 0.08, w.height()), fa.trim);
    p.fillRect(QRectF(w.left(), w.top() + w.height() * 0.4 - 0.04, w.width(), 0.08), fa.trim);
    // Only unlit windows can get a blind, 35% of the time, covering 20% to 70% of the height.
    if (!lit && n.chance(0.35)) {
        QColor blind = n.chance(0.5) ? QColor(230, 225, 205, 200) : QColor(150, 120, 90, 190);
        p.fillRect(QRectF(w.left(), w.top(), w.width(), w.height() * n.range(0.2, 0.7)), blind);
    }
}

// The words and colours sprayed over the lower floors.
constexpr const char *kGraffitiTags[] = {"KINGS", "LANE", "ZORP", "WOK!", "FENN", "GOLD", "RUSH", "BLEK"};
// pick(8) indexes both tables, matching their eight entries each.
constexpr QColor kGraffitiColours[]
    = {QColor(250, 70, 120), QColor(60, 200, 240), QColor(250, 210, 40), QColor(120, 220, 90),
       QColor(250, 130, 30), QColor(170, 90, 230), QColor(30, 130, 70),  QColor(230, 190, 60)};

// One face of a building, painted in the face's metres (y downwards from the roof line): the
// wall, the storeys' windows, the graffiti, the cornice and the ground floor. The glow pass
// paints only what shines at night, over the shaded picture.
class FacadePainter final
{
public:
    // gf_ is taken from the style: the arcade's height plus 0.4, 4.2 for a shop, otherwise one
    // floor. n_ starts from the same seed in every pass.
    FacadePainter(QPainter &p, const Facade &fa, double w, double h, std::uint64_t seed, bool night, bool glowPass)
        : p_(p)
        , fa_(fa)
        , w_(w)
        , h_(h)
        , seed_(seed)
        , night_(night)
        , glowPass_(glowPass)
        , n_(seed)
        , gf_(fa.arcade     ? fa.arcadeH + 0.4
                  : fa.shop ? 4.2
                            : fa.floorH)
    {
    }

    // The main pass paints wall, windows, graffiti, cornice and ground floor. The glow pass skips
    // wall, graffiti and cornice, and in the other steps paints only light sources, to be laid
    // over the shaded main pass.
    void paint()
    {
        if (!glowPass_)
            wall();
        // wn starts from the same seed in both passes, so the storeys' glow pass marks the same
        // windows lit as the main pass.
        Rng wn(seed_ * 31 + 5);
        if (fa_.glassTower)
            curtainWall(wn);
        else
            storeys(wn);
        if (fa_.graffiti && !glowPass_)
            graffiti();
        if (!glowPass_)
            cornice();
        groundFloor();
    }

private:
    // The wall: shaded from top to bottom, brick courses, weather streaks.
    void wall()
    {
        // The main pass draws from n_ here first and again in shopFront(), so this order fixes
        // which goods a shop window shows.
        QPainter &p = p_;
        const double w = w_, h = h_;
        QLinearGradient wall(0, 0, 0, h);
        wall.setColorAt(0, shade(fa_.wall, 1.06));
        wall.setColorAt(1, shade(fa_.wall, 0.88));
        p.fillRect(QRectF(0, 0, w, h), wall);
        if (fa_.brick) {
            p.setPen(QPen(shade(fa_.wall, 0.8), 0.03));
            // Brick courses are 0.25 apart.
            for (double y = 0.25; y < h; y += 0.25)
                p.drawLine(QPointF(0, y), QPointF(w, y));
            p.setPen(Qt::NoPen);
        }
        // There are w / 2 streaks at alpha 40, each starting in the top 30% and running 2 to 0.6h
        // down.
        for (int i = 0; i < int(w / 2); ++i) {
            QColor c = shade(fa_.wall, 0.75);
            c.setAlpha(40);
            p.fillRect(QRectF(n_.range(0, w), n_.range(0, h * 0.3), n_.range(0.2, 0.6), n_.range(2, h * 0.6)), c);
        }
    }

    // A glass tower's curtain wall: panes of slightly varied glass between floor bands and
    // mullions; at night some floors' panes glow.
    void curtainWall(Rng &wn)
    {
        QPainter &p = p_;
        const Facade &fa = fa_;
        const double w = w_, h = h_, gf = gf_;
        // In the main pass a glass gradient fills the wall above the ground floor. Each 1.5-wide
        // pane is tinted with varied glass at alpha 0 to 89, then floor bands and mullions every
        // 1.5 go on top.
        if (!glowPass_) {
            QLinearGradient g(0, 0, w * 0.3, h);
            g.setColorAt(0, mix(fa.glass, QColor(230, 240, 250), 0.5));
            g.setColorAt(0.5, fa.glass);
            g.setColorAt(1, shade(fa.glass, 0.65));
            p.fillRect(QRectF(0.3, 0.6, w - 0.6, h - gf - 0.6), g);
            for (double y = 0.6; y < h - gf; y += fa.floorH) {
                for (double x = 0.3; x < w - 0.3; x += 1.5) {
                    QColor c = wn.vary(fa.glass, 18);
                    c.setAlpha(wn.pick(90));
                    p.fillRect(QRectF(x, y, 1.5, fa.floorH), c);
                }
                p.fillRect(QRectF(0, y - 0.12, w, 0.24), shade(fa.trim, 0.9));
            }
            for (double x = 0.3; x < w; x += 1.5)
                p.fillRect(QRectF(x - 0.05, 0.6, 0.1, h - gf - 0.6), shade(fa.trim, 0.85));
        } else if (night_) {
            for (double y = 0.6; y < h - gf; y += fa.floorH)
                for (double x = 0.3; x < w - 0.3; x += 1.5)
                    if (wn.chance(fa.litChance))
                        p.fillRect(QRectF(x + 0.1, y + 0.3, 1.3, fa.floorH - 0.6), QColor(255, 226, 160, 200));
        }
    }

    // The storeys above the ground floor: a row of windows each (or a band of glass), the
    // floor line, and a fire escape down the front.
    void storeys(Rng &wn)
    {
        QPainter &p = p_;
        const Facade &fa = fa_;
        const double w = w_, h = h_, gf = gf_;
        // Example: w = 12 and pitch 2.5 give cols = int(11.2 / 2.5) = 4 and margin = (12 − 10) / 2
        // = 1, so the row is centred.
        const int cols = std::max(1, int((w - 0.8) / fa.pitch));
        const double margin = (w - cols * fa.pitch) / 2;
        // Storeys start 0.9 below the roof line and continue while a whole floor fits above the
        // ground floor, with 0.01 of slack. Example: h = 13, floorH = 3 and gf = 3 give tops 0.9,
        // 3.9 and 6.9, the last ending at 9.9 ≤ 10.01; the next would end at 12.9, so the loop
        // stops.
        for (double top = 0.9; top + fa.floorH <= h - gf + 0.01; top += fa.floorH) {
            if (fa.stripes && !glowPass_) {
                p.fillRect(QRectF(0.4, top + 0.4, w - 0.8, fa.windowH), shade(fa.glass, 0.9));
                p.fillRect(QRectF(0, top + 0.4 + fa.windowH, w, 0.18), fa.trim);
            }
            for (int c = 0; c < cols; ++c) {
                const QRectF win(margin + c * fa.pitch + (fa.pitch - fa.windowW) / 2, top + 0.45, fa.windowW,
                                 fa.windowH);
                // chance and next are drawn for every window in both passes, keeping the two
                // passes' sequences in step.
                const bool lit = wn.chance(fa.litChance);
                // A generator per window keeps one window's own random draws, such as tone and
                // blind, from shifting the choices for the windows after it.
                Rng cn(wn.next());
                if (!glowPass_)
                    paintWindow(p, cn, fa, win, lit && !night_, night_);
                else if (lit && night_)
                    paintWindow(p, cn, fa, win, true, true);
            }
            // A floor line runs under each storey unless the facade uses continuous glass bands.
            if (!glowPass_ && !fa.stripes)
                p.fillRect(QRectF(0, top + fa.floorH - 0.12, w, 0.1), shade(fa.wall, 0.85));
        }
        if (fa.fireEscape && !glowPass_)
            fireEscape(margin);
    }

    void fireEscape(double margin)
    {
        QPainter &p = p_;
        const Facade &fa = fa_;
        p.setPen(QPen(QColor(30, 30, 32), 0.09));
        // The fire escape spans two window pitches from the first column, kept 0.3 inside the
        // right edge.
        const double x0 = margin + 0.3, x1 = std::min(w_ - 0.3, x0 + 2 * fa.pitch);
        // Landings start one floor below the first storey top. Each has a deck, a rail 0.9 above,
        // balusters every 0.4, and a diagonal stair down to the next.
        for (double top = 0.9 + fa.floorH; top < h_ - gf_; top += fa.floorH) {
            p.drawLine(QPointF(x0, top), QPointF(x1, top));
            p.drawLine(QPointF(x0, top - 0.9), QPointF(x1, top - 0.9));
            for (double x = x0; x <= x1; x += 0.4)
                p.drawLine(QPointF(x, top), QPointF(x, top - 0.9));
            p.drawLine(QPointF(x0 + 0.3, top), QPointF(x1 - 0.3, top + fa.floorH - 0.1));
        }
        p.setPen(Qt::NoPen);
    }

    // Paste-ups and posters, then tags sprayed along the lower floors.
    void graffiti()
    {
        QPainter &p = p_;
        const double w = w_, h = h_;
        // Graffiti uses its own generator, so it does not depend on how many values the wall or
        // windows consumed.
        Rng gr(seed_ * 17 + 3);
        // Tags stay in the lowest 7.5 m, with top clamped at 0 on shorter walls. There are w / 3
        // posters, in a band 1.5 to 3.2 above the base.
        const double top = std::max(0.0, h - 7.5);
        for (int i = 0; i < int(w / 3); ++i) {
            const QRectF r(gr.range(0, w - 1), gr.range(h - 3.2, h - 1.5), gr.range(0.5, 1.0), gr.range(0.7, 1.3));
            p.fillRect(r, gr.vary(QColor(220, 210, 190), 40));
            p.fillRect(r.adjusted(0.1, 0.1, -0.1, -r.height() * 0.6), gr.vary(QColor(120, 60, 60), 80));
        }
        double x = gr.range(-1, 0.5);
        // Tags run left to right, each call returning the next start. The last one may overrun w,
        // where drawFace's clip trims it.
        while (x < w)
            x = graffitiTag(gr, x, top);
    }

    // One tag at x: outlined letters with a white shadow, drips now and then, and sometimes a
    // grinning character beside it. Returns where the next tag starts.
    double graffitiTag(Rng &gr, double x, double top)
    {
        QPainter &p = p_;
        const double bw = gr.range(3, 6), bh = gr.range(1.4, 2.6);
        const double y = gr.range(top + 0.5, h_ - bh - 0.3);
        const QString t = QString::fromLatin1(kGraffitiTags[gr.pick(8)]);
        QPainterPath path;
        // The text is built as a path in a 10 px font and then stretched to fit.
        path.addText(0, 0, sansFont(10, true), t);
        const QRectF b = path.boundingRect();
        QTransform tr;
        tr.translate(x, y + bh);
        tr.rotate(gr.range(-8, 8));
        tr.scale(bw / b.width(), bh / b.height());
        // QTransform calls apply to points in reverse order. The bounding box's bottom-left first
        // moves to the origin, is stretched to bw by bh, is tilted by up to 8 degrees, and lands
        // at (x, y + bh).
        tr.translate(-b.left(), -b.bottom());
        path = tr.map(path);
        const QColor fill = kGraffitiColours[gr.pick(8)];
        p.setPen(QPen(QColor(20, 20, 24), 0.22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(255, 255, 255));
        // A white copy offset by (0.12, 0.1), with a heavy dark outline, goes down first as a
        // shadow; the gradient-filled letters follow.
        p.drawPath(path.translated(0.12, 0.1));
        QLinearGradient g(0, y, 0, y + bh);
        g.setColorAt(0, fill);
        g.setColorAt(1, kGraffitiColours[gr.pick(8)]);
        p.setPen(QPen(QColor(20, 20, 24), 0.1));
        p.setBrush(g);
        p.drawPath(path);
        if (gr.chance(0.5)) { // drips
            p.setPen(QPen(fill, 0.07));
            for (int k = 0; k < 4; ++k) {
                const double dx = x + gr.range(0, bw);
                p.drawLine(QPointF(dx, y + bh), QPointF(dx, y + bh + gr.range(0.2, 0.9)));
            }
        }
        // 35% of tags get a grinning face 0.9 past their right end, and x moves 2.0 further to
        // make room.
        if (gr.chance(0.35)) {
            graffitiFace(gr, QPointF(x + bw + 0.9, y + bh * 0.5));
            x += 2.0;
        }
        p.setPen(Qt::NoPen);
        x += bw + gr.range(0.3, 1.5);
        return x;
    }

    void graffitiFace(Rng &gr, QPointF c)
    {
        QPainter &p = p_;
        p.setPen(QPen(QColor(20, 20, 24), 0.12));
        p.setBrush(kGraffitiColours[gr.pick(8)]);
        p.drawEllipse(c, 0.8, 0.9);
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(c + QPointF(-0.3, -0.2), 0.22, 0.28);
        p.drawEllipse(c + QPointF(0.3, -0.2), 0.22, 0.28);
        p.setBrush(Qt::NoBrush);
        // Angles are in sixteenths of a degree: the arc starts at 200° and sweeps 140° along the
        // ellipse's lower part, giving the smile.
        p.drawArc(QRectF(c.x() - 0.45, c.y() - 0.1, 0.9, 0.6), 200 * 16, 140 * 16);
    }

    void cornice()
    {
        // A trim band 0.5 deep with a darker 0.15 strip under it.
        p_.fillRect(QRectF(0, 0, w_, 0.5), fa_.trim);
        p_.fillRect(QRectF(0, 0.5, w_, 0.15), shade(fa_.trim, 0.7));
    }

    void groundFloor()
    {
        if (fa_.arcade) {
            if (!glowPass_)
                arcade();
            else if (night_)
                arcadeLights();
        } else if (fa_.shop) {
            if (!glowPass_)
                shopFront();
            // In the main pass the sign is painted unless it is neon at night; in the glow pass
            // only a neon sign at night is painted. Each sign is therefore painted in exactly one
            // pass.
            if (!fa_.sign.isEmpty()
                && (glowPass_ == (fa_.neon && night_) || (!glowPass_ && !night_) || (!glowPass_ && !fa_.neon)))
                shopSign();
        } else if (!glowPass_) {
            frontDoor();
        }
    }

    // Arches on piers along the ground floor, shop windows at the back of the arcade.
    void arcade()
    {
        QPainter &p = p_;
        const Facade &fa = fa_;
        const double w = w_, h = h_;
        // The arch height is capped 0.5 below the roof line; top is the row where the arches
        // spring.
        const double ah = std::min(fa.arcadeH, h - 0.5), top = h - ah;
        p.fillRect(QRectF(0, top - 0.35, w, 0.35), fa.trim);
        // The arch count is int(w / arcadePitch), at least 1, and pitch = w / n2 stretches them to
        // fill the width. Example: w = 12 and arcadePitch 4 give 3 arches of pitch 4, pier
        // min(0.9, 0.88) = 0.88 and r = 1.56.
        const int n2 = std::max(1, int(w / fa.arcadePitch));
        const double pitch = w / n2, pier = std::min(0.9, pitch * 0.22);
        for (int i = 0; i < n2; ++i) {
            const double x0 = i * pitch + pier / 2, x1 = (i + 1) * pitch - pier / 2, r = (x1 - x0) / 2;
            QPainterPath arch;
            arch.moveTo(x0, h);
            arch.lineTo(x0, top + r);
            // Sweeping −180° from 180° passes over the top of the circle to 0°, closing the
            // semicircle onto the right side.
            arch.arcTo(QRectF(x0, top, 2 * r, 2 * r), 180, -180);
            arch.lineTo(x1, h);
            arch.closeSubpath();
            QLinearGradient g(0, top, 0, h);
            g.setColorAt(0, QColor(18, 16, 16));
            g.setColorAt(0.6, QColor(45, 40, 36));
            g.setColorAt(1, QColor(70, 64, 58));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawPath(arch);
            // The shop window at the back of each arch is warm at night and grey, slightly
            // transparent, by day.
            p.fillRect(QRectF(x0 + r * 0.35, top + r * 1.2, r * 1.3, h - top - r * 1.2 - 0.4),
                       night_ ? QColor(120, 100, 60) : QColor(90, 92, 88, 200));
            p.setPen(QPen(shade(fa.trim, 0.8), 0.12));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(x0, top, 2 * r, 2 * r), 0, 180 * 16);
            p.setPen(Qt::NoPen);
        }
    }

    // At night: the lit shops at the back of the arches, each under a hanging lamp.
    void arcadeLights()
    {
        QPainter &p = p_;
        const Facade &fa = fa_;
        const double w = w_, h = h_;
        // The same geometry as arcade() is recomputed, so the lights land inside the arches; r
        // equals (x1 − x0) / 2 there.
        const double ah = std::min(fa.arcadeH, h - 0.5), top = h - ah;
        const int n2 = std::max(1, int(w / fa.arcadePitch));
        const double pitch = w / n2, pier = std::min(0.9, pitch * 0.22);
        Rng lit(seed_ * 3 + 11);
        for (int i = 0; i < n2; ++i) {
            const double x0 = i * pitch + pier / 2, r = (pitch - pier) / 2;
            // A litChance of 0 or below is treated as 1, so every arch lights.
            if (!lit.chance(fa.litChance > 0 ? fa.litChance : 1.0))
                continue;
            const QRectF back(x0 + r * 0.35, top + r * 1.2, r * 1.3, h - top - r * 1.2 - 0.4);
            QLinearGradient g(back.topLeft(), back.bottomLeft());
            g.setColorAt(0, QColor(255, 190, 110, 120));
            g.setColorAt(1, QColor(255, 215, 150, 200));
            p.fillRect(back, g);
            // A cord hangs from within the arch's curve to the lamp drawn just below it.
            p.fillRect(QRectF(back.center().x() - 0.05, top + r * 0.6, 0.1, r * 0.6), QColor(40, 30, 20, 200));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 240, 200, 230));
            p.drawEllipse(QPointF(back.center().x(), top + r * 1.25), 0.25, 0.18);
        }
    }

    // A shop front: the window with goods and a reflection, the door, the awning.
    void shopFront()
    {
        QPainter &p = p_;
        const Facade &fa = fa_;
        const double w = w_, h = h_, gf = gf_;
        // g0 is the top of the ground floor; the window runs from 1.3 below g0 to 0.1 above the
        // bottom.
        const double g0 = h - gf;
        p.fillRect(QRectF(0, g0, w, gf), shade(fa.wall, 0.8));
        const double sx = 0.5, sw = w - 1.0;
        QLinearGradient g(0, g0 + 1.3, 0, h);
        g.setColorAt(0, QColor(40, 44, 50));
        g.setColorAt(1, QColor(20, 22, 26));
        p.fillRect(QRectF(sx, g0 + 1.3, sw, gf - 1.4), g);
        // The goods are blocks of random width, stepping 0.5 to 1.2 apart and standing in the
        // lowest 1.6 m.
        for (double x = sx + 0.4; x < sx + sw - 0.5; x += n_.range(0.5, 1.2)) {
            const QColor c = n_.vary(QColor(160, 140, 120), 60);
            p.fillRect(QRectF(x, h - n_.range(0.6, 1.6), n_.range(0.25, 0.5), n_.range(0.4, 1.0)), c);
        }
        // The diagonal gradient brightens only a narrow band at its middle, between stops 0.5 and
        // 0.55.
        QLinearGradient refl(sx, g0, sx + sw, h);
        refl.setColorAt(0, QColor(255, 255, 255, 0));
        refl.setColorAt(0.5, QColor(255, 255, 255, 55));
        refl.setColorAt(0.55, QColor(255, 255, 255, 0));
        p.fillRect(QRectF(sx, g0 + 1.3, sw, gf - 1.4), refl);
        for (double x = sx + 2.5; x < sx + sw; x += 2.5)
            p.fillRect(QRectF(x - 0.05, g0 + 1.3, 0.1, gf - 1.4), shade(fa.trim, 0.6));
        // The door sits at 60% of the width, at least 0.6 from the left, unless the right-hand
        // limit of w − 1.6 is smaller. Example: w = 10 gives x = 6.
        const double dx = std::min(w - 1.6, std::max(0.6, w * 0.6));
        p.fillRect(QRectF(dx, g0 + 1.5, 1.0, gf - 1.5), QColor(60, 45, 35));
        p.fillRect(QRectF(dx + 0.1, g0 + 1.6, 0.8, 1.2), QColor(70, 90, 110));
        // An awning with zero alpha is left out; otherwise 0.3-wide stripes every 0.6, with a
        // shadow band under them.
        if (fa.awning.alpha() > 0) {
            for (double x = 0; x < w; x += 0.6)
                p.fillRect(QRectF(x, g0 + 0.9, 0.3, 0.55), fa.awning);
            p.fillRect(QRectF(0, g0 + 1.4, w, 0.35), QColor(0, 0, 0, 70));
        }
    }

    // The shop's sign over the window; a neon sign glows in the glow pass at night.
    void shopSign()
    {
        QPainter &p = p_;
        const Facade &fa = fa_;
        const double g0 = h_ - gf_;
        const QRectF band(0.4, g0 + 0.05, w_ - 0.8, 0.85);
        // In the glow pass a neon sign skips its board, so only the halo and the text are added
        // over the main picture.
        if (!glowPass_ || !fa.neon)
            p.fillRect(band, fa.signColour);
        if (glowPass_)
            neonHalo(band);
        QFont f = sansFont(10, true);
        QFontMetricsF fm(f);
        // The scale fits the text to a height of 0.875 (0.7 × 1.25) or to 90% of the band's width,
        // whichever is smaller, so long names shrink to fit.
        const double sc
            = std::min(0.7 / fm.height() * 1.25, (band.width() * 0.9) / std::max(1.0, fm.horizontalAdvance(fa.sign)));
        p.save();
        p.translate(band.center());
        p.scale(sc, sc);
        p.setFont(f);
        p.setPen(fa.signText);
        p.drawText(QRectF(-200, -fm.height() / 2, 400, fm.height()), Qt::AlignCenter, fa.sign);
        p.restore();
    }

    void neonHalo(const QRectF &band)
    {
        QPainter &p = p_;
        QRadialGradient halo(band.center(), band.width() * 0.45);
        QColor a = fa_.signText;
        a.setAlpha(90);
        halo.setColorAt(0, a);
        a.setAlpha(0);
        halo.setColorAt(1, a);
        p.save();
        p.translate(band.center());
        // The halo is squashed to 35% height about the band's centre, turning the square fill into
        // a flat glow band.width wide.
        p.scale(1, 0.35);
        p.translate(-band.center());
        p.fillRect(QRectF(band.left(), band.center().y() - band.width() * 0.5, band.width(), band.width()), halo);
        p.restore();
    }

    // A plain ground floor: a plinth and a front door under its lintel.
    void frontDoor()
    {
        QPainter &p = p_;
        const double w = w_, h = h_;
        // A plinth 0.7 deep, a door 1.2 by 2.4 centred on the wall, and a lintel 0.15 thick above
        // it.
        p.fillRect(QRectF(0, h - 0.7, w, 0.7), shade(fa_.wall, 0.7));
        const double dx = w / 2 - 0.6;
        p.fillRect(QRectF(dx, h - 2.4, 1.2, 2.4), QColor(55, 45, 40));
        p.fillRect(QRectF(dx - 0.15, h - 2.55, 1.5, 0.15), fa_.trim);
    }

    QPainter &p_;
    const Facade &fa_;
    const double w_, h_;
    const std::uint64_t seed_;
    const bool night_, glowPass_;
    Rng n_;
    const double gf_; // the ground floor's height
};

void paintFacade(QPainter &p, const Facade &fa, double w, double h, std::uint64_t seed, bool night, bool glowPass)
{
    // The painter and its generators live for this one pass only.
    FacadePainter(p, fa, w, h, seed, night, glowPass).paint();
}

} // namespace

void addBuilding(Scene &s, const Building &b)
{
    // The shadow is collected now, while the walls wait in the queue.
    if (b.shadow)
        s.shadowOfBox(b.x0, b.z0, b.x1, b.z1, 0, b.height);
    // The Building is captured by value because callers pass locals (addBlockRow's b is gone
    // before drawQueued runs); the Scene is captured by reference.
    s.add({b.x0, b.z0, b.x1, b.z1}, [&s, b] {
        const double H = b.height;
        const bool night = s.light().night;
        // Each wall is drawn from the roof line down, and opposite walls face opposite ways.
        // drawFace's back-face test thus passes at most one wall from each pair.
        const Face faces[4] = {
            {{b.x0, H, b.z0}, {1, 0, 0}, {0, -1, 0}, b.x1 - b.x0, H},
            {{b.x1, H, b.z1}, {-1, 0, 0}, {0, -1, 0}, b.x1 - b.x0, H},
            {{b.x0, H, b.z1}, {0, 0, -1}, {0, -1, 0}, b.z1 - b.z0, H},
            {{b.x1, H, b.z0}, {0, 0, 1}, {0, -1, 0}, b.z1 - b.z0, H},
        };
        for (int i = 0; i < 4; ++i) {
            const Face &f = faces[i];
            // Each wall gets its own seed, and the same seed serves its content and its glow, so
            // lit panes match the painted windows.
            const std::uint64_t seed = b.facade.seed * 7 + i;
            s.drawFace(
                f, [&](QPainter &p) { paintFacade(p, b.facade, f.w, f.h, seed, night, false); },
                [&](QPainter &p) {
                    // The glow callback paints only at night. drawFace runs it after shading and
                    // haze, so lit windows stay bright.
                    if (night)
                        paintFacade(p, b.facade, f.w, f.h, seed, night, true);
                });
        }
        // Roof point (s, t) lands at world (x0 + s, H, z1 − t), facing up, so the roof shows only
        // from above.
        Face roof{{b.x0, H, b.z1}, {1, 0, 0}, {0, 0, -1}, b.x1 - b.x0, b.z1 - b.z0};
        s.drawFace(roof, [&](QPainter &p) {
            Rng n(b.facade.seed * 13 + 1);
            p.fillRect(QRectF(0, 0, roof.w, roof.h), b.roof);
            p.setPen(QPen(shade(b.roof, 1.25), 0.4));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(0.2, 0.2, roof.w - 0.4, roof.h - 0.4));
            p.setPen(Qt::NoPen);
            // The rooftop blocks start at least 1 m in from the edges, each with a dark copy
            // offset 0.5 as its shadow.
            if (b.roofDetail)
                for (int i = 0; i < 3 + n.pick(4); ++i) {
                    const QRectF r(n.range(1, roof.w - 3), n.range(1, roof.h - 3), n.range(1, 2.5), n.range(1, 2.5));
                    p.fillRect(r.translated(0.5, 0.5), QColor(0, 0, 0, 70));
                    p.fillRect(r, n.vary(QColor(170, 170, 165), 20));
                }
        });
    });
}

void addBlockRow(Scene &s, Rng &rng, int side, double front, double depth, double z0, double z1, double minH,
                 double maxH, const std::vector<Facade> &styles, const QStringList &signs)
{
    // Fills z0 to z1 with buildings one after another. side +1 builds from front towards +x by
    // depth, and −1 towards −x.
    double z = z0;
    int signIndex = 0;
    while (z < z1) {
        const double w = rng.range(9, 18);
        // styles must not be empty: pick(0) returns 0, which indexes styles[0].
        Facade fa = styles[size_t(rng.pick(int(styles.size())))];
        fa.seed = rng.next();
        fa.wall = rng.vary(fa.wall, 12);
        // Shop signs are handed out in list order and wrap round: the third shop gets signs[2 %
        // signs.size()].
        if (fa.shop && !signs.isEmpty())
            fa.sign = signs.at(signIndex++ % signs.size());
        Building b;
        const double back = front + side * depth;
        b.x0 = std::min(front, back);
        b.x1 = std::max(front, back);
        b.z0 = z;
        // The width is 9 to 18, cut so the last building ends no more than 6 past z1.
        b.z1 = std::min(z + w, z1 + 6);
        // The height rounds down to whole floors; a shop adds 4.2 − floorH for its taller ground
        // floor, and 1.0 is added. Example: 20 with floorH 3 and a shop gives 18 + 1.2 + 1 = 20.2;
        // any result below 6 is raised to 6.
        b.height = std::floor(rng.range(minH, maxH) / fa.floorH) * fa.floorH + (fa.shop ? 4.2 - fa.floorH : 0) + 1.0;
        b.height = std::max(b.height, 6.0);
        b.facade = fa;
        b.roof = rng.vary(QColor(105, 100, 96), 12);
        addBuilding(s, b);
        // About one time in six (18%) a 2 to 5 m gap follows the building.
        z = b.z1 + (rng.chance(0.18) ? rng.range(2, 5) : 0.0);
    }
}

// ---------------------------------------------------------------- props

void drawBoxNow(Scene &s, double x0, double z0, double x1, double z1, double y0, double y1, const QColor &c)
{
    // There are five faces and no bottom, each wound so cross(f[1] − f[0], f[2] − f[0]) points
    // outward. The box is convex, so its front faces never overlap on screen and need no sorting.
    const std::vector<std::vector<V3>> faces = {
        {{x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}, {x0, y0, z0}},
        {{x1, y1, z1}, {x0, y1, z1}, {x0, y0, z1}, {x1, y0, z1}},
        {{x0, y1, z1}, {x0, y1, z0}, {x0, y0, z0}, {x0, y0, z1}},
        {{x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}, {x1, y0, z0}},
        {{x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}, {x0, y1, z0}},
    };
    for (const auto &f : faces) {
        const V3 n = cross(f[1] - f[0], f[2] - f[0]);
        if (dot(n, s.cam().eye() - f[0]) > 0)
            s.fillPolygon(f, c);
    }
}

void addBox(Scene &s, double x0, double z0, double x1, double z1, double y0, double y1, const QColor &c, bool shadow)
{
    if (shadow)
        s.shadowOfBox(x0, z0, x1, z1, y0, y1);
    // The corners and colour are captured by value because the drawing waits in the queue.
    s.add({x0, z0, x1, z1}, [&s, x0, z0, x1, z1, y0, y1, c] { drawBoxNow(s, x0, z0, x1, z1, y0, y1, c); });
}

void addLamp(Scene &s, double x, double z, int side, bool lit)
{
    // Only the thin pole casts a shadow, 6.5 tall and 0.16 square; the arm and the head cast none.
    s.shadowOfBox(x - 0.08, z - 0.08, x + 0.08, z + 0.08, 0, 6.5);
    s.add({x - 0.15, z - 0.15, x + 0.15, z + 0.15}, [&s, x, z, side, lit] {
        QPainter &p = s.p();
        s.canvas().resetTransform();
        // Drawn directly in screen space: the pole runs from the ground to 6.5 m, and the arm
        // reaches 1.6 m towards −side along x, ending at 6.6 m.
        const QPointF base = s.cam().project({x, 0, z}), top = s.cam().project({x, 6.5, z});
        const QPointF arm = s.cam().project({x - side * 1.6, 6.6, z});
        // Depth is floored at 1 before conversion to pixels per metre. The pen widths have their
        // own floors of 0.35 and 0.3.
        const double d = std::max(1.0, s.cam().depth({x, 3, z}));
        const double px = s.cam().pixelsPerMetre(d);
        const QColor pole = s.lit(QColor(60, 64, 70), {-double(side), 0.2, -1}, {x, 3, z});
        p.setPen(QPen(pole, std::max(0.35, 0.16 * px), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(base, top);
        p.setPen(QPen(pole, std::max(0.3, 0.1 * px), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(top, arm);
        p.setPen(Qt::NoPen);
        p.setBrush(pole);
        p.drawEllipse(arm, 0.35 * px, 0.14 * px);
        if (lit) {
            // The glow reaches 2.8 m, in pixels, around the head.
            QRadialGradient g(arm, 2.8 * px);
            g.setColorAt(0, QColor(255, 235, 180, 230));
            g.setColorAt(0.2, QColor(255, 210, 130, 90));
            g.setColorAt(1, QColor(255, 200, 120, 0));
            p.setBrush(g);
            p.drawEllipse(arm, 2.8 * px, 2.8 * px);
        }
    });
}

void addHydrant(Scene &s, double x, double z)
{
    // Body and cap are queued as separate items. The cap passes false, so it adds no shadow.
    addBox(s, x - 0.15, z - 0.15, x + 0.15, z + 0.15, 0, 0.7, QColor(190, 30, 25));
    addBox(s, x - 0.1, z - 0.1, x + 0.1, z + 0.1, 0.7, 0.82, QColor(200, 170, 40), false);
}

void addBin(Scene &s, double x, double z, const QColor &c)
{
    // A 0.6 m square, 1 m tall.
    addBox(s, x - 0.3, z - 0.3, x + 0.3, z + 0.3, 0, 1.0, c);
}

void addTrafficLight(Scene &s, double x, double z, int side, int state)
{
    s.shadowOfBox(x - 0.08, z - 0.08, x + 0.08, z + 0.08, 0, 4.5);
    // state picks which of the three lamps is lit: 0 for the top, red; 1 amber; 2 the bottom,
    // green. Any other value leaves all three dimmed to 25%.
    s.add({x - 0.2, z - 0.2, x + 0.2, z + 0.2}, [&s, x, z, side, state] {
        QPainter &p = s.p();
        s.canvas().resetTransform();
        const double d = std::max(1.0, s.cam().depth({x, 3, z}));
        const double px = s.cam().pixelsPerMetre(d);
        const QColor pole = s.lit(QColor(50, 52, 48), {-double(side), 0, -1}, {x, 2, z});
        p.setPen(QPen(pole, std::max(0.35, 0.14 * px)));
        p.drawLine(s.cam().project({x, 0, z}), s.cam().project({x, 4.5, z}));
        // The housing hangs 0.2 towards −z from the pole, at 3.8 m, and its sizes scale with the
        // pole's pixels per metre.
        const QPointF box = s.cam().project({x, 3.8, z - 0.2});
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 32, 30));
        p.drawRoundedRect(QRectF(box.x() - 0.22 * px, box.y() - 0.55 * px, 0.44 * px, 1.1 * px), 0.08 * px, 0.08 * px);
        const QColor on[3] = {QColor(255, 60, 40), QColor(255, 190, 40), QColor(60, 230, 110)};
        for (int i = 0; i < 3; ++i) {
            const QPointF c(box.x(), box.y() - 0.33 * px + i * 0.33 * px);
            p.setBrush(i == state ? on[i] : shade(on[i], 0.25));
            p.drawEllipse(c, 0.12 * px, 0.12 * px);
            if (i == state) {
                QRadialGradient g(c, 0.6 * px);
                QColor a = on[i];
                a.setAlpha(110);
                g.setColorAt(0, a);
                a.setAlpha(0);
                g.setColorAt(1, a);
                p.setBrush(g);
                p.drawEllipse(c, 0.6 * px, 0.6 * px);
            }
        }
    });
}

void addBillboard(Scene &s, double x, double z, double w, double h, double up, int facing, const Painting &art)
{
    // facing 0: the board looks towards -z; -1: towards -x; +1: towards +x.
    Face f;
    // In each case the origin is the board's top edge at height up + h, and the drawing runs
    // downwards from there.
    if (facing == 0)
        f = {{x - w / 2, up + h, z}, {1, 0, 0}, {0, -1, 0}, w, h};
    else if (facing < 0)
        f = {{x, up + h, z + w / 2}, {0, 0, -1}, {0, -1, 0}, w, h};
    else
        f = {{x, up + h, z - w / 2}, {0, 0, 1}, {0, -1, 0}, w, h};
    // The footprint is 0.4 deep towards +z when facing 0, and 0.4 wide across x otherwise.
    const Footprint fp
        = facing == 0 ? Footprint{x - w / 2, z, x + w / 2, z + 0.4} : Footprint{x - 0.2, z - w / 2, x + 0.2, z + w / 2};
    // The shadow box spans only the board's own heights, so the legs cast none.
    s.shadowOfBox(fp.x0, fp.z0, fp.x1, fp.z1, up, up + h);
    s.add(fp, [&s, f, up, art] {
        QPainter &p = s.p();
        s.canvas().resetTransform();
        const QColor pole = s.lit(QColor(70, 70, 72), {0, 0, -1}, f.origin);
        // Legs stand at 25% and 75% of the width, from the board's bottom edge down by up to the
        // ground.
        for (double k : {0.25, 0.75}) {
            const V3 a = f.at(f.w * k, f.h), b = a - V3{0, up, 0};
            const double px = s.cam().pixelsPerMetre(std::max(1.0, s.cam().depth(a)));
            p.setPen(QPen(pole, std::max(0.4, 0.25 * px)));
            p.drawLine(s.cam().project(a), s.cam().project(b));
        }
        // The board is drawn after the legs inside the same callback, so it covers their tops.
        s.drawFace(f, [&](QPainter &fp2) {
            fp2.fillRect(QRectF(0, 0, f.w, f.h), QColor(240, 240, 235));
            fp2.save();
            fp2.setClipRect(QRectF(0.2, 0.2, f.w - 0.4, f.h - 0.4), Qt::IntersectClip);
            fp2.translate(0.2, 0.2);
            // The scale is uniform: the art is 100 units across the inner width, and its height in
            // units is 100·(h − 0.4)/(w − 0.4). Example: w = 10 and h = 5 give about 47.9; the
            // clip trims anything beyond.
            fp2.scale((f.w - 0.4) / 100.0, (f.w - 0.4) / 100.0); // art: 100 units wide
            art(fp2);
            fp2.restore();
        });
    });
}

void addBarrier(Scene &s, double x, double z, double len, double heading)
{
    // heading 0 runs the barrier along z, and π/2 along x. The footprint is the bounding box
    // padded by 0.2.
    const double dx = std::sin(heading) * len / 2, dz = std::cos(heading) * len / 2;
    const double x0 = std::min(x - dx, x + dx) - 0.2, x1 = std::max(x - dx, x + dx) + 0.2;
    const double z0 = std::min(z - dz, z + dz) - 0.2, z1 = std::max(z - dz, z + dz) + 0.2;
    s.add({x0, z0, x1, z1}, [&s, x, z, dx, dz] {
        const V3 a{x - dx, 0.9, z - dz}, b{x + dx, 0.9, z + dz};
        const V3 a2{x - dx, 0.5, z - dz}, b2{x + dx, 0.5, z + dz};
        // The board spans heights 0.5 to 0.9 in white, hazed but unshaded.
        s.fillPolygon({a, b, b2, a2}, QColor(230, 230, 225), false);
        QPainter &p = s.p();
        s.canvas().resetTransform();
        const QPolygonF q = s.projectPolygon({a, b, b2, a2});
        // The stripes and legs are drawn only when clipping left exactly the four corners, because
        // they index q[0] to q[3].
        if (q.size() == 4) {
            p.save();
            QPainterPath clip;
            clip.addPolygon(q);
            p.setClipPath(clip);
            p.setPen(QPen(QColor(200, 30, 30), (q[1] - q[0]).manhattanLength() / 14));
            for (int i = -2; i < 12; ++i) {
                // Each stripe runs from the top edge at i/8 to the bottom edge at (i + 1)/8.
                // Letting i run from −2 to 11 overshoots both ends, so the clipped board is
                // striped throughout; the pen is a fourteenth of the top edge's Manhattan length.
                const QPointF u = q[0] + (q[1] - q[0]) * (i / 8.0), v = q[3] + (q[2] - q[3]) * ((i + 1) / 8.0);
                p.drawLine(u, v);
            }
            p.restore();
            p.setPen(QPen(QColor(40, 40, 40), 0.4));
            // A leg runs from each lower corner down to the ground.
            p.drawLine(q[3], s.cam().project({x - dx, 0, z - dz}));
            p.drawLine(q[2], s.cam().project({x + dx, 0, z + dz}));
        }
    });
}

// ---------------------------------------------------------------- effects

void drawExplosion(QPainter &p, QPointF c, double r, Rng &rng)
{
    p.save();
    p.setPen(Qt::NoPen);
    // Smoke is painted first, centred above the fire, so it stays behind the fireballs.
    drawSmoke(p, c - QPointF(0, r * 0.9), r * 0.9, rng, QColor(50, 45, 42));
    // There are nine fireballs, spread mostly upward (−0.7r to 0.3r vertically), each fading from
    // white-yellow through orange to transparent red.
    for (int i = 0; i < 9; ++i) {
        const QPointF q = c + QPointF(rng.range(-0.6, 0.6) * r, rng.range(-0.7, 0.3) * r);
        const double rr = r * rng.range(0.35, 0.7);
        QRadialGradient g(q, rr);
        g.setColorAt(0, QColor(255, 250, 210, 255));
        g.setColorAt(0.35, QColor(255, 200, 60, 240));
        g.setColorAt(0.7, QColor(235, 90, 20, 200));
        g.setColorAt(1, QColor(150, 30, 10, 0));
        p.setBrush(g);
        p.drawEllipse(q, rr, rr);
    }
    p.setPen(QPen(QColor(255, 230, 140), r * 0.04, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 14; ++i) {
        // Angles run from −π to 0.2 radians. With y growing downwards, negative angles point up,
        // so the sparks fan upward, starting 0.6r out and reaching 0.9r to 1.6r.
        const double a = rng.range(-kPi, 0.2), l = r * rng.range(0.9, 1.6);
        const QPointF from = c + QPointF(std::cos(a), std::sin(a)) * r * 0.6;
        p.drawLine(from, c + QPointF(std::cos(a), std::sin(a)) * l);
    }
    p.restore();
}

void drawSmoke(QPainter &p, QPointF c, double r, Rng &rng, const QColor &tone)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 10; ++i) {
        // There are ten puffs, each with its gradient centre shifted up and left for a highlight,
        // and the tone brightened 0.9 to 1.4 times.
        const QPointF q = c + QPointF(rng.range(-0.7, 0.7) * r, rng.range(-0.6, 0.4) * r);
        const double rr = r * rng.range(0.3, 0.6);
        QRadialGradient g(q - QPointF(rr * 0.2, rr * 0.3), rr);
        QColor a = shade(tone, rng.range(0.9, 1.4));
        a.setAlpha(170);
        g.setColorAt(0, a);
        a.setAlpha(110);
        g.setColorAt(0.6, a);
        a.setAlpha(0);
        g.setColorAt(1, a);
        p.setBrush(g);
        p.drawEllipse(q, rr, rr);
    }
    p.restore();
}

void drawMuzzleFlash(QPainter &p, QPointF c, double r, double angle)
{
    p.save();
    p.translate(c);
    // angle is in radians; QPainter::rotate takes degrees.
    p.rotate(angle * 180 / kPi);
    QRadialGradient g(QPointF(0, 0), r * 1.6);
    g.setColorAt(0, QColor(255, 255, 220, 240));
    g.setColorAt(0.4, QColor(255, 200, 60, 150));
    g.setColorAt(1, QColor(255, 120, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), r * 1.6, r * 1.6);
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        // A 10-point star: even points are spikes, the first 1.8r along the angle and the rest
        // 1.0r, and odd points sit at 0.35r.
        const double a = i * kPi / 5, l = (i % 2 == 0) ? r * (i == 0 ? 1.8 : 1.0) : r * 0.35;
        star << QPointF(std::cos(a) * l, std::sin(a) * l);
    }
    p.setBrush(QColor(255, 245, 190));
    p.drawPolygon(star);
    p.restore();
}

void drawTracer(QPainter &p, QPointF a, QPointF b)
{
    // Transparent at a and nearly opaque at b, so the tracer fades out towards a.
    QLinearGradient g(a, b);
    g.setColorAt(0, QColor(255, 240, 160, 0));
    g.setColorAt(1, QColor(255, 240, 160, 230));
    p.setPen(QPen(QBrush(g), 0.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

void drawBlur(QPainter &p, QRectF r, const QColor &c)
{
    p.save();
    // The fixed seed 17 repeats the same streaks on every call and leaves the callers' generators
    // untouched.
    Rng n(17);
    for (int i = 0; i < 40; ++i) {
        const double y = n.range(r.top(), r.bottom()), x = n.range(r.left(), r.right());
        QColor a = c;
        a.setAlpha(40 + n.pick(60));
        p.setPen(QPen(a, n.range(0.3, 0.8)));
        // There are 40 streaks, each running 8 to 25 units to the right.
        p.drawLine(QPointF(x, y), QPointF(x + n.range(8, 25), y));
    }
    p.restore();
}

void drawRain(QPainter &p, QRectF r, Rng &rng, int drops)
{
    p.save();
    for (int i = 0; i < drops; ++i) {
        const QPointF a(rng.range(r.left(), r.right()), rng.range(r.top(), r.bottom()));
        p.setPen(QPen(QColor(210, 220, 235, 60 + rng.pick(70)), 0.35));
        // Each drop slants down and to the left.
        p.drawLine(a, a + QPointF(-1.2, 5));
    }
    p.restore();
}

void drawVignette(QPainter &p, QRectF r, double strength)
{
    // The radius is 0.6 of the diagonal: clear inside 55% of it, darkening to 255 × strength at
    // its edge. Corners sit at 0.83 of the radius, so strength 0.4 gives them about 64 of the full
    // 102.
    QRadialGradient g(r.center(), std::hypot(r.width(), r.height()) * 0.6);
    g.setColorAt(0.55, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, int(255 * strength)));
    p.fillRect(r, g);
}

void drawFog(QPainter &p, QRectF r, const QColor &c, double top, double strength)
{
    // Strength is full at top and half at r.bottom(). Above top, Qt's default pad spread repeats
    // the top colour, so that part of r gets full strength.
    QLinearGradient g(0, top, 0, r.bottom());
    QColor a = c;
    a.setAlphaF(float(strength));
    g.setColorAt(0, a);
    a.setAlphaF(float(strength * 0.5));
    g.setColorAt(1, a);
    p.fillRect(r, g);
}

// ---------------------------------------------------------------- text and HUD

QFont sansFont(double pixelSize, bool bold, bool italic, bool condensed)
{
    QFont f(condensed ? QStringLiteral("Liberation Sans Narrow") : QStringLiteral("Liberation Sans"));
    // The pixel size is rounded and kept at 1 or more; the font then passes through fonts::checked
    // before it is returned.
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    return fonts::checked(f);
}

QFont monoFont(double pixelSize, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return fonts::checked(f);
}

void outlinedText(QPainter &p, const QPointF &baselineLeft, const QString &text, const QFont &font, const QColor &fill,
                  const QColor &outline, double outlineWidth)
{
    QPainterPath path;
    // addText places the left end of the baseline at baselineLeft.
    path.addText(baselineLeft, font, text);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (outlineWidth > 0) {
        // The pen is twice the width because the fill drawn afterwards covers its inner half,
        // leaving outlineWidth visible outside each glyph.
        p.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

namespace {

void weaponIcon(QPainter &p, QRectF r, int weapon)
{
    p.save();
    p.translate(r.topLeft());
    // Icons are drawn in a 20 by 20 unit box scaled to r.
    p.scale(r.width() / 20, r.height() / 20);
    p.setPen(QPen(QColor(20, 20, 20), 0.8));
    p.setBrush(QColor(235, 235, 235));
    switch (weapon) {
    case 0: { // fist
        QPainterPath f;
        f.addRoundedRect(QRectF(5, 6, 10, 9), 2.5, 2.5);
        p.drawPath(f);
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(8 + i * 2.3, 6.5), QPointF(8 + i * 2.3, 10));
        p.drawRoundedRect(QRectF(4, 9, 4, 5), 1.5, 1.5);
        break;
    }
    case 5: // bat
        p.save();
        p.translate(10, 10);
        p.rotate(-40);
        p.drawRoundedRect(QRectF(-9, -1.0, 11, 2.0), 1, 1);
        p.drawRoundedRect(QRectF(0, -2.0, 9, 4.0), 2, 2);
        p.restore();
        break;
    case 6: // launcher tube
        p.drawRect(QRectF(2, 8, 16, 4));
        p.drawRect(QRectF(8, 12, 2, 4));
        p.drawRect(QRectF(5, 6, 3, 2));
        break;
    default: { // guns: longer barrels for bigger weapons
        // Other ids draw a gun with a barrel of 8 for id 1, 11 for id 2 and 14 for the rest. Ids
        // from 3 up add a stock, and id 2 adds a magazine.
        const double len = weapon == 1 ? 8 : weapon == 2 ? 11 : 14;
        QPainterPath g;
        g.moveTo(3, 8);
        g.lineTo(3 + len, 8);
        g.lineTo(3 + len, 10.5);
        g.lineTo(8.5, 10.5);
        g.lineTo(7.5, 15.5);
        g.lineTo(4.5, 15.5);
        g.lineTo(5, 10.5);
        g.lineTo(3, 10.5);
        g.closeSubpath();
        if (weapon >= 3) {
            g.addRect(QRectF(0.5, 8.5, 3, 4.5));
        }
        if (weapon == 2)
            g.addRect(QRectF(9.5, 10.5, 2, 5));
        p.drawPath(g);
        break;
    }
    }
    p.restore();
}

// The HUD's radar: the map's streets turning with the player, a pond, blips, the player's arrow
// and the north mark, in the bottom left corner.
constexpr double kRadarR = 14.5;

void radarMap(QPainter &p, QPointF rc, const Hud &hud)
{
    const double rr = kRadarR;
    p.save();
    QPainterPath clip;
    // Everything on the map is clipped to the radar's circle.
    clip.addEllipse(rc, rr, rr);
    p.setClipPath(clip);
    p.fillRect(QRectF(rc.x() - rr, rc.y() - rr, 2 * rr, 2 * rr), QColor(70, 110, 80, 200));
    p.translate(rc);
    // radarTurn is in radians; a positive turn rotates the map clockwise on screen.
    p.rotate(hud.radarTurn * 180 / kPi);
    // Seeding from radarSeed draws the same map each frame, so only the turn changes it.
    Rng n(hud.radarSeed);
    p.setPen(QPen(QColor(225, 225, 210, 220), 1.6));
    // Seven north–south streets sit at offsets i times 5.5 to 8.5, each paired with a cross street
    // 80% of the time. Lines run to ±30, beyond the 14.5 radius, and the clip cuts them.
    for (int i = -3; i <= 3; ++i) {
        const double off = i * n.range(5.5, 8.5);
        p.drawLine(QPointF(off, -30), QPointF(off + n.range(-3, 3), 30));
        if (n.chance(0.8))
            p.drawLine(QPointF(-30, off), QPointF(30, off + n.range(-3, 3)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 110, 190, 200));
    // A pond in the upper half, then three blips, the first one yellow.
    p.drawEllipse(QPointF(n.range(-14, 14), n.range(-14, -4)), 5, 3);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(i == 0 ? QColor(250, 220, 50) : QColor(240, 80, 160));
        p.drawRect(QRectF(n.range(-11, 9), n.range(-11, 9), 2.2, 2.2));
    }
    p.restore();
}

void drawRadar(QPainter &p, QPointF rc, const Hud &hud)
{
    const double rr = kRadarR;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawEllipse(rc, rr + 1.6, rr + 1.6);
    radarMap(p, rc, hud);
    p.setPen(QPen(QColor(20, 20, 20), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(rc, rr + 0.2, rr + 0.2);
    p.setPen(QPen(QColor(235, 235, 235), 0.7));
    p.drawEllipse(rc, rr + 0.9, rr + 0.9);
    QPolygonF arrow{rc + QPointF(0, -3.4), rc + QPointF(2.4, 2.6), rc + QPointF(0, 1.4), rc + QPointF(-2.4, 2.6)};
    p.setPen(QPen(QColor(0, 0, 0), 0.5));
    p.setBrush(QColor(255, 255, 255));
    p.drawPolygon(arrow);
    // This works out to rc + (sin t, −cos t) × (rr + 1): with a turn of 0 the mark sits straight
    // above, and it turns clockwise with the map.
    const QPointF north = rc + QPointF(std::sin(-hud.radarTurn) * -(rr + 1), -std::cos(-hud.radarTurn) * (rr + 1));
    p.setBrush(QColor(20, 20, 20));
    p.drawEllipse(north, 2.6, 2.6);
    p.setFont(sansFont(4, true));
    p.setPen(QColor(255, 255, 255));
    p.drawText(QRectF(north.x() - 3, north.y() - 3, 6, 6), Qt::AlignCenter, QStringLiteral("N"));
}

// The weapon box in the top right corner, with the ammunition left.
void drawWeaponBox(QPainter &p, double W, const Hud &hud)
{
    // A 22-unit square, 3 from the top and 3 from the right edge.
    const QRectF wb(W - 25, 3, 22, 22);
    QLinearGradient wg(wb.topLeft(), wb.bottomLeft());
    wg.setColorAt(0, QColor(110, 130, 160, 220));
    wg.setColorAt(1, QColor(40, 50, 70, 220));
    p.setPen(QPen(QColor(10, 10, 10), 0.8));
    p.setBrush(wg);
    p.drawRoundedRect(wb, 3, 3);
    weaponIcon(p, wb.adjusted(2, 2, -2, -2), hud.weapon);
    // The ammunition count shows only when positive.
    if (hud.ammo > 0)
        outlinedText(p, QPointF(wb.left() + 2, wb.bottom() - 1.5), QString::number(hud.ammo), sansFont(5.5, true),
                     QColor(255, 255, 255), QColor(0, 0, 0), 0.6);
}

// A health or armour bar, right-aligned at tx, filled to v.
void hudBar(QPainter &p, double tx, double y, double v, QColor c)
{
    // The bar is 30 wide and ends at tx. The dark background spans the whole bar, and the fill
    // clamps v into [0, 1], so 0.5 fills 15.
    const QRectF r(tx - 30, y, 30, 3.4);
    p.setPen(QPen(QColor(0, 0, 0), 0.8));
    p.setBrush(shade(c, 0.35));
    p.drawRect(r);
    p.setPen(Qt::NoPen);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, mix(c, QColor(255, 255, 255), 0.35));
    g.setColorAt(1, c);
    p.setBrush(g);
    p.drawRect(QRectF(r.left(), r.top(), r.width() * std::clamp(v, 0.0, 1.0), r.height()));
}

// Left of the weapon box: the clock, the health and armour bars and the money.
void drawStatus(QPainter &p, double W, const Hud &hud)
{
    const double tx = W - 28;
    QFont big = monoFont(8, true);
    QFontMetricsF fm(big);
    // The clock is right-aligned at tx by subtracting its measured advance.
    outlinedText(p, QPointF(tx - fm.horizontalAdvance(hud.clock), 10), hud.clock, big, QColor(235, 235, 235),
                 QColor(0, 0, 0), 0.8);
    hudBar(p, tx, 13, hud.health, QColor(215, 40, 40));
    double y = 18.5;
    // The armour bar appears only when positive, and it pushes the money down by 5.
    if (hud.armour > 0) {
        hudBar(p, tx, 18, hud.armour, QColor(120, 160, 210));
        y = 23.5;
    }
    // Money is zero-padded to eight digits: 1234 shows as $00001234.
    const QString money = QStringLiteral("$%1").arg(hud.money, 8, 10, QLatin1Char('0'));
    QFont mf = monoFont(7.2, true);
    QFontMetricsF mfm(mf);
    outlinedText(p, QPointF(tx - mfm.horizontalAdvance(money), y + 6.5), money, mf, QColor(120, 215, 110),
                 QColor(0, 0, 0), 0.8);
}

// The wanted level: six shields under the status, the earned ones gold.
void drawWanted(QPainter &p, double W, const Hud &hud)
{
    for (int i = 0; i < 6; ++i) {
        // Shields run right to left from W − 6, 6.2 apart. Index i < wanted is gold, so earned
        // shields fill from the right, and six or more makes all of them gold.
        const QPointF c(W - 6 - i * 6.2, 31);
        QPainterPath shield;
        shield.moveTo(c + QPointF(-2.3, -2.4));
        shield.lineTo(c + QPointF(2.3, -2.4));
        shield.lineTo(c + QPointF(2.3, 0.2));
        shield.quadTo(c + QPointF(2.0, 2.2), c + QPointF(0, 3.0));
        shield.quadTo(c + QPointF(-2.0, 2.2), c + QPointF(-2.3, 0.2));
        shield.closeSubpath();
        p.setPen(QPen(QColor(0, 0, 0, 200), 0.6));
        p.setBrush(i < hud.wanted ? QColor(245, 200, 60) : QColor(80, 80, 80, 110));
        p.drawPath(shield);
    }
}

// The game's texts: a message near the bottom and a big caption across the middle.
void drawHudTexts(QPainter &p, double W, double H, const Hud &hud)
{
    if (!hud.message.isEmpty()) {
        QFont f = sansFont(6.5, true);
        QFontMetricsF mm(f);
        const double w = mm.horizontalAdvance(hud.message);
        // The message is centred, shifted 10 right, and kept at x 40 or more, past the radar's
        // right edge near x 35.
        outlinedText(p, QPointF(std::max(40.0, (W - w) / 2 + 10), H - 6), hud.message, f, hud.messageColour,
                     QColor(0, 0, 0), 0.8);
    }
    if (!hud.bigText.isEmpty()) {
        QFont f = sansFont(13, true, true);
        QFontMetricsF mm(f);
        const double w = mm.horizontalAdvance(hud.bigText);
        // The big caption is centred horizontally with its baseline 42% of the way down.
        outlinedText(p, QPointF((W - w) / 2, H * 0.42), hud.bigText, f, hud.bigColour, QColor(0, 0, 0), 1.2);
    }
}

} // namespace

Hud screenHud(int money, double health, const QString &clock, std::uint64_t radarSeed)
{
    // Only these four fields are set; the rest keep Hud's defaults.
    Hud hud;
    hud.money = money;
    hud.health = health;
    hud.clock = clock;
    hud.radarSeed = radarSeed;
    return hud;
}

void drawHud(QPainter &p, QSizeF size, const Hud &hud)
{
    // save and restore keep the caller's painter state. The radar's centre sits 19 from the left
    // and bottom edges.
    p.save();
    const double W = size.width(), H = size.height();
    drawRadar(p, QPointF(19, H - 19), hud);
    drawWeaponBox(p, W, hud);
    drawStatus(p, W, hud);
    drawWanted(p, W, hud);
    drawHudTexts(p, W, H, hud);
    p.restore();
}

} // namespace artgen::scene
