#include "picturescale.h"

#include "assets.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>

namespace vostrel {

namespace {

// The ratio the twins are drawn for.
constexpr qreal kTwinRatio = 2.0;

bool sameRatio(qreal a, qreal b)
{
    return qAbs(a - b) < 1e-6;
}

bool wantsTwin(qreal ratio)
{
    return ratio > 1.0 && !sameRatio(ratio, 1.0);
}

QSize deviceSize(QSizeF layoutSize, qreal ratio)
{
    return QSize(qMax(1, qRound(layoutSize.width() * ratio)), qMax(1, qRound(layoutSize.height() * ratio)));
}

} // namespace

std::string twinName(std::string_view asset)
{
    const auto slash = asset.rfind('/');
    const auto dot = asset.rfind('.');
    const auto stem
        = dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash) ? asset.size() : dot;
    std::string twin(asset.substr(0, stem));
    twin += "@2x";
    twin += asset.substr(stem);
    return twin;
}

std::string pictureFileFor(std::string_view asset, qreal ratio)
{
    if (wantsTwin(ratio)) {
        std::string twin = twinName(asset);
        if (QFile::exists(assetResourcePath(twin)))
            return twin;
    }
    return std::string(asset);
}

QImage loadPictureFor(std::string_view asset, qreal ratio, const LivePictures &live)
{
    const std::string file = pictureFileFor(asset, ratio);
    QImage image = live.counted(loadPicture(file));
    if (file != asset)
        image.setDevicePixelRatio(kTwinRatio);
    return image;
}

QIcon loadIconFor(std::string_view asset, qreal ratio, const LivePictures &live)
{
    const std::string file = pictureFileFor(asset, ratio);
    QPixmap pixmap = QPixmap::fromImage(live.counted(loadIconImage(file)));
    if (file != asset)
        pixmap.setDevicePixelRatio(kTwinRatio);
    return QIcon(pixmap);
}

QCursor loadCursorFor(std::string_view asset, qreal ratio, const LivePictures &live)
{
    const std::string file = pictureFileFor(asset, ratio);
    CursorImage cursor = loadCursorImage(file);
    QImage image = live.counted(std::move(cursor.image));
    if (file == asset)
        return QCursor(QPixmap::fromImage(image), cursor.hotSpot.x(), cursor.hotSpot.y());
    image.setDevicePixelRatio(kTwinRatio);
    // Qt on X11 hands the hot spot to the server as it is, in the cursor image's own pixels: it
    // scales with the image, so it stays on the same point of the drawing (the fingertip).
    const QPoint hotSpot = cursor.hotSpot * (ratio / kTwinRatio);
    ScaledPicture picture(std::move(image));
    return QCursor(QPixmap::fromImage(picture.imageFor(ratio)), hotSpot.x(), hotSpot.y());
}

ScaledPicture::ScaledPicture(QImage decoded)
    : m_decoded(std::move(decoded))
{
}

QSize ScaledPicture::size() const
{
    return m_decoded.deviceIndependentSize().toSize();
}

const QImage &ScaledPicture::imageFor(qreal ratio)
{
    if (m_decoded.isNull() || sameRatio(ratio, m_decoded.devicePixelRatio()))
        return m_decoded;
    if (m_scaled.isNull() || !sameRatio(ratio, m_scaled.devicePixelRatio())) {
        // Once per ratio, from the file's pixels: smooth scaling averages what a step of the
        // painter would sample, so no pixel is doubled or dropped.
        m_scaled = m_decoded.scaled(deviceSize(m_decoded.deviceIndependentSize(), ratio), Qt::IgnoreAspectRatio,
                                    Qt::SmoothTransformation);
        m_scaled.setDevicePixelRatio(ratio);
    }
    return m_scaled;
}

void ScaledPicture::draw(QPainter &painter, QPoint at)
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    painter.drawImage(at, imageFor(ratio));
}

} // namespace vostrel
