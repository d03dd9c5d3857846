#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace artgen {

enum class Format {
    Jpeg,   // baseline JFIF
    Gif87a, // one frame, no extensions
    Gif89a, // one frame, a graphic control extension declaring a transparent index no pixel uses
    Ico256, // one 32 x 32 BMP image, 8 bits per pixel
    Cur16,  // one 32 x 32 BMP image, 4 bits per pixel, with a hot spot
};

// The scale the picture in hand is drawn at: 1 for the guide's pictures, 2 for their @2x twins.
// Every canvas of the generator (paint::supersampled, scene::Canvas, the logo and tile canvases)
// makes its image this many times wider and taller and scales its painter to match, so the
// drawings themselves always work in the 1x picture's pixels and draw the same picture at both.
int drawScale();

// Sets the draw scale while it lives.
class DrawScale final
{
public:
    explicit DrawScale(int scale);
    ~DrawScale();
    DrawScale(const DrawScale &) = delete;
    DrawScale &operator=(const DrawScale &) = delete;

private:
    int m_previous;
};

struct Asset {
    QString path; // relative to the assets folder, e.g. "overview/Image2.jpg"
    Format format;
    int width;
    int height;
    QImage (*draw)();     // must return exactly width x height; same pixels on every run
    int jpegQuality = 85; // Jpeg only: tune so the file carries the intended detail
    int hotX = 0;         // Cur16 only
    int hotY = 0;
    bool dither = false; // Gif87a / Gif89a / Ico256 / Cur16: Floyd-Steinberg error diffusion when
                         // the picture has more colours than the palette holds (smooth gradients)
};

// The asset's @2x twin: the same picture at twice the width and height in the same format, under
// Qt's "@2x" name beside it (overview/Image2@2x.jpg); a cursor's hot spot moves with the drawing.
// Its draw function is the asset's own, called under DrawScale(2).
Asset twinOf(const Asset &asset);

// Each family of pictures lives in its own unit.
std::vector<Asset> sharedAssets();    // shared_art.cpp: icon, cursor, Close button, banner, splash, menu
std::vector<Asset> sceneAssets();     // scenes.cpp: covers, screenshots, scenes, heroes, vehicles
std::vector<Asset> pictogramAssets(); // pictograms.cpp: the forty weapon tiles
std::vector<Asset> logoAssets();      // logos.cpp: restaurant and clothing-store logos

} // namespace artgen
