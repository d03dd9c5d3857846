#pragma once

// Pictures at every screen scale. Beside a picture file may lie its twin, drawn at twice the width
// and height under Qt's "@2x" name (overview/Image2.jpg and overview/Image2@2x.jpg). On a screen
// whose device pixel ratio is above 1 the twin is decoded instead of the 1x file and drawn at
// ratio 2; other ratios get a copy scaled smoothly from it. At a ratio of 1 only the 1x file is
// ever read. Layouts stay in layout pixels whatever the ratio.

#include <QCursor>
#include <QIcon>
#include <QImage>

#include <string>
#include <string_view>

class QPainter;

namespace vostrel {

class LivePictures;

// The name of an asset's twin: "overview/Image2.jpg" gives "overview/Image2@2x.jpg".
std::string twinName(std::string_view asset);

// The file a picture is read from at a device pixel ratio: the asset itself at ratios up to 1,
// above 1 its twin when one is embedded (a picture without a twin falls back to its 1x file).
std::string pictureFileFor(std::string_view asset, qreal ratio);

// The loaders below decode the file pictureFileFor() names, with the checks of assets.h, and count
// what they decode in `live` for as long as it is alive.

// A picture: the image's device pixel ratio says which file it is (1 for the 1x file, 2 for the
// twin). Until a window is shown, its device pixel ratio is the densest screen's: a window's
// pictures are read for that.
QImage loadPictureFor(std::string_view asset, qreal ratio, const LivePictures &live);

// The window icon for a ratio: above 1, the twin's 64 x 64 image.
QIcon loadIconFor(std::string_view asset, qreal ratio, const LivePictures &live);

// The cursor for a ratio: above 1 the twin's 64 x 64 image and its hot spot, scaled smoothly to
// the ratio's size; the hot spot, in the image's pixels, stays on the same point of the drawing.
QCursor loadCursorFor(std::string_view asset, qreal ratio, const LivePictures &live);

// A decoded picture that draws sharp at the device pixel ratio it is painted at: as decoded when
// the ratios agree, otherwise from a copy scaled smoothly once to the device's pixels and kept
// until the ratio changes again.
class ScaledPicture final
{
public:
    ScaledPicture() = default;
    explicit ScaledPicture(QImage decoded);

    bool isNull() const { return m_decoded.isNull(); }
    // The file's own pixels, with the device pixel ratio they were made for.
    const QImage &decoded() const { return m_decoded; }
    // The size in layout pixels.
    QSize size() const;

    // What is drawn at a ratio: the decoded picture, or its copy scaled to the ratio.
    const QImage &imageFor(qreal ratio);
    // Draws the picture with its top left corner at a point in layout pixels, one picture pixel
    // to each device pixel.
    void draw(QPainter &painter, QPoint at = {});

private:
    QImage m_decoded;
    QImage m_scaled;
};

} // namespace vostrel
