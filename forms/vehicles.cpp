// The Vehicles page: the catalogue of vehicles, beside four of them.
#include "forms.h"
#include "shared.h"

namespace vostrel::forms {

namespace vehicles {

// The panel starts at x 168, 10 pixels right of the 150-wide picture column at x 8. It reaches 713
// across and 545 down, inside the 720 x 587 passed to topicPage below.
constexpr ControlSpec text = textPanel("Text1", {168, 8, 545, 537}, "vehicles/Text1.txt", "Vehicles");

constexpr ControlSpec banner = homePageBanner("Image6");

// The four pictures share one column on a 112-pixel pitch, 105 tall plus a 7-pixel gap. They sit
// at y 344, 232, 120 and 8 in the order declared, so the column reads upward from here.
constexpr ControlSpec skua = illustration(
    "Image4", {8, 344, 150, 105}, "vehicles/Image4.jpg", "Skua",
    "The white Skua two-seat helicopter flies over a pier on the beach, a big wheel and a wooden rollercoaster "
    "behind it, its name on a card in the corner.");

constexpr ControlSpec reedwhirr = illustration(
    "Image3", {8, 232, 150, 105}, "vehicles/Image3.jpg", "Reedwhirr",
    "The white Reedwhirr airboat with its big caged fan idles among tall reeds, its name on a card in the corner.");

constexpr ControlSpec tavrino600 = illustration(
    "Image2", {8, 120, 150, 105}, "vehicles/Image2.jpg", "Tavrino 600",
    "Rafe rides the green Tavrino 600 sport motorbike along a wooded hill road, its name on a card in the corner.");

constexpr ControlSpec cazadorGt = illustration(
    "Image1", {8, 8, 150, 105}, "vehicles/Image1.jpg", "Cazador GT",
    "The red Cazador GT sports coupe on the riverfront promenade beside a yellow arcade and a row of palms, its "
    "name on a card in the corner.");

// At 488, 552, just below the text panel's bottom edge at 545.
constexpr ControlSpec close = closePicture("Image5", 488, 552);

// In stored order: the first listed lies on top.
constexpr const ControlSpec *kControls[] = {
    &text, &banner, &skua, &reedwhirr, &tavrino600, &cazadorGt, &close,
};

} // namespace vehicles

constexpr FormSpec Vehicles = topicPage("Vehicles", "Vostrel: Vehicles", 720, 587, vehicles::kControls);

// This is checked at compile time: a layout that isWellFormed rejects stops the build instead of
// reaching the running program.
static_assert(isWellFormed(Vehicles));

} // namespace vostrel::forms
