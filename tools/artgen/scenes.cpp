// The illustrations of the topic pages: box covers, in-game screenshots, gang and city
// scenes, vehicles, mission scenes and the hero before and after a diet of burgers.
#include "artgen.h"
#include "scenes_list.h"

namespace artgen {

std::vector<Asset> sceneAssets()
{
    using namespace scenes;
    return {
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
        {QStringLiteral("cheats/Image1.jpg"), Format::Jpeg, 200, 140, cheatsPinkJam, 80},
        {QStringLiteral("cheats/Image2.jpg"), Format::Jpeg, 200, 140, cheatsFlyingCar, 80},
        {QStringLiteral("cheats/Image3.jpg"), Format::Jpeg, 200, 140, cheatsFog, 80},
        {QStringLiteral("cheats/Image4.jpg"), Format::Jpeg, 200, 140, cheatsTank, 80},
    };
}

} // namespace artgen
