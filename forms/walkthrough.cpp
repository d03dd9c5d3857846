// The Walkthrough page: the story's first missions, one by one.
#include "forms.h"
#include "shared.h"

namespace vostrel::forms {

namespace walkthrough {

// This is the same rectangle as the Vehicles panel: 10 pixels right of the 150-wide picture
// column, ending at 713 across and 545 down.
constexpr ControlSpec text = textPanel("Text1", {168, 8, 545, 537}, "walkthrough/Text1.txt", "Walkthrough-Guide");

constexpr ControlSpec banner = homePageBanner("Image7");

// Its last row lies under the banner.
constexpr ControlSpec clockTowerPictures = illustration(
    "Image6", {8, 456, 150, 105}, "walkthrough/Image6.jpg", "Clock Tower Pictures",
    "Mission Clock Tower Pictures: from the top of the clock tower, a camera's viewfinder frames Sorrel Family men "
    "and two black limousines in the arcaded square below.");

// The five pictures sit on a 112-pixel pitch down the left column, with Off the Ferry at y 8, Lose
// the Hooks! at 120, Rooftop Roll Call at 232, this one at 344 and Clock Tower Pictures at 456.
// The missions therefore read from the top while being declared from the bottom.
constexpr ControlSpec fishMarketMoney = illustration(
    "Image4", {8, 344, 150, 105}, "walkthrough/Image4.jpg", "Fish Market Money",
    "Mission Fish Market Money: Rafe pulls away from the arched fish market quay in a white speedboat with a red "
    "stripe.");

constexpr ControlSpec rooftopRollCall = illustration(
    "Image3", {8, 232, 150, 105}, "walkthrough/Image3.jpg", "Rooftop Roll Call",
    "Mission Rooftop Roll Call: Rafe runs across the tiled rooftops of the old town with his crew, the estuary "
    "behind them, all four members found.");

constexpr ControlSpec loseTheHooks = illustration(
    "Image2", {8, 120, 150, 105}, "walkthrough/Image2.jpg", "Lose the Hooks!",
    "Mission Lose the Hooks!: a stolen car races down an aisle of stacked containers under a yellow gantry while "
    "orange-vested dockers shoot after it.");

// This is the top of the column at y 8, level with the text panel's top edge.
constexpr ControlSpec offTheFerry = illustration(
    "Image1", {8, 8, 150, 105}, "walkthrough/Image1.jpg", "Off the Ferry",
    "Mission Off the Ferry: at dawn Rafe stands at the bow rail of the prison ferry as it comes in to the docks "
    "under red container cranes.");

// This is the same spot as on the Vehicles page, below the text panel's bottom at 545.
constexpr ControlSpec close = closePicture("Image5", 488, 552);

// In stored order: the first listed lies on top.
constexpr const ControlSpec *kControls[] = {
    &text, &banner, &clockTowerPictures, &fishMarketMoney, &rooftopRollCall, &loseTheHooks, &offTheFerry, &close,
};

} // namespace walkthrough

// The page has the same 720 x 587 size as the Vehicles page, whose panel and close positions are
// reused above.
constexpr FormSpec Walkthrough
    = topicPage("Walkthrough", "Vostrel: Walktrough-Guide", 720, 587, walkthrough::kControls);

// This is checked at compile time, so a layout that isWellFormed rejects stops the build.
static_assert(isWellFormed(Walkthrough));

} // namespace vostrel::forms
