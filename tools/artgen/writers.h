#pragma once

#include "artgen.h"

namespace artgen {

// Writes the image in the asset's format; returns an empty string on success, else the reason.
QString writeAsset(const Asset &asset, const QImage &image, const QString &filePath);

} // namespace artgen
