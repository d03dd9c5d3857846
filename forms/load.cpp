// The splash: shown at start, replaced by the main menu after five seconds.
#include "form.h"
#include "formregistry.h"
#include "forms.h"
#include "shared.h"

namespace vostrel::forms {

namespace {

// Enter, Space or Escape skips the wait: the timer's own handler runs at once.
constexpr Key kSkipKeys[] = {Key::Enter, Key::Space, Key::Escape};

constexpr ControlSpec kControls[] = {
    {.name = "Timer1",
     .kind = ControlKind::Timer,
     .interval = 5000,
     .onTimer =
         [](Form &me) {
             me.registry().Show(Vostrel);
             me.registry().Unload(Load);
         },
     .keys = kSkipKeys},
    // Over the home-page line drawn in the splash picture.
    {.name = "Image1",
     .kind = ControlKind::Image,
     .rect = {8, 456, 273, 17},
     .cursor = HandCursor,
     .onClick = showQuillon,
     .accessibleName = HomePageUrl,
     .role = Role::Link},
};

} // namespace

constinit const FormSpec Load{
    .name = "Load",
    .caption = "Form1",
    .clientWidth = 640,
    .clientHeight = 479,
    .border = Border::None,
    .showInTaskbar = false,
    .backPicture = "load/SplashArt.jpg",
    .icon = AppIcon,
    .controls = kControls,
    .description = "Zivizerozo Zavev Vostrel is starting",
};

} // namespace vostrel::forms
