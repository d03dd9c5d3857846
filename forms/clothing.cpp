// The Clothing page: the six clothing chains and what they sell, on light grey.
#include "forms.h"
#include "shared.h"

namespace vostrel::forms {

namespace {

// In stored order: the first listed lies on top.
constexpr ControlSpec kControls[] = {
    textPanel("Text1", {240, 8, 473, 537}, "clothing/Text1.txt"),
    homePageBanner("Image8"),
    closePicture("Image7", 488, 552),
    illustration("Image6", {8, 280, 56, 61}, "clothing/Image6.gif"),
    illustration("Image5", {8, 48, 126, 61}, "clothing/Image5.gif"),
    illustration("Image4", {8, 8, 224, 37}, "clothing/Image4.gif"),
    illustration("Image3", {8, 152, 120, 61}, "clothing/Image3.gif"),
    illustration("Image2", {8, 216, 68, 61}, "clothing/Image2.gif"),
    illustration("Image1", {8, 112, 125, 37}, "clothing/Image1.gif"),
};

} // namespace

constinit const FormSpec Clothing = [] {
    FormSpec spec = topicPage("Clothing", "Vostrel: Clothing", 720, 587, kControls);
    spec.backColour = Rgb{224, 224, 224};
    return spec;
}();

} // namespace vostrel::forms
