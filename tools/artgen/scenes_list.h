#pragma once

// One function per illustration; each returns the finished picture at its exact size.
#include <QImage>

namespace artgen::scenes {

QImage cheatsPinkJam();

} // namespace artgen::scenes
