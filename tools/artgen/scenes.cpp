// The illustrations of the topic pages: box covers, in-game screenshots, gang and city
// scenes, vehicles, mission scenes and the hero before and after a diet of burgers.
#include "artgen.h"
#include "scenes_list.h"

namespace artgen {

std::vector<Asset> sceneAssets()
{
    using namespace scenes;
    return {
        {QStringLiteral("overview/Image2.jpg"), Format::Jpeg, 141, 200, coverPc, 85},
        {QStringLiteral("overview/Image3.jpg"), Format::Jpeg, 141, 200, coverLumen, 85},
        {QStringLiteral("overview/Image4.jpg"), Format::Jpeg, 141, 200, coverHalcyon, 85},
        {QStringLiteral("features/Image1.jpg"), Format::Jpeg, 200, 140, featuresRooftops, 80},
        {QStringLiteral("features/Image2.jpg"), Format::Jpeg, 200, 140, featuresBurgerCounter, 80},
        {QStringLiteral("features/Image3.jpg"), Format::Jpeg, 200, 140, featuresAirboatChase, 80},
        {QStringLiteral("features/Image4.jpg"), Format::Jpeg, 200, 140, featuresNightFight, 80},
        {QStringLiteral("gangs/Image1.jpg"), Format::Jpeg, 200, 140, gangsRooftops, 85},
        {QStringLiteral("gangs/Image2.jpg"), Format::Jpeg, 200, 140, gangsRailArches, 80},
        {QStringLiteral("gangs/Image3.jpg"), Format::Jpeg, 200, 140, gangsLaneway, 80},
        {QStringLiteral("gangs/Image4.jpg"), Format::Jpeg, 200, 140, gangsVilla, 85},
        {QStringLiteral("locations/Image1.jpg"), Format::Jpeg, 200, 140, locationsAlvarenza, 88},
        {QStringLiteral("locations/Image2.jpg"), Format::Jpeg, 200, 140, locationsPortVarenne, 88},
        {QStringLiteral("locations/Image3.jpg"), Format::Jpeg, 200, 140, locationsBellcaster, 85},
        {QStringLiteral("locations/Image4.jpg"), Format::Jpeg, 200, 140, locationsOldenvale, 80},
        {QStringLiteral("vehicles/Image1.jpg"), Format::Jpeg, 150, 105, vehiclesCoupe, 80},
        {QStringLiteral("vehicles/Image2.jpg"), Format::Jpeg, 150, 105, vehiclesMotorbike, 80},
        {QStringLiteral("vehicles/Image3.jpg"), Format::Jpeg, 150, 105, vehiclesAirboat, 80},
        {QStringLiteral("vehicles/Image4.jpg"), Format::Jpeg, 150, 105, vehiclesHelicopter, 80},
        {QStringLiteral("walkthrough/Image1.jpg"), Format::Jpeg, 150, 105, walkthroughFerry, 80},
        {QStringLiteral("walkthrough/Image2.jpg"), Format::Jpeg, 150, 105, walkthroughContainerChase, 80},
        {QStringLiteral("walkthrough/Image3.jpg"), Format::Jpeg, 150, 105, walkthroughRooftopCrew, 80},
        {QStringLiteral("walkthrough/Image4.jpg"), Format::Jpeg, 150, 105, walkthroughSpeedboat, 80},
        {QStringLiteral("walkthrough/Image6.jpg"), Format::Jpeg, 150, 105, walkthroughClockTower, 80},
        {QStringLiteral("eating/Image1.jpg"), Format::Jpeg, 100, 136, eatingFit, 80},
        {QStringLiteral("eating/Image2.jpg"), Format::Jpeg, 100, 135, eatingFat, 80},
        {QStringLiteral("cheats/Image1.jpg"), Format::Jpeg, 200, 140, cheatsPinkJam, 80},
        {QStringLiteral("cheats/Image2.jpg"), Format::Jpeg, 200, 140, cheatsFlyingCar, 80},
        {QStringLiteral("cheats/Image3.jpg"), Format::Jpeg, 200, 140, cheatsFog, 80},
        {QStringLiteral("cheats/Image4.jpg"), Format::Jpeg, 200, 140, cheatsTank, 80},
    };
}

} // namespace artgen
