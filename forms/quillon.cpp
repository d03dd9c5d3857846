// The about window: the maker's name and its home page, live, in a web view.
#include "form.h"
#include "formregistry.h"
#include "forms.h"
#include "shared.h"
#include "webbrowser.h"

namespace vostrel::forms {

namespace {

constexpr FontSpec kAboutFont{.face = "Arial", .points = 9.75, .weight = 700};

constexpr ControlSpec kControls[] = {
    {.name = "W", .kind = ControlKind::WebBrowser, .rect = {8, 56, 721, 497}, .tabIndex = 0},
    closePicture("Image5", 504, 560),
    {.name = "Label1",
     .kind = ControlKind::Label,
     .rect = {8, 8, 721, 41},
     .caption = "Quillon Soft (http://www.quillonsoft.example/) 2005 - \"Zivizerozo about Vostrel\". "
                "guide@quillonsoft.example",
     .textColour = Rgb{128, 0, 0},
     .align = Align::Centre,
     .font = &kAboutFont,
     .tabIndex = 1},
};

} // namespace

constinit const FormSpec Quillon{
    .name = "Quillon",
    .caption = "Quillon Soft",
    .clientWidth = 734,
    .clientHeight = 596,
    .border = Border::FixedSingle,
    .maxButton = false,
    .minButton = false,
    .icon = AppIcon,
    .controls = kControls,
    .onLoad = [](Form &me) { me.webBrowser("W").Navigate(HomePageUrl); },
};

} // namespace vostrel::forms
