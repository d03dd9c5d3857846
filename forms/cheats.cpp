// The Cheats page: the cheat codes by group, beside four screenshots.
#include "forms.h"
#include "shared.h"

namespace vostrel::forms {

namespace {

// In stored order: the first listed lies on top.
constexpr ControlSpec kControls[] = {
    textPanel("Text1", {216, 8, 497, 537}, "cheats/Text1.txt"),
    homePageBanner("Image6"),
    closePicture("Image5", 488, 552),
    illustration("Image1", {8, 8, 200, 140}, "cheats/Image1.jpg"),
    illustration("Image2", {8, 152, 200, 140}, "cheats/Image2.jpg"),
    illustration("Image3", {8, 296, 200, 140}, "cheats/Image3.jpg"),
    illustration("Image4", {8, 440, 200, 140}, "cheats/Image4.jpg"), // its foot lies under the banner
};

} // namespace

constinit const FormSpec Cheats = topicPage("Cheats", "Vostrel: Cheats", 720, 587, kControls);

} // namespace vostrel::forms
