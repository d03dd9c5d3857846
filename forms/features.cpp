// The Features page: what is new in the game, beside four screenshots.
#include "forms.h"
#include "shared.h"

namespace vostrel::forms {

namespace {

// In stored order: the first listed lies on top.
constexpr ControlSpec kControls[] = {
    textPanel("Text1", {216, 8, 497, 537}, "features/Text1.txt", "Features"),
    homePageBanner("Image6"),
    closePicture("Image5", 488, 552),
    // Its foot lies under the banner.
    illustration("Image4", {8, 440, 200, 140}, "features/Image4.jpg", "Night fight in Santa Ilda",
                 "At night on a neon-lit street, Rafe and three crew members in sky blue shoot it out with "
                 "orange-vested raiders, under the message Defend Santa Ilda!"),
    illustration("Image3", {8, 296, 200, 140}, "features/Image3.jpg", "Airboat chase",
                 "Rafe's white airboat chases a gunman's airboat down a channel through the marsh reeds, the gunman "
                 "firing back, a house on stilts on the far bank."),
    illustration("Image2", {8, 152, 200, 140}, "features/Image2.jpg", "Burger counter",
                 "Rafe stands at a Big Bolo Burgers counter below its menu boards of burgers, the meal menu and his "
                 "fat meter shown on the screen."),
    illustration("Image1", {8, 8, 200, 140}, "features/Image1.jpg", "Rooftop sprint",
                 "Rafe sprints across the tiled rooftops of the old town at sunset, the estuary and the red bridge "
                 "behind him."),
};

} // namespace

constinit const FormSpec Features = topicPage("Features", "Vostrel: Features", 720, 587, kControls);

} // namespace vostrel::forms
