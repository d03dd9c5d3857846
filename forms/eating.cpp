// The Eating page: food, fitness and the three restaurant chains.
#include "forms.h"
#include "shared.h"

namespace vostrel::forms {

namespace eating {

constexpr ControlSpec text = textPanel("Text1", {216, 8, 497, 537}, "eating/Text1.txt", "Eating");

constexpr ControlSpec banner = homePageBanner("Image6");

// The third restaurant chain.
constexpr ControlSpec cluckhouseLogo = illustration(
    "Image5", {8, 280, 200, 59}, "eating/Image5.gif", "Cluckhouse logo",
    "The Cluckhouse logo: a red rooster's head on a yellow disc beside CLUCKHOUSE in chunky royal blue letters over "
    "FRIED CHICKEN.");

// The second restaurant chain.
constexpr ControlSpec pizzaPirataLogo = illustration(
    "Image4", {8, 216, 200, 59}, "eating/Image4.gif", "Pizza Pirata logo",
    "The Pizza Pirata logo: a pizza slice wearing an eye-patch beside PIZZA PIRATA in slanted white italics on dark "
    "green, a red and white stripe along the foot.");

// The first restaurant chain.
constexpr ControlSpec bigBoloBurgersLogo = illustration(
    "Image3", {8, 152, 200, 59}, "eating/Image3.gif", "Big Bolo Burgers logo",
    "The Big Bolo Burgers logo: a smiling burger in a brown cowboy hat beside BIG BOLO in brown rope lettering on "
    "yellow, over BURGERS on a red ribbon.");

// The hero, fat.
constexpr ControlSpec rafeFat = illustration(
    "Image2", {112, 8, 100, 135}, "eating/Image2.jpg", "Rafe, fat",
    "Rafe Ostrander grown fat, in the same pose and clothes: his belly hangs over his belt, his face is round with "
    "a double chin and his jacket hangs open.");

// The hero, fit.
constexpr ControlSpec rafeFit = illustration(
    "Image1", {8, 8, 100, 136}, "eating/Image1.jpg", "Rafe, fit",
    "Rafe Ostrander fit, standing in a spotlight: lean, his olive jacket zipped half-way over a white vest, with "
    "dark cargo trousers and white trainers.");

constexpr ControlSpec close = closePicture("Image7", 488, 552);

// In stored order: the first listed lies on top.
constexpr const ControlSpec *kControls[] = {
    &text, &banner, &cluckhouseLogo, &pizzaPirataLogo, &bigBoloBurgersLogo, &rafeFat, &rafeFit, &close,
};

} // namespace eating

constexpr FormSpec Eating = topicPage("Eating", "Vostrel: Eating", 720, 587, eating::kControls);

static_assert(isWellFormed(Eating));

} // namespace vostrel::forms
