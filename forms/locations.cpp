// The Locations page: the three cities and the countryside, district by district.
#include "forms.h"
#include "shared.h"

namespace vostrel::forms {

namespace {

// In stored order: the first listed lies on top.
constexpr ControlSpec kControls[] = {
    textPanel("Text1", {216, 8, 497, 537}, "locations/Text1.txt", "Locations"),
    homePageBanner("Image6"),
    // The countryside; its foot lies under the banner.
    illustration("Image4", {8, 440, 200, 140}, "locations/Image4.jpg", "Oldenvale",
                 "The countryside: rows of vines either side of a gravel lane lined with cypresses, climbing to a "
                 "manor with a red tiled roof."),
    illustration("Image3", {8, 296, 200, 140}, "locations/Image3.jpg", "Bellcaster",
                 "Bellcaster at dusk: a green tram and a yellow taxi on a wide street between tall towers with lit "
                 "windows."),
    illustration("Image2", {8, 152, 200, 140}, "locations/Image2.jpg", "Port Varenne",
                 "Port Varenne: a cobbled street of the old port lined with shops and bistros, ending at a "
                 "twin-towered basilica with a rose window."),
    illustration("Image1", {8, 8, 200, 140}, "locations/Image1.jpg", "Alvarenza",
                 "Alvarenza: a steep lane between tall painted houses of the old town, the yellow funicular car on its "
                 "rails and the estuary below."),
    closePicture("Image5", 488, 552),
};

} // namespace

constinit const FormSpec Locations = topicPage("Locations", "Vostrel: Locations", 720, 587, kControls);

} // namespace vostrel::forms
