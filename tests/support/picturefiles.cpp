/*
 * Reads a picture file's raw bytes to check the structure that the Qt decoders accept without
 * complaint: the frame type and segment chain of a JPEG, the version and graphic control extension
 * of a GIF, and the header of an icon or cursor. Only the GIF check decodes the image, to test
 * every pixel's alpha. Each function stops at the first fault and returns its description, or a
 * null QString when there is none.
 */
#include "picturefiles.h"

#include <QImage>

namespace vostrel::test {

QString problemWithJpeg(const QByteArray &bytes)
{
    // Walk the marker segments up to the scan: the frame must be baseline (SOF0).
    if (!bytes.startsWith("\xFF\xD8"))
        return "not a JPEG file";
    qsizetype at = 2;
    // Each step needs four bytes: 0xFF, the marker and a two-byte length. Running out before any
    // scan falls through to the last message.
    while (at + 4 <= bytes.size()) {
        if (quint8(bytes[at]) != 0xFF)
            return "damaged JPEG segments";
        const quint8 marker = quint8(bytes[at + 1]);
        // The scan's coded data is not walked; the file only has to end with the end-of-image
        // bytes.
        if (marker == 0xDA)
            return bytes.endsWith("\xFF\xD9") ? QString() : "JPEG without its end marker";
        // 0xC4, 0xC8 and 0xCC fall inside this range but are not frame markers, so they are
        // stepped over like any other segment.
        if (marker >= 0xC1 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return QStringLiteral("not baseline (frame marker 0x%1)").arg(marker, 2, 16);
        // The big-endian length counts its own two bytes but not the marker: from offset 2, a
        // length of 16 moves the walk to offset 20.
        at += 2 + (quint8(bytes[at + 2]) << 8 | quint8(bytes[at + 3]));
    }
    return "JPEG without a scan";
}

QString problemWithGif(const QByteArray &bytes, bool wants89a)
{
    const QByteArray version = bytes.left(6);
    if (version != (wants89a ? "GIF89a" : "GIF87a"))
        return QStringLiteral("is %1, expected %2").arg(QString::fromLatin1(version), wants89a ? "GIF89a" : "GIF87a");
    const int extensions = bytes.count("\x21\xF9\x04");
    if (!wants89a)
        return extensions == 0 ? QString() : "GIF87a with an extension";
    // The graphic control extension declares a transparent index...
    const qsizetype gce = bytes.indexOf("\x21\xF9\x04");
    // The byte after the block size (gce + 3) holds the packed flags, whose lowest bit declares a
    // transparent index.
    if (gce < 0 || !(quint8(bytes[gce + 3]) & 1))
        return "no transparent colour declared";
    // ...that no pixel uses: decoded, every pixel is opaque.
    const QImage image = QImage::fromData(bytes, "gif").convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 255)
                return QStringLiteral("pixel %1, %2 uses the transparent colour").arg(x).arg(y);
    return {};
}

QString problemWithIcon(const QByteArray &bytes, int type, int colours)
{
    // 22 bytes are the 6-byte header plus one 16-byte directory entry. Byte 2 is the type and byte
    // 4 the low byte of the image count.
    if (bytes.size() < 22 || bytes[2] != char(type) || bytes[4] != 1)
        return QStringLiteral("not a one-image %1 file").arg(type == 1 ? "ICO" : "CUR");
    // Byte 8 is the first entry's colour count, where 0 is taken as 256.
    const int declared = quint8(bytes[8]) == 0 ? 256 : quint8(bytes[8]);
    if (declared != colours)
        return QStringLiteral("%1 colours, expected %2").arg(declared).arg(colours);
    return {};
}

} // namespace vostrel::test
