// The Gangs page: territory, recruiting and every gang, beside four gang pictures.
#include "forms.h"
#include "shared.h"

namespace vostrel::forms {

namespace {

// In stored order: the first listed lies on top.
constexpr ControlSpec kControls[] = {
    textPanel("Text1", {216, 8, 497, 539}, "gangs/Text1.txt"),
    homePageBanner("Image6"),
    illustration("Image4", {8, 440, 200, 140}, "gangs/Image4.jpg"), // its foot lies under the banner
    illustration("Image3", {8, 296, 200, 140}, "gangs/Image3.jpg"),
    illustration("Image2", {8, 152, 200, 140}, "gangs/Image2.jpg"),
    illustration("Image1", {8, 8, 200, 140}, "gangs/Image1.jpg"),
    closePicture("Image5", 488, 552),
};

} // namespace

constinit const FormSpec Gangs = topicPage("Gangs", "Vostrel: Gangs", 720, 587, kControls);

} // namespace vostrel::forms
