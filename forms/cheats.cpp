// The Cheats page: the cheat codes by group, beside four screenshots.
#include "forms.h"
#include "shared.h"

namespace vostrel::forms {

namespace {

// In stored order: the first listed lies on top.
constexpr ControlSpec kControls[] = {
    textPanel("Text1", {216, 8, 497, 537}, "cheats/Text1.txt", "Cheats"),
    homePageBanner("Image6"),
    closePicture("Image5", 488, 552),
    illustration("Image1", {8, 8, 200, 140}, "cheats/Image1.jpg", "Pink traffic",
                 "A downtown street between glass towers jammed with cars that have all turned pink, under the "
                 "message CHEAT ON."),
    illustration("Image2", {8, 152, 200, 140}, "cheats/Image2.jpg", "Flying car",
                 "A red sports coupe flies high over the bay, the city and a bridge low on the horizon, under the "
                 "message CARS FLY."),
    illustration("Image3", {8, 296, 200, 140}, "cheats/Image3.jpg", "Fog on the docks",
                 "Rafe walks along a quay where red cranes and stacked containers fade into thick grey fog."),
    // Its foot lies under the banner.
    illustration("Image4", {8, 440, 200, 140}, "cheats/Image4.jpg", "Tank in the square",
                 "An army tank rolls into an arcaded square below a clock tower while police cars and armed officers "
                 "block the far side."),
};

} // namespace

constinit const FormSpec Cheats = topicPage("Cheats", "Vostrel: Cheats", 720, 587, kControls);

} // namespace vostrel::forms
