#pragma once

// Checks of a picture file's format that the decoders don't make: what the guide's pictures must
// be (baseline JPEG, a GIF of a given version, a one-image icon or cursor) and aren't. Each
// returns what is wrong, or an empty string.

#include <QByteArray>
#include <QString>

namespace vostrel::test {

// A baseline JPEG (frame marker SOF0) with a scan and its end marker.
QString problemWithJpeg(const QByteArray &bytes);

// A GIF of the version asked for; an 89a file declares a transparent index no pixel uses, an 87a
// file has no extension.
QString problemWithGif(const QByteArray &bytes, bool wants89a);

// A one-image ICO (type 1) or CUR (type 2) file declaring the number of colours asked for.
QString problemWithIcon(const QByteArray &bytes, int type, int colours);

} // namespace vostrel::test
