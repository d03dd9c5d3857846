// The main menu: one picture of buttons with an invisible click area over each.
#include "findinguide.h"
#include "form.h"
#include "formregistry.h"
#include "forms.h"
#include "shared.h"

namespace vostrel::forms {

namespace {

template <const FormSpec &Target>
void show(Form &me)
{
    me.registry().Show(Target);
}

// An invisible click area over a button drawn in the menu picture, named by the word on it.
constexpr ControlSpec clickArea(std::string_view name, Rect rect, Handler onClick, std::string_view word)
{
    return {.name = name, .kind = ControlKind::Image, .rect = rect, .onClick = onClick, .accessibleName = word};
}

constexpr ControlSpec kControls[] = {
    clickArea("Image11", {224, 368, 193, 41}, showQuillon, "Zavev"),
    clickArea("Image10", {424, 416, 209, 41}, show<Overview>, "Overview"),
    clickArea("Image9", {8, 416, 209, 49}, show<Locations>, "Locations"),
    clickArea("Image8", {424, 368, 209, 41}, show<Vehicles>, "Vehicles"),
    clickArea("Image7", {8, 368, 209, 41}, show<Gangs>, "Gangs"),
    clickArea("Image6", {424, 320, 209, 41}, show<Walkthrough>, "Walkthrough-Guide"),
    clickArea("Image5", {8, 320, 209, 41}, show<Eating>, "Eating"),
    clickArea("Image4", {8, 264, 209, 49}, show<Clothing>, "Clothing"),
    clickArea("Image3", {424, 264, 209, 49}, show<Weapons>, "Weapons"),
    clickArea("Image2", {424, 216, 209, 41}, show<Cheats>, "Cheats"),
    clickArea("Image1", {8, 216, 209, 41}, show<Features>, "Features"),
    {.name = "Label1",
     .kind = ControlKind::Label,
     .rect = {232, 424, 185, 33},
     .transparent = true,
     .tabIndex = 0,
     .onClick = [](Form &me) { me.registry().End(); },
     .accessibleName = "Exit"},
};

// The buttons as they read: the left column top to bottom, the middle (Zavev, Exit), then the
// right column top to bottom.
constexpr std::string_view kReadingOrder[] = {
    "Image1",  "Image4", "Image5", "Image7", "Image9",  // Features, Clothing, Eating, Gangs, Locations
    "Image11", "Label1",                                // Zavev, Exit
    "Image2",  "Image3", "Image6", "Image8", "Image10", // Cheats, Weapons, Walkthrough-Guide, Vehicles, Overview
};

// Ctrl+F opens the find window over the menu.
constexpr FormKey kKeys[] = {
    {.key = Key::CtrlF, .onKey = openFindWindow},
};

} // namespace

constinit const FormSpec Vostrel{
    .name = "Vostrel",
    .caption = "Zivizerozo Zavev Vostrel",
    .clientWidth = 640,
    .clientHeight = 466,
    .border = Border::None,
    .maxButton = false,
    .minButton = false,
    .backPicture = "vostrel/MenuArt.gif",
    .icon = AppIcon,
    .controls = kControls,
    .keyboardButtons = kReadingOrder,
    .keys = kKeys,
};

} // namespace vostrel::forms
