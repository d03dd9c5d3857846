// The main menu: one picture of buttons with an invisible click area over each.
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

constexpr ControlSpec clickArea(std::string_view name, Rect rect, Handler onClick)
{
    return {.name = name, .kind = ControlKind::Image, .rect = rect, .onClick = onClick};
}

constexpr ControlSpec kControls[] = {
    clickArea("Image11", {224, 368, 193, 41}, showQuillon), // Zavev
    clickArea("Image10", {424, 416, 209, 41}, show<Overview>),
    clickArea("Image9", {8, 416, 209, 49}, show<Locations>),
    clickArea("Image8", {424, 368, 209, 41}, show<Vehicles>),
    clickArea("Image7", {8, 368, 209, 41}, show<Gangs>),
    clickArea("Image6", {424, 320, 209, 41}, show<Walkthrough>), // Walkthrough-Guide
    clickArea("Image5", {8, 320, 209, 41}, show<Eating>),
    clickArea("Image4", {8, 264, 209, 49}, show<Clothing>),
    clickArea("Image3", {424, 264, 209, 49}, show<Weapons>),
    clickArea("Image2", {424, 216, 209, 41}, show<Cheats>),
    clickArea("Image1", {8, 216, 209, 41}, show<Features>),
    {.name = "Label1", // Exit
     .kind = ControlKind::Label,
     .rect = {232, 424, 185, 33},
     .transparent = true,
     .tabIndex = 0,
     .onClick = [](Form &me) { me.registry().End(); }},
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
};

} // namespace vostrel::forms
