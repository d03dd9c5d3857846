#pragma once

// The about window's own page, shown in its web view when the maker's home page can't be
// reached: the guide's name, version and maker in the guide's colours, what went wrong, a button
// that tries again, and the credits. Its colours are the night's or the day's, as the view's
// palette is dark or light.

#include "unreachable.h"

#include <QImage>
#include <QString>

namespace vostrel::forms {

// The whole page, as one HTML document that needs nothing from anywhere: its one picture is in
// it, it has no script and it may load nothing.
QString aboutPage(const LoadFailure &failure);

// The maker's mark, cut from the splash's picture, where it is drawn at the bottom centre.
QImage makerMark();

} // namespace vostrel::forms
