// The Features page: what is new in the game, beside four screenshots.
#include "forms.h"
#include "shared.h"

namespace vostrel::forms {

namespace {

// In stored order: the first listed lies on top.
constexpr ControlSpec kControls[] = {
    textPanel("Text1", {216, 8, 497, 537}, "features/Text1.txt"),
    homePageBanner("Image6"),
    closePicture("Image5", 488, 552),
    illustration("Image4", {8, 440, 200, 140}, "features/Image4.jpg"), // its foot lies under the banner
    illustration("Image3", {8, 296, 200, 140}, "features/Image3.jpg"),
    illustration("Image2", {8, 152, 200, 140}, "features/Image2.jpg"),
    illustration("Image1", {8, 8, 200, 140}, "features/Image1.jpg"),
};

} // namespace

constinit const FormSpec Features = topicPage("Features", "Vostrel: Features", 720, 587, kControls);

} // namespace vostrel::forms
