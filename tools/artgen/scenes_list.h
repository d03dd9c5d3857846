#pragma once

// One function per illustration; each returns the finished picture at its exact size.
#include "scenes.h"

#include <QImage>

namespace artgen::scenes {

// The cast.
enum class Gang { Telhados, Ganchos, Sorrel, Corbeaux, Kings, Rattlers, Police, Civilian };
scene::Outfit rafe(double girth = 1.0);
scene::Outfit gangMember(Gang g, int variant);

// Cheats page.
QImage cheatsPinkJam();
QImage cheatsFlyingCar();
QImage cheatsFog();
QImage cheatsTank();

} // namespace artgen::scenes
