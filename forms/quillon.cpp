// The about window: the maker's name and its home page, live, in a web view; a page of the
// guide's own in its place when the home page can't be reached.
#include "aboutpage.h"
#include "form.h"
#include "formregistry.h"
#include "forms.h"
#include "shared.h"
#include "webbrowser.h"

namespace vostrel::forms {

namespace quillon {

namespace {

constexpr FontSpec kAboutFont{.face = "Arial", .points = 9.75, .weight = 700};

} // namespace

constexpr ControlSpec webView{.name = "W",
                              .kind = ControlKind::WebBrowser,
                              .rect = {8, 56, 721, 497},
                              .unreachablePage = aboutPage,
                              .keyboard = {.tabIndex = 0}};

constexpr ControlSpec close = closePicture("Image5", 504, 560);

constexpr ControlSpec aboutLine{
    .name = "Label1",
    .kind = ControlKind::Label,
    .rect = {8, 8, 721, 41},
    .caption = "Quillon Soft (" VOSTREL_HOME_PAGE_URL ") 2005 - \"Zivizerozo about Vostrel\". " VOSTREL_MAKER_EMAIL,
    .textColour = Rgb{128, 0, 0},
    .align = Align::Centre,
    .font = &kAboutFont,
    .keyboard = {.tabIndex = 1},
};

constexpr const ControlSpec *kControls[] = {&webView, &close, &aboutLine};

namespace {

// Each time the window is loaded, before it is shown.
void navigateHome(Form &me)
{
    me.control<WebBrowser>(webView).Navigate(HomePageUrl);
}

} // namespace

} // namespace quillon

constexpr FormSpec Quillon{
    .name = "Quillon",
    .caption = "Quillon Soft",
    .clientWidth = 734,
    .clientHeight = 596,
    .border = Border::FixedSingle,
    .maxButton = false,
    .minButton = false,
    .icon = AppIcon,
    .controls = quillon::kControls,
    .onLoad = quillon::navigateHome,
};

static_assert(isWellFormed(Quillon));

} // namespace vostrel::forms
