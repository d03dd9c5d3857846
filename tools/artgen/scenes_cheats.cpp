// Screenshots for the Cheats page: what four of the codes do to the game.
#include "scenes.h"
#include "scenes_list.h"

namespace artgen::scenes {

using namespace scene;

// Every car in the downtown jam turned pink, between the glass towers.
QImage cheatsPinkJam()
{
    Rng rng(1101);
    Camera cam({1.5, 4.2, -9}, {0.5, 1.5, 30}, 62, {200, 140});
    Light light;
    Scene s(200, 140, cam, light);
    SkyStyle sky;
    drawSky(s, sky, rng);
    drawDistantSkyline(s, rng, QColor(150, 170, 195), 8, 30);
    StreetStyle st;
    drawStreetZ(s, st, rng);
    std::vector<Facade> towers(2);
    towers[0].glassTower = true;
    towers[0].glass = QColor(70, 110, 140);
    towers[0].trim = QColor(190, 200, 210);
    towers[0].wall = QColor(150, 160, 170);
    towers[1].shop = true;
    towers[1].wall = QColor(190, 180, 165);
    towers[1].glass = QColor(80, 100, 120);
    towers[1].signColour = QColor(30, 60, 120);
    addBlockRow(s, rng, -1, -11.5, 18, -5, 200, 20, 70, towers, {"CAFE", "BANK"});
    addBlockRow(s, rng, 1, 11.5, 18, -5, 200, 20, 70, towers, {"DELI", "SHOES"});
    CarStyle pink;
    pink.paint = QColor(245, 120, 190);
    const Body bodies[] = {Body::Sedan, Body::Coupe, Body::Van, Body::Taxi, Body::Muscle, Body::Pickup};
    for (double lane : {-5.2, -1.8, 1.8, 5.2})
        for (double z = 4 + rng.range(0, 4); z < 90; z += rng.range(6.5, 9)) {
            CarStyle c = pink;
            c.body = bodies[rng.pick(6)];
            c.paint = rng.vary(pink.paint, 18);
            c.brakeLights = lane > 0;
            addCar(s, lane, z, lane > 0 ? 0.0 : 3.14159, c);
        }
    for (double z = 10; z < 120; z += 22) {
        addLamp(s, -8.2, z, -1);
        addLamp(s, 8.2, z + 11, 1);
    }
    addFigure(s, -9.5, 12, Facing::Front, Pose::Walk, 0.5, Outfit{});
    s.drawQueued();
    Hud hud;
    hud.message = QStringLiteral("CHEAT ON");
    drawHud(s.p(), {200, 140}, hud);
    return s.finish();
}

} // namespace artgen::scenes
