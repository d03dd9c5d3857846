/*
 * Keeps a process-wide drawing scale that a scoped DrawScale sets and later restores, derives the
 * doubled @2x twin of an asset, and supplies the painting helpers assets draw with. Text becomes a
 * painter path (with tracking, small capitals, alignment and slant), which drawText then shadows,
 * outlines and fills. drawGlossyButton and drawButtonLabel combine these gradients, colour mixes
 * and text paths into a button face. Each font built here passes through fonts::checked before
 * use.
 */
#include "paint.h"

#include "artgen.h"
#include "fonts.h"

#include <QFontMetricsF>

#include <algorithm>

namespace artgen {

namespace {
// Starts at 1, so drawing outside any DrawScale reads single density.
int g_drawScale = 1;
} // namespace

int drawScale()
{
    return g_drawScale;
}

// Saving the previous value lets nested scopes unwind in reverse order, each destructor putting
// back what its constructor replaced.
DrawScale::DrawScale(int scale)
    : m_previous(g_drawScale)
{
    g_drawScale = scale;
}

DrawScale::~DrawScale()
{
    g_drawScale = m_previous;
}

Asset twinOf(const Asset &asset)
{
    Asset twin = asset;
    const qsizetype dot = asset.path.lastIndexOf(QLatin1Char('.'));
    twin.path = asset.path.left(dot) + QStringLiteral("@2x") + asset.path.mid(dot);
    twin.width = 2 * asset.width;
    twin.height = 2 * asset.height;
    twin.hotX = 2 * asset.hotX;
    twin.hotY = 2 * asset.hotY;
    return twin;
}

} // namespace artgen

namespace artgen::paint {

QImage canvas(int width, int height, QColor fill)
{
    // Premultiplied ARGB, filled once so untouched pixels keep the given colour, for example fully
    // transparent.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

void antialias(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

QFont font(const QString &family, qreal pixelSize, int weight, bool italic)
{
    QFont f(family);
    // Rounds to the nearest whole pixel, never below 1: 12.4 gives 12, 0.3 gives 1.
    f.setPixelSize(std::max(1, int(pixelSize + 0.5)));
    if (pixelSize != qreal(int(pixelSize)))
        f.setPointSizeF(pixelSize * 0.75); // fractional sizes: 96 dots per inch
    f.setWeight(QFont::Weight(weight));
    f.setItalic(italic);
    f.setKerning(true);
    f.setHintingPreference(QFont::PreferNoHinting);
    // NoFontMerging keeps glyphs missing from the family from being borrowed from another font.
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    return fonts::checked(f);
}

QPainterPath textPath(const QString &text, const QFont &font, qreal tracking)
{
    QPainterPath path;
    // With no tracking the whole string goes in one call so kerning applies; otherwise each
    // character is placed alone, advance plus tracking apart (advance 10, tracking 2: next at x
    // 12).
    if (tracking == 0) {
        path.addText(0, 0, font, text);
        return path;
    }
    const QFontMetricsF metrics(font);
    qreal x = 0;
    for (const QChar c : text) {
        path.addText(x, 0, font, QString(c));
        x += metrics.horizontalAdvance(c) + tracking;
    }
    return path;
}

QPainterPath smallCapsPath(const QString &text, const QFont &font, qreal smallRatio, qreal tracking)
{
    QFont small = font;
    if (font.pixelSize() > 0)
        small.setPixelSize(std::max(1, int(font.pixelSize() * smallRatio + 0.5)));
    else
        small.setPointSizeF(font.pointSizeF() * smallRatio);
    const QFontMetricsF bigMetrics(font), smallMetrics(small);
    QPainterPath path;
    qreal x = 0;
    for (const QChar c : text) {
        // Anything not lower case stays full size; lower case is drawn as a smaller capital, so
        // "Play" at 20 px and ratio 0.78 gives P at 20 and LAY at 16.
        const bool big = !c.isLower();
        const QString glyph(c.toUpper());
        path.addText(x, 0, big ? font : small, glyph);
        x += (big ? bigMetrics : smallMetrics).horizontalAdvance(glyph) + tracking;
    }
    return path;
}

QPainterPath placed(const QPainterPath &path, const QRectF &box, Qt::Alignment align)
{
    // Aligns the ink bounds, not the advance box; without a horizontal or vertical flag the ink's
    // left or top edge meets the box's.
    const QRectF ink = path.boundingRect();
    qreal dx = box.left() - ink.left();
    if (align & Qt::AlignHCenter)
        dx = box.center().x() - ink.center().x();
    else if (align & Qt::AlignRight)
        dx = box.right() - ink.right();
    qreal dy = box.top() - ink.top();
    if (align & Qt::AlignVCenter)
        dy = box.center().y() - ink.center().y();
    else if (align & Qt::AlignBottom)
        dy = box.bottom() - ink.bottom();
    return path.translated(dx, dy);
}

QPainterPath slanted(const QPainterPath &path, qreal shear)
{
    // Shearing about the vertical centre keeps the middle row in place while rows above and below
    // move in opposite directions.
    const qreal cy = path.boundingRect().center().y();
    QTransform t;
    t.translate(0, cy);
    t.shear(-shear, 0);
    t.translate(0, -cy);
    return t.map(path);
}

void drawText(QPainter &painter, const QPainterPath &path, const TextStyle &style)
{
    painter.save();
    // Shadow, outline, fill in that order, so the fill covers the inner half of the outline
    // stroke; the shadow takes the outline's width so it matches the outlined text.
    if (style.shadow.alpha() > 0) {
        painter.setPen(style.outlineWidth > 0
                           ? QPen(style.shadow, style.outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                           : QPen(Qt::NoPen));
        painter.setBrush(style.shadow);
        painter.drawPath(path.translated(style.shadowOffset));
    }
    if (style.outlineWidth > 0 && style.outline.alpha() > 0) {
        painter.setPen(QPen(style.outline, style.outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(style.fill);
    painter.drawPath(path);
    painter.restore();
}

QLinearGradient linear(QPointF from, QPointF to, std::initializer_list<std::pair<qreal, QColor>> stops)
{
    QLinearGradient g(from, to);
    for (const auto &[at, colour] : stops)
        g.setColorAt(at, colour);
    return g;
}

QLinearGradient vertical(const QRectF &rect, std::initializer_list<std::pair<qreal, QColor>> stops)
{
    return linear(rect.topLeft(), rect.bottomLeft(), stops);
}

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

QColor mix(const QColor &a, const QColor &b, qreal t)
{
    // Rounds each channel: t 0.5 between 10 and 21 gives 16.
    auto lerp = [t](int x, int y) { return int(x + (y - x) * t + 0.5); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

void drawGlossyButton(QPainter &painter, const QRectF &rect, const ButtonStyle &style)
{
    painter.save();
    // Insetting by half the pen keeps the outline stroke inside rect; the radius is capped at half
    // the height, which gives a pill shape.
    const qreal half = style.outlineWidth / 2;
    const QRectF body = rect.adjusted(half, half, -half, -half);
    const qreal radius = std::min(style.radius, body.height() / 2);

    QPainterPath shape;
    shape.addRoundedRect(body, radius, radius);

    // Body: a deep vertical gradient with light coming back up from below.
    painter.setPen(Qt::NoPen);
    // The stops at 0.48 and 0.52 lie close together, making a sharp change across the middle.
    painter.setBrush(vertical(body,
                              {{0.0, style.top},
                               {0.48, style.middle},
                               {0.52, style.bottom},
                               {0.82, mix(style.bottom, style.glow, 0.35)},
                               {1.0, style.glow}}));
    painter.drawPath(shape);

    // Gloss: a bright band over the top half, fading downwards.
    const qreal inset = std::max<qreal>(2.0, body.height() * 0.07);
    const QRectF glossRect(body.left() + inset, body.top() + inset * 0.6, body.width() - 2 * inset,
                           body.height() * 0.46);
    const qreal glossRadius = std::max<qreal>(1.0, radius - inset * 0.7);
    QPainterPath gloss;
    gloss.addRoundedRect(glossRect, glossRadius, std::min(glossRadius, glossRect.height() / 2));
    painter.setBrush(vertical(glossRect, {{0.0, withAlpha(Qt::white, 190)}, {1.0, withAlpha(Qt::white, 36)}}));
    painter.drawPath(gloss);

    // A soft inner rim and the dark outline.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withAlpha(Qt::white, 70), 1.0));
    QPainterPath rim;
    rim.addRoundedRect(body.adjusted(1.2, 1.2, -1.2, -1.2), std::max<qreal>(0.5, radius - 1.2),
                       std::max<qreal>(0.5, radius - 1.2));
    painter.drawPath(rim);
    painter.setPen(QPen(style.outline, style.outlineWidth));
    painter.drawPath(shape);
    painter.restore();
}

void drawButtonLabel(QPainter &painter, const QRectF &rect, const QString &text, qreal pixelSize, const QString &family)
{
    QFont f = font(family, pixelSize, QFont::Bold);
    QPainterPath path = smallCapsPath(text, f, 0.78, pixelSize * 0.06);
    // Keeps a side margin of the larger of 16 px or 60% of the height: 200 x 40 leaves 176, so
    // text 220 wide is scaled by 0.8.
    const qreal room = rect.width() - std::max<qreal>(16, rect.height() * 0.6);
    if (path.boundingRect().width() > room) {
        const qreal k = room / path.boundingRect().width();
        path = QTransform::fromScale(k, k).map(path);
    }
    // Centre on the capitals' height so the word sits optically in the middle.
    const QRectF ink = path.boundingRect();
    path = path.translated(rect.center().x() - ink.center().x(), rect.center().y() - ink.center().y());
    TextStyle style;
    style.fill = Qt::white;
    style.outline = QColor(6, 28, 90, 150);
    style.outlineWidth = 1.6;
    style.shadow = QColor(0, 14, 60, 170);
    style.shadowOffset = {1.0, 1.4};
    drawText(painter, path, style);
}

} // namespace artgen::paint
