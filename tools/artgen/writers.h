#pragma once

// Encoders for the guide's picture formats. Everything here is deterministic: the same image gives
// the same bytes on every run.
#include "artgen.h"

#include <QByteArray>
#include <QList>
#include <QRgb>

#include <cstdint>
#include <vector>

namespace artgen {

// A picture reduced to a palette: one palette index per pixel, row by row from the top.
struct IndexedImage {
    int width = 0;
    int height = 0;
    QList<QRgb> palette;         // at most the requested number of colours, alpha ignored
    std::vector<uint8_t> pixels; // width * height indices into palette
};

// Reduces an image to at most maxColours colours (1..256). A picture that already has few enough
// colours keeps them exactly; otherwise the palette comes from a median cut refined by a few rounds
// of nearest-mean assignment. With dither, Floyd-Steinberg error diffusion spreads the rounding error.
// Pixels whose mask entry is true (if a mask is given) are left out of the palette and get index 0;
// alpha is otherwise ignored.
IndexedImage quantize(const QImage &image, int maxColours, bool dither, const std::vector<bool> *skip = nullptr);

// The LZW-compressed image data of a GIF: the minimum code size byte, the data sub-blocks and the
// block terminator. Codes grow from minCodeSize + 1 up to 12 bits; a clear code restarts the table
// whenever it fills.
QByteArray gifLzw(const std::vector<uint8_t> &indices, int minCodeSize);

// A one-frame GIF with a global colour table. gif89a: version 89a with a graphic control extension
// declaring a transparent index that no pixel uses (the palette gets one spare entry for it; the
// image may use at most 255 colours). Otherwise version 87a with no extension at all.
QByteArray encodeGif(const IndexedImage &image, bool gif89a);

// A square icon (ICO, 256 colours, 8-bit BMP with an AND mask) of the image's size: 32 x 32 in
// 2238 bytes, or 64 x 64 for a twin. Pixels with alpha below 128 are transparent.
QByteArray encodeIco256(const QImage &image, bool dither);

// A square cursor (CUR, 16 colours, 4-bit BMP with an AND mask) of the image's size: 32 x 32 in
// 766 bytes, or 64 x 64 for a twin, with its hot spot stored in the directory entry. Pixels with alpha below 128 are
// transparent.
QByteArray encodeCur16(const QImage &image, int hotX, int hotY, bool dither);

// Baseline JFIF at the given quality (0..100).
QByteArray encodeJpeg(const QImage &image, int quality);

// Encodes the image in the asset's format; on failure returns an empty array and sets error.
QByteArray encodeAsset(const Asset &asset, const QImage &image, QString *error);

// Writes the image in the asset's format; returns an empty string on success, else the reason.
QString writeAsset(const Asset &asset, const QImage &image, const QString &filePath);

} // namespace artgen
