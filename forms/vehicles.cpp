// The Vehicles page: the catalogue of vehicles, beside four of them.
#include "forms.h"
#include "shared.h"

namespace vostrel::forms {

namespace {

// In stored order: the first listed lies on top.
constexpr ControlSpec kControls[] = {
    textPanel("Text1", {168, 8, 545, 537}, "vehicles/Text1.txt"),
    homePageBanner("Image6"),
    illustration("Image4", {8, 344, 150, 105}, "vehicles/Image4.jpg"),
    illustration("Image3", {8, 232, 150, 105}, "vehicles/Image3.jpg"),
    illustration("Image2", {8, 120, 150, 105}, "vehicles/Image2.jpg"),
    illustration("Image1", {8, 8, 150, 105}, "vehicles/Image1.jpg"),
    closePicture("Image5", 488, 552),
};

} // namespace

constinit const FormSpec Vehicles = topicPage("Vehicles", "Vostrel: Vehicles", 720, 587, kControls);

} // namespace vostrel::forms
