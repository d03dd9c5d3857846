// The splash: shown at start, replaced by the main menu after five seconds.
#include "form.h"
#include "formregistry.h"
#include "forms.h"
#include "shared.h"

namespace vostrel::forms {

namespace load {

namespace {

// Enter, Space or Escape skips the wait: the timer's own handler runs at once.
constexpr Key kSkipKeys[] = {Key::Enter, Key::Space, Key::Escape};

void showMenuInsteadOfSplash(Form &me)
{
    me.registry().Show(Vostrel);
    me.registry().Unload(Load);
}

} // namespace

constexpr ControlSpec timer{
    .name = "Timer1",
    .kind = ControlKind::Timer,
    .interval = 5000,
    .onTimer = showMenuInsteadOfSplash,
    .keyboard = {.keys = kSkipKeys},
};

constexpr ControlSpec homePageLine{
    .name = "Image1",
    .kind = ControlKind::Image,
    .rect = {8, 456, 273, 17},
    .cursor = HandCursor,
    .onClick = showQuillon,
    .screenReader = {.name = HomePageUrl, .role = Role::Link},
};

constexpr const ControlSpec *kControls[] = {&timer, &homePageLine};

} // namespace load

constexpr FormSpec Load{
    .name = "Load",
    .caption = "Form1",
    .clientWidth = 640,
    .clientHeight = 479,
    .border = Border::None,
    .showInTaskbar = false,
    .backPicture = "load/SplashArt.jpg",
    .icon = AppIcon,
    .controls = load::kControls,
    .description = "Zivizerozo Zavev Vostrel is starting",
};

static_assert(isWellFormed(Load));

} // namespace vostrel::forms
