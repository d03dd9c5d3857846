// The main menu: one picture of buttons with an invisible click area over each.
#include "form.h"
#include "formregistry.h"
#include "forms.h"
#include "shared.h"

namespace vostrel::forms {

namespace menu {

namespace {

template <const FormSpec &Target>
void showForm(Form &me)
{
    me.registry().Show(Target);
}

void endProgram(Form &me)
{
    me.registry().End();
}

// An invisible click area over a button drawn in the menu picture, named by the word on it.
constexpr ControlSpec clickArea(std::string_view name, Rect rect, Handler onClick, std::string_view word)
{
    return {.name = name, .kind = ControlKind::Image, .rect = rect, .onClick = onClick, .screenReader = {.name = word}};
}

} // namespace

constexpr ControlSpec zavev = clickArea("Image11", {224, 368, 193, 41}, showQuillon, "Zavev");
constexpr ControlSpec overview = clickArea("Image10", {424, 416, 209, 41}, showForm<Overview>, "Overview");
constexpr ControlSpec locations = clickArea("Image9", {8, 416, 209, 49}, showForm<Locations>, "Locations");
constexpr ControlSpec vehicles = clickArea("Image8", {424, 368, 209, 41}, showForm<Vehicles>, "Vehicles");
constexpr ControlSpec gangs = clickArea("Image7", {8, 368, 209, 41}, showForm<Gangs>, "Gangs");
constexpr ControlSpec walkthrough
    = clickArea("Image6", {424, 320, 209, 41}, showForm<Walkthrough>, "Walkthrough-Guide");
constexpr ControlSpec eating = clickArea("Image5", {8, 320, 209, 41}, showForm<Eating>, "Eating");
constexpr ControlSpec clothing = clickArea("Image4", {8, 264, 209, 49}, showForm<Clothing>, "Clothing");
constexpr ControlSpec weapons = clickArea("Image3", {424, 264, 209, 49}, showForm<Weapons>, "Weapons");
constexpr ControlSpec cheats = clickArea("Image2", {424, 216, 209, 41}, showForm<Cheats>, "Cheats");
constexpr ControlSpec features = clickArea("Image1", {8, 216, 209, 41}, showForm<Features>, "Features");
constexpr ControlSpec exit{
    .name = "Label1",
    .kind = ControlKind::Label,
    .rect = {232, 424, 185, 33},
    .transparent = true,
    .onClick = endProgram,
    .keyboard = {.tabIndex = 0},
    .screenReader = {.name = "Exit"},
};

// In stored order: no two areas overlap.
constexpr const ControlSpec *kControls[] = {
    &zavev,  &overview, &locations, &vehicles, &gangs,    &walkthrough,
    &eating, &clothing, &weapons,   &cheats,   &features, &exit,
};

// The buttons as they read: the left column top to bottom, the middle, then the right column.
constexpr const ControlSpec *kReadingOrder[] = {
    &features, &clothing, &eating,      &gangs,    &locations, // left
    &zavev,    &exit,                                          // middle
    &cheats,   &weapons,  &walkthrough, &vehicles, &overview,  // right
};

// The ten topic pages as their buttons read, the left column then the right.
constexpr const FormSpec *kTopics[] = {
    &Features, &Clothing, &Eating, &Gangs, &Locations, &Cheats, &Weapons, &Walkthrough, &Vehicles, &Overview,
};

} // namespace menu

constexpr FormSpec Vostrel{
    .name = "Vostrel",
    .caption = "Zivizerozo Zavev Vostrel",
    .clientWidth = 640,
    .clientHeight = 466,
    .border = Border::None,
    .maxButton = false,
    .minButton = false,
    .backPicture = "vostrel/MenuArt.gif",
    .icon = AppIcon,
    .controls = menu::kControls,
    .keyboardButtons = menu::kReadingOrder,
    .pages = menu::kTopics,
};

static_assert(isWellFormed(Vostrel));

} // namespace vostrel::forms
