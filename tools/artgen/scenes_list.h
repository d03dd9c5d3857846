#pragma once

// One function per illustration; each returns the finished picture at its exact size.
#include "scenes.h"

#include <QImage>

namespace artgen::scenes {

// The cast.
enum class Gang { Telhados, Ganchos, Sorrel, Corbeaux, Kings, Rattlers, Police, Civilian };
scene::Outfit rafe(double girth = 1.0);
scene::Outfit gangMember(Gang g, int variant);

// The light of the day's hours.
scene::Light sunsetLight();
scene::SkyStyle sunsetSky(const scene::Camera &cam, const scene::Light &l);
scene::Light nightLight();
scene::SkyStyle nightSky();
scene::Light dawnLight();
scene::SkyStyle dawnSky(const scene::Camera &cam, const scene::Light &l);

// The old town on its hill: rows of tiled houses stepping down towards +z.
struct HillTown {
    double x0 = -60, x1 = 60, z0 = 0, z1 = 160;
    double slope = 0.22;
    double rowDepth = 9, lane = 4;
    double minFloors = 2, maxFloors = 4;
    double terraces = 0.15;
    double groundY(double z) const;
};
void addHillTown(scene::Scene &s, scene::Rng &rng, const HillTown &t);
// The red suspension bridge across the estuary, running along x at z.
void addSuspensionBridge(scene::Scene &s, double x0, double x1, double z, double deckY, double tower0, double tower1,
                         double towerTop, const QColor &c);

// Features page.
QImage featuresRooftops();
QImage featuresBurgerCounter();
QImage featuresAirboatChase();
QImage featuresNightFight();

// Gangs page.
QImage gangsRooftops();
QImage gangsRailArches();
QImage gangsLaneway();
QImage gangsVilla();

// Locations page.
QImage locationsAlvarenza();
QImage locationsPortVarenne();
QImage locationsBellcaster();
QImage locationsOldenvale();

// Vehicles page.
QImage vehiclesCoupe();
QImage vehiclesMotorbike();
QImage vehiclesAirboat();
QImage vehiclesHelicopter();

// Walkthrough page.
QImage walkthroughFerry();
QImage walkthroughContainerChase();
QImage walkthroughRooftopCrew();
QImage walkthroughSpeedboat();
QImage walkthroughClockTower();

// The hero from the front, as large artwork (girth 1 fit, about 1.9 fat).
void drawHeroFront(QPainter &p, QPointF feet, double h, double girth, bool pistol);

// Eating page.
QImage eatingFit();
QImage eatingFat();

// Overview page: the box covers.
QImage coverPc();
QImage coverLumen();
QImage coverHalcyon();

// Cheats page.
QImage cheatsPinkJam();
QImage cheatsFlyingCar();
QImage cheatsFog();
QImage cheatsTank();

} // namespace artgen::scenes
