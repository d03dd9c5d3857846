// The Clothing page: the six clothing chains and what they sell, on light grey.
#include "forms.h"
#include "shared.h"

namespace vostrel::forms {

namespace clothing {

// The panel starts at x 240, not 216 as on the other pages, to clear the 224-wide Marlowe & Keir
// logo, which ends at x 232; it still ends at x 713.
constexpr ControlSpec text = textPanel("Text1", {240, 8, 473, 537}, "clothing/Text1.txt", "Clothing");

// The banner keeps its default x of 8 and ends at 480, left of the Close picture at 488.
constexpr ControlSpec banner = homePageBanner("Image8");

// Close at x 488, y 552 covers y 552 to 583, clear below the panel's foot at y 545.
constexpr ControlSpec close = closePicture("Image7", 488, 552);

// Glint is the lowest logo, at y 280 to 341.
constexpr ControlSpec glintLogo
    = illustration("Image6", {8, 280, 56, 61}, "clothing/Image6.gif", "Glint logo",
                   "The Glint logo: a faceted silver diamond on black with the word GLINT below it.");

// The logos do not stand on screen in the order they are declared: top to bottom they are Marlowe
// & Keir (y 8), Dockside Denim (48), Kickback (112), Rowdian (152), Oxtor (216) and Glint (280),
// with 3 pixels between each.
constexpr ControlSpec docksideDenimLogo = illustration(
    "Image5", {8, 48, 126, 61}, "clothing/Image5.gif", "Dockside Denim logo",
    "The Dockside Denim logo: DOCKSIDE above DENIM in white on indigo inside an orange stitched border, a copper "
    "rivet at the left.");

// At 224 wide this is the widest logo and sets where the panel begins.
constexpr ControlSpec marloweKeirLogo = illustration(
    "Image4", {8, 8, 224, 37}, "clothing/Image4.gif", "Marlowe & Keir logo",
    "The Marlowe & Keir logo: MARLOWE & KEIR in gold serif capitals on deep navy between thin gold rules.");

// At y 152 to 213 it sits between Kickback above and Oxtor below.
constexpr ControlSpec rowdianLogo = illustration(
    "Image3", {8, 152, 120, 61}, "clothing/Image3.gif", "Rowdian logo",
    "The Rowdian logo: ROWDIAN in dripping lime green spray-paint letters on black under a small crown.");

// At y 216 to 277 it sits between Rowdian above and Glint below.
constexpr ControlSpec oxtorLogo
    = illustration("Image2", {8, 216, 68, 61}, "clothing/Image2.gif", "Oxtor logo",
                   "The Oxtor logo: a cream ox head with curved horns on a brown square with the word OXTOR below it.");

// At y 112 to 149 it sits between Dockside Denim above and Rowdian below.
constexpr ControlSpec kickbackLogo
    = illustration("Image1", {8, 112, 125, 37}, "clothing/Image1.gif", "Kickback logo",
                   "The Kickback logo: Kickback in bold white italics on red behind three white speed streaks.");

// In stored order: the first listed lies on top.
constexpr const ControlSpec *kControls[] = {
    &text, &banner, &close, &glintLogo, &docksideDenimLogo, &marloweKeirLogo, &rowdianLogo, &oxtorLogo, &kickbackLogo,
};

} // namespace clothing

// A constexpr lambda, called at once, lets the spec from topicPage be changed before it becomes
// the constant.
constexpr FormSpec Clothing = [] {
    FormSpec spec = topicPage("Clothing", "Vostrel: Clothing", 720, 587, clothing::kControls);
    // 224 in each channel gives the light grey ground.
    spec.backColour = Rgb{224, 224, 224};
    return spec;
}();

// If isWellFormed rejects the changed spec, the build fails.
static_assert(isWellFormed(Clothing));

} // namespace vostrel::forms
