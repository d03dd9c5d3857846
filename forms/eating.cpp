// The Eating page: food, fitness and the three restaurant chains.
#include "forms.h"
#include "shared.h"

namespace vostrel::forms {

namespace {

// In stored order: the first listed lies on top.
constexpr ControlSpec kControls[] = {
    textPanel("Text1", {216, 8, 497, 537}, "eating/Text1.txt"),
    homePageBanner("Image6"),
    illustration("Image5", {8, 280, 200, 59}, "eating/Image5.gif"), // the third restaurant chain
    illustration("Image4", {8, 216, 200, 59}, "eating/Image4.gif"), // the second restaurant chain
    illustration("Image3", {8, 152, 200, 59}, "eating/Image3.gif"), // the first restaurant chain
    illustration("Image2", {112, 8, 100, 135}, "eating/Image2.jpg"), // the hero, fat
    illustration("Image1", {8, 8, 100, 136}, "eating/Image1.jpg"), // the hero, fit
    closePicture("Image7", 488, 552),
};

} // namespace

constinit const FormSpec Eating = topicPage("Eating", "Vostrel: Eating", 720, 587, kControls);

} // namespace vostrel::forms
