// The Overview page: facts, story and design, beside the three box covers.
#include "forms.h"
#include "shared.h"

namespace vostrel::forms {

namespace {

// In stored order: the first listed lies on top.
constexpr ControlSpec kControls[] = {
    textPanel("Text1", {160, 8, 553, 537}, "overview/Text1.txt"),
    homePageBanner("Image1"),
    closePicture("Image5", 488, 552),
    illustration("Image2", {8, 384, 141, 200}, "overview/Image2.jpg"), // the box cover for personal computers; lies over Image3, its foot under the banner
    illustration("Image3", {8, 208, 141, 200}, "overview/Image3.jpg"), // the box cover for the first console
    illustration("Image4", {8, 8, 141, 200}, "overview/Image4.jpg"), // the box cover for the second console
};

} // namespace

constinit const FormSpec Overview = topicPage("Overview", "Vostrel: Overview", 718, 588, kControls);

} // namespace vostrel::forms
