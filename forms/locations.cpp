// The Locations page: the three cities and the countryside, district by district.
#include "forms.h"
#include "shared.h"

namespace vostrel::forms {

namespace locations {

constexpr ControlSpec text = textPanel("Text1", {216, 8, 497, 537}, "locations/Text1.txt", "Locations");

constexpr ControlSpec banner = homePageBanner("Image6");

// The countryside; its foot lies under the banner.
constexpr ControlSpec oldenvale = illustration(
    "Image4", {8, 440, 200, 140}, "locations/Image4.jpg", "Oldenvale",
    "The countryside: rows of vines either side of a gravel lane lined with cypresses, climbing to a manor with a "
    "red tiled roof.");

constexpr ControlSpec bellcaster = illustration(
    "Image3", {8, 296, 200, 140}, "locations/Image3.jpg", "Bellcaster",
    "Bellcaster at dusk: a green tram and a yellow taxi on a wide street between tall towers with lit windows.");

constexpr ControlSpec portVarenne = illustration(
    "Image2", {8, 152, 200, 140}, "locations/Image2.jpg", "Port Varenne",
    "Port Varenne: a cobbled street of the old port lined with shops and bistros, ending at a twin-towered basilica "
    "with a rose window.");

constexpr ControlSpec alvarenza = illustration(
    "Image1", {8, 8, 200, 140}, "locations/Image1.jpg", "Alvarenza",
    "Alvarenza: a steep lane between tall painted houses of the old town, the yellow funicular car on its rails and "
    "the estuary below.");

constexpr ControlSpec close = closePicture("Image5", 488, 552);

// In stored order: the first listed lies on top.
constexpr const ControlSpec *kControls[] = {
    &text, &banner, &oldenvale, &bellcaster, &portVarenne, &alvarenza, &close,
};

} // namespace locations

constexpr FormSpec Locations = topicPage("Locations", "Vostrel: Locations", 720, 587, locations::kControls);

static_assert(isWellFormed(Locations));

} // namespace vostrel::forms
