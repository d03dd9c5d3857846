// The Locations page: the three cities and the countryside, district by district.
#include "forms.h"
#include "shared.h"

namespace vostrel::forms {

namespace {

// In stored order: the first listed lies on top.
constexpr ControlSpec kControls[] = {
    textPanel("Text1", {216, 8, 497, 537}, "locations/Text1.txt"),
    homePageBanner("Image6"),
    illustration("Image4", {8, 440, 200, 140}, "locations/Image4.jpg"), // the countryside; its foot lies under the banner
    illustration("Image3", {8, 296, 200, 140}, "locations/Image3.jpg"),
    illustration("Image2", {8, 152, 200, 140}, "locations/Image2.jpg"),
    illustration("Image1", {8, 8, 200, 140}, "locations/Image1.jpg"),
    closePicture("Image5", 488, 552),
};

} // namespace

constinit const FormSpec Locations = topicPage("Locations", "Vostrel: Locations", 720, 587, kControls);

} // namespace vostrel::forms
