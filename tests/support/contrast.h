#pragma once

// Relative luminance and contrast ratio as the Web Content Accessibility Guidelines define them,
// for tests that measure the colours of grabbed pixels.

#include <QColor>

#include <algorithm>
#include <cmath>

namespace vostrel::test {

inline double luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

// From 1 (the same) to 21 (black on white).
inline double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace vostrel::test
