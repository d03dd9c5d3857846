// The Gangs page: territory, recruiting and every gang, beside four gang pictures.
#include "forms.h"
#include "shared.h"

namespace vostrel::forms {

namespace gangs {

// At 539 high, 2 more than the other pages' panels, it ends at y 547, still above the Close
// picture's top at 552.
constexpr ControlSpec text = textPanel("Text1", {216, 8, 497, 539}, "gangs/Text1.txt", "Gangs");

// At the default x of 8 the banner spans x 8 to 480 at y 560 to 580, which is where the lowest
// picture's foot overlaps it.
constexpr ControlSpec banner = homePageBanner("Image6");

// Its foot lies under the banner.
constexpr ControlSpec sorrelFamily = illustration(
    "Image4", {8, 440, 200, 140}, "gangs/Image4.jpg", "Sorrel Family",
    "The Sorrel Family in cream suits and maroon ties, a white-haired boss among them, on the drive of a white "
    "villa with a columned porch, a black limousine behind them.");

// Third in the column at y 296, 144 below the picture above it, 140 high.
constexpr ControlSpec lanewayKings = illustration(
    "Image3", {8, 296, 200, 140}, "gangs/Image3.jpg", "Laneway Kings",
    "Four Laneway Kings in bottle green and gold tracksuits in a narrow lane covered in graffiti, one of them "
    "spraying gold paint on the wall.");

// Second in the column at y 152 to 292.
constexpr ControlSpec lesCorbeaux = illustration(
    "Image2", {8, 152, 200, 140}, "gangs/Image2.jpg", "Les Corbeaux",
    "Les Corbeaux in slate grey and mustard yellow by their motorbikes and a burning brazier under brick rail "
    "arches at night, a lit train crossing the viaduct above.");

// Topmost in the column at y 8 to 148.
constexpr ControlSpec osTelhados = illustration(
    "Image1", {8, 8, 200, 140}, "gangs/Image1.jpg", "Os Telhados",
    "Four Os Telhados members in sky blue and white on a tiled roof terrace above the old town, one of them waving, "
    "the estuary and the red bridge behind them.");

// Close covers x 488 to 710 and y 552 to 583, right of the banner's end at 480.
constexpr ControlSpec close = closePicture("Image5", 488, 552);

// In stored order: the first listed lies on top.
constexpr const ControlSpec *kControls[] = {
    &text, &banner, &sorrelFamily, &lanewayKings, &lesCorbeaux, &osTelhados, &close,
};

} // namespace gangs

// Built from topicPage alone, so it has no background colour of its own.
constexpr FormSpec Gangs = topicPage("Gangs", "Vostrel: Gangs", 720, 587, gangs::kControls);

// If isWellFormed rejects this spec, the build fails.
static_assert(isWellFormed(Gangs));

} // namespace vostrel::forms
