// The illustrations of the topic pages: box covers, in-game screenshots, gang and city
// scenes, vehicles, mission scenes and the hero before and after a diet of burgers.
#include "artgen.h"
#include "scenes_list.h"

namespace artgen {

// Returns the fixed table of illustration assets, one entry per output picture. Each entry gives a
// path relative to a topic folder, the Jpeg format, three numbers and a name from the scenes
// namespace. Entries in the same folder share their first two numbers, except the eating pair,
// whose second number is 136 for one and 135 for the other. The walkthrough folder has no Image5
// entry, so anything that walks these files should not assume the numbering has no gaps.
std::vector<Asset> sceneAssets()
{
    using namespace scenes;
    // Each braced line builds one Asset from its values in order, so the values must follow the
    // order of Asset's fields. The vector keeps the order of the list.
    return {
        {QStringLiteral("overview/Image2.jpg"), Format::Jpeg, 141, 200, coverPc, 90},
        {QStringLiteral("overview/Image3.jpg"), Format::Jpeg, 141, 200, coverLumen, 90},
        {QStringLiteral("overview/Image4.jpg"), Format::Jpeg, 141, 200, coverHalcyon, 88},
        {QStringLiteral("features/Image1.jpg"), Format::Jpeg, 200, 140, featuresRooftops, 90},
        {QStringLiteral("features/Image2.jpg"), Format::Jpeg, 200, 140, featuresBurgerCounter, 64},
        {QStringLiteral("features/Image3.jpg"), Format::Jpeg, 200, 140, featuresAirboatChase, 83},
        {QStringLiteral("features/Image4.jpg"), Format::Jpeg, 200, 140, featuresNightFight, 84},
        {QStringLiteral("gangs/Image1.jpg"), Format::Jpeg, 200, 140, gangsRooftops, 96},
        {QStringLiteral("gangs/Image2.jpg"), Format::Jpeg, 200, 140, gangsRailArches, 83},
        {QStringLiteral("gangs/Image3.jpg"), Format::Jpeg, 200, 140, gangsLaneway, 74},
        {QStringLiteral("gangs/Image4.jpg"), Format::Jpeg, 200, 140, gangsVilla, 97},
        {QStringLiteral("locations/Image1.jpg"), Format::Jpeg, 200, 140, locationsAlvarenza, 96},
        {QStringLiteral("locations/Image2.jpg"), Format::Jpeg, 200, 140, locationsPortVarenne, 98},
        {QStringLiteral("locations/Image3.jpg"), Format::Jpeg, 200, 140, locationsBellcaster, 89},
        {QStringLiteral("locations/Image4.jpg"), Format::Jpeg, 200, 140, locationsOldenvale, 80},
        {QStringLiteral("vehicles/Image1.jpg"), Format::Jpeg, 150, 105, vehiclesCoupe, 60},
        {QStringLiteral("vehicles/Image2.jpg"), Format::Jpeg, 150, 105, vehiclesMotorbike, 60},
        {QStringLiteral("vehicles/Image3.jpg"), Format::Jpeg, 150, 105, vehiclesAirboat, 77},
        {QStringLiteral("vehicles/Image4.jpg"), Format::Jpeg, 150, 105, vehiclesHelicopter, 73},
        {QStringLiteral("walkthrough/Image1.jpg"), Format::Jpeg, 150, 105, walkthroughFerry, 73},
        {QStringLiteral("walkthrough/Image2.jpg"), Format::Jpeg, 150, 105, walkthroughContainerChase, 73},
        {QStringLiteral("walkthrough/Image3.jpg"), Format::Jpeg, 150, 105, walkthroughRooftopCrew, 67},
        {QStringLiteral("walkthrough/Image4.jpg"), Format::Jpeg, 150, 105, walkthroughSpeedboat, 73},
        {QStringLiteral("walkthrough/Image6.jpg"), Format::Jpeg, 150, 105, walkthroughClockTower, 60},
        {QStringLiteral("eating/Image1.jpg"), Format::Jpeg, 100, 136, eatingFit, 94},
        {QStringLiteral("eating/Image2.jpg"), Format::Jpeg, 100, 135, eatingFat, 89},
        {QStringLiteral("cheats/Image1.jpg"), Format::Jpeg, 200, 140, cheatsPinkJam, 78},
        {QStringLiteral("cheats/Image2.jpg"), Format::Jpeg, 200, 140, cheatsFlyingCar, 60},
        {QStringLiteral("cheats/Image3.jpg"), Format::Jpeg, 200, 140, cheatsFog, 76},
        {QStringLiteral("cheats/Image4.jpg"), Format::Jpeg, 200, 140, cheatsTank, 62},
    };
}

} // namespace artgen
