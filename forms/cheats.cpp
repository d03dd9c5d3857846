// The Cheats page: the cheat codes by group, beside four screenshots.
#include "forms.h"
#include "shared.h"

namespace vostrel::forms {

namespace cheats {

// The panel begins at x 216, just right of the 200-wide screenshots at x 8, and its 497 by 537
// reaches x 713 and y 545, inside the 720 by 587 page.
constexpr ControlSpec text = textPanel("Text1", {216, 8, 497, 537}, "cheats/Text1.txt", "Cheats");

// At the default x of 8 it runs to x 480 along y 560 to 580; clicking it opens the about window.
constexpr ControlSpec banner = homePageBanner("Image6");

// At x 488 it starts just past the banner's right end at 480 and, 222 by 31, covers x 488 to 710
// and y 552 to 583.
constexpr ControlSpec close = closePicture("Image5", 488, 552);

// The four screenshots stack in one column at y 8, 152, 296 and 440: each is 140 high, leaving a
// 4-pixel gap.
constexpr ControlSpec pinkTraffic = illustration(
    "Image1", {8, 8, 200, 140}, "cheats/Image1.jpg", "Pink traffic",
    "A downtown street between glass towers jammed with cars that have all turned pink, under the message CHEAT ON.");

constexpr ControlSpec flyingCar = illustration(
    "Image2", {8, 152, 200, 140}, "cheats/Image2.jpg", "Flying car",
    "A red sports coupe flies high over the bay, the city and a bridge low on the horizon, under the message CARS "
    "FLY.");

constexpr ControlSpec fogOnTheDocks
    = illustration("Image3", {8, 296, 200, 140}, "cheats/Image3.jpg", "Fog on the docks",
                   "Rafe walks along a quay where red cranes and stacked containers fade into thick grey fog.");

// Its foot lies under the banner.
constexpr ControlSpec tankInTheSquare = illustration(
    "Image4", {8, 440, 200, 140}, "cheats/Image4.jpg", "Tank in the square",
    "An army tank rolls into an arcaded square below a clock tower while police cars and armed officers block the "
    "far side.");

// In stored order: the first listed lies on top.
constexpr const ControlSpec *kControls[] = {
    &text, &banner, &close, &pinkTraffic, &flyingCar, &fogOnTheDocks, &tankInTheSquare,
};

} // namespace cheats

// The page keeps topicPage's frame unchanged, so it gets no background colour of its own.
constexpr FormSpec Cheats = topicPage("Cheats", "Vostrel: Cheats", 720, 587, cheats::kControls);

// If isWellFormed rejects this spec, the build fails.
static_assert(isWellFormed(Cheats));

} // namespace vostrel::forms
