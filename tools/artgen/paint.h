#pragma once

// Drawing helpers shared by the art families: canvases, fonts, text as outlines (with small
// capitals, outlines and shadows), gradients, the guide's glossy blue button, comic halftone.
// Everything is a pure function of its arguments and the draw scale, so pictures come out the
// same on every run.
#include "artgen.h"

#include <QColor>
#include <QFont>
#include <QGradientStops>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <cmath>

#include <initializer_list>
#include <utility>

namespace artgen::paint {

// A transparent-or-filled ARGB32 premultiplied canvas.
QImage canvas(int width, int height, QColor fill = Qt::transparent);

// Turns on antialiasing and smooth transforms.
void antialias(QPainter &painter);

// Draws at scale times the size and shrinks the result smoothly: body gets a painter whose user
// space is still width x height, so fine details are supersampled. Returns an opaque RGB32 image
// when fill is opaque, else ARGB32, drawScale() times width x height.
template <typename Body>
QImage supersampled(int width, int height, int scale, QColor fill, Body &&body);

// A font that draws the same everywhere: given in pixels, unhinted, never merged from other faces.
// Only the faces in tools/artgen/fonts exist (the table in fonts.cpp); asking for another one
// fails the picture.
QFont font(const QString &family, qreal pixelSize, int weight = QFont::Normal, bool italic = false);

// Text laid out as one line of outlines with its baseline at the origin; tracking is extra
// space after every character, in pixels.
QPainterPath textPath(const QString &text, const QFont &font, qreal tracking = 0);

// Small capitals: capitals stay at full size, every other letter becomes a capital at
// smallRatio of the size.
QPainterPath smallCapsPath(const QString &text, const QFont &font, qreal smallRatio = 0.78, qreal tracking = 0);

// Moves a path so that its outline's bounding box sits in box as aligned (Qt::AlignLeft,
// AlignHCenter, AlignRight, AlignTop, AlignVCenter, AlignBottom), measured on its ink.
QPainterPath placed(const QPainterPath &path, const QRectF &box, Qt::Alignment align);

// Slants a path like an italic: x moves by -shear * y around the path's vertical centre.
QPainterPath slanted(const QPainterPath &path, qreal shear);

struct TextStyle {
    QBrush fill = Qt::white;
    QColor outline = Qt::transparent; // drawn under the fill, outlineWidth wide
    qreal outlineWidth = 0;
    QColor shadow = Qt::transparent; // a copy drawn at shadowOffset beneath everything
    QPointF shadowOffset = {1, 1};
};

// Draws a text path: shadow, then outline (round joins), then fill.
void drawText(QPainter &painter, const QPainterPath &path, const TextStyle &style);

// A linear gradient between two points with stops given as (position, colour).
QLinearGradient linear(QPointF from, QPointF to, std::initializer_list<std::pair<qreal, QColor>> stops);

// A gradient from the top to the bottom of a rectangle.
QLinearGradient vertical(const QRectF &rect, std::initializer_list<std::pair<qreal, QColor>> stops);

// A colour with its alpha changed.
QColor withAlpha(QColor colour, int alpha);

// Mixes two colours: t = 0 gives a, t = 1 gives b.
QColor mix(const QColor &a, const QColor &b, qreal t);

// The guide's glossy rounded button, filling rect (outline included).
struct ButtonStyle {
    QColor top = QColor(96, 160, 255);   // body gradient from top ...
    QColor middle = QColor(30, 92, 214); // ... through the middle ...
    QColor bottom = QColor(12, 48, 150); // ... to the bottom
    QColor glow = QColor(70, 150, 255);  // light reflected up from below
    QColor outline = QColor(8, 26, 76);
    qreal radius = 12; // corner radius; capped at half the height
    qreal outlineWidth = 1.5;
};
void drawGlossyButton(QPainter &painter, const QRectF &rect, const ButtonStyle &style = {});

// White small-capital lettering with a dark blue shadow, centred in rect; the size is shrunk
// if needed so the word fits with some margin.
void drawButtonLabel(QPainter &painter, const QRectF &rect, const QString &text, qreal pixelSize = 17,
                     const QString &family = QStringLiteral("DejaVu Sans"));

// Comic halftone: dots on a grid rotated by angleDegrees, clipped to area; each dot's radius
// comes from radiusAt(point) in pixels (0 draws nothing).
template <typename RadiusFn>
void drawHalftone(QPainter &painter, const QPainterPath &area, const QColor &colour, qreal spacing, qreal angleDegrees,
                  RadiusFn &&radiusAt);

// ---------------------------------------------------------------------------------------------

template <typename Body>
QImage supersampled(int width, int height, int scale, QColor fill, Body &&body)
{
    const int outScale = artgen::drawScale();
    QImage big = canvas(width * scale * outScale, height * scale * outScale, fill);
    {
        QPainter p(&big);
        antialias(p);
        p.scale(scale * outScale, scale * outScale);
        body(p);
    }
    QImage small = big.scaled(width * outScale, height * outScale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return small.convertToFormat(fill.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
}

template <typename RadiusFn>
void drawHalftone(QPainter &painter, const QPainterPath &area, const QColor &colour, qreal spacing, qreal angleDegrees,
                  RadiusFn &&radiusAt)
{
    const QRectF bounds = area.boundingRect();
    const QPointF centre = bounds.center();
    const qreal reach = std::hypot(bounds.width(), bounds.height()) / 2 + spacing;
    QTransform rotate;
    rotate.translate(centre.x(), centre.y());
    rotate.rotate(angleDegrees);
    painter.save();
    painter.setClipPath(area, Qt::IntersectClip);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const int n = int(reach / spacing) + 1;
    for (int j = -n; j <= n; ++j) {
        for (int i = -n; i <= n; ++i) {
            const QPointF at = rotate.map(QPointF(i * spacing, j * spacing));
            if (!bounds.adjusted(-spacing, -spacing, spacing, spacing).contains(at))
                continue;
            const qreal r = radiusAt(at);
            if (r > 0.05)
                painter.drawEllipse(at, r, r);
        }
    }
    painter.restore();
}

} // namespace artgen::paint
