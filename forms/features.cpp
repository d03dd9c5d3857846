// The Features page: what is new in the game, beside four screenshots.
#include "forms.h"
#include "shared.h"

namespace vostrel::forms {

namespace features {

// Panel at x 216 to 713 and y 8 to 545, right of the 200-wide screenshot column at x 8.
constexpr ControlSpec text = textPanel("Text1", {216, 8, 497, 537}, "features/Text1.txt", "Features");

// The default x of 8 puts the banner at x 8 to 480 and y 560 to 580, under the screenshot column.
constexpr ControlSpec banner = homePageBanner("Image6");

// Close covers x 488 to 710 and y 552 to 583, right of the banner and below the panel.
constexpr ControlSpec close = closePicture("Image5", 488, 552);

// Its foot lies under the banner.
constexpr ControlSpec nightFightInSantaIlda = illustration(
    "Image4", {8, 440, 200, 140}, "features/Image4.jpg", "Night fight in Santa Ilda",
    "At night on a neon-lit street, Rafe and three crew members in sky blue shoot it out with orange-vested "
    "raiders, under the message Defend Santa Ilda!");

// Third in the column at y 296, 144 below the one above it; 140 high, so each gap is 4 pixels.
constexpr ControlSpec airboatChase = illustration(
    "Image3", {8, 296, 200, 140}, "features/Image3.jpg", "Airboat chase",
    "Rafe's white airboat chases a gunman's airboat down a channel through the marsh reeds, the gunman firing back, "
    "a house on stilts on the far bank.");

// Second in the column at y 152 to 292.
constexpr ControlSpec burgerCounter = illustration(
    "Image2", {8, 152, 200, 140}, "features/Image2.jpg", "Burger counter",
    "Rafe stands at a Big Bolo Burgers counter below its menu boards of burgers, the meal menu and his fat meter "
    "shown on the screen.");

// Topmost in the column at y 8 to 148, level with the panel's top edge.
constexpr ControlSpec rooftopSprint = illustration(
    "Image1", {8, 8, 200, 140}, "features/Image1.jpg", "Rooftop sprint",
    "Rafe sprints across the tiled rooftops of the old town at sunset, the estuary and the red bridge behind him.");

// In stored order: the first listed lies on top.
constexpr const ControlSpec *kControls[] = {
    &text, &banner, &close, &nightFightInSantaIlda, &airboatChase, &burgerCounter, &rooftopSprint,
};

} // namespace features

// Built from topicPage alone, with no background colour set, unlike Clothing.
constexpr FormSpec Features = topicPage("Features", "Vostrel: Features", 720, 587, features::kControls);

// If isWellFormed rejects this spec, the build fails.
static_assert(isWellFormed(Features));

} // namespace vostrel::forms
