// The Walkthrough page: the story's first missions, one by one.
#include "forms.h"
#include "shared.h"

namespace vostrel::forms {

namespace {

// In stored order: the first listed lies on top.
constexpr ControlSpec kControls[] = {
    textPanel("Text1", {168, 8, 545, 537}, "walkthrough/Text1.txt"),
    homePageBanner("Image7"),
    illustration("Image6", {8, 456, 150, 105}, "walkthrough/Image6.jpg"), // its last row lies under the banner
    illustration("Image4", {8, 344, 150, 105}, "walkthrough/Image4.jpg"),
    illustration("Image3", {8, 232, 150, 105}, "walkthrough/Image3.jpg"),
    illustration("Image2", {8, 120, 150, 105}, "walkthrough/Image2.jpg"),
    illustration("Image1", {8, 8, 150, 105}, "walkthrough/Image1.jpg"),
    closePicture("Image5", 488, 552),
};

} // namespace

constinit const FormSpec Walkthrough = topicPage("Walkthrough", "Vostrel: Walktrough-Guide", 720, 587, kControls);

} // namespace vostrel::forms
