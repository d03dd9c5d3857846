#include "writers.h"

#include <QImageWriter>

namespace artgen {

// Placeholder until the GIF, ICO and CUR encoders land: JPEG only.
QString writeAsset(const Asset &asset, const QImage &image, const QString &filePath)
{
    if (asset.format != Format::Jpeg)
        return QStringLiteral("format not written yet");
    QImageWriter writer(filePath, "jpeg");
    writer.setQuality(asset.jpegQuality);
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
        return writer.errorString();
    return {};
}

} // namespace artgen
