#pragma once

// The controls of the guide's forms that tests name, found in the forms' layouts by the names the
// layouts give them: the forms keep their controls to themselves. Each comes with the name a test
// reads more easily (the menu's buttons by the word drawn on them).

#include "forms.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace vostrel::test {

// The control of a form with this name; a layout without one fails the test program at start.
inline const ControlSpec &controlNamed(const FormSpec &form, std::string_view name)
{
    for (const ControlSpec *control : form.controls) {
        if (control->name == name)
            return *control;
    }
    throw std::logic_error("the form " + std::string(form.name) + " has no control " + std::string(name));
}

namespace load {
inline const ControlSpec &timer = controlNamed(forms::Load, "Timer1");
inline const ControlSpec &homePageLine = controlNamed(forms::Load, "Image1"); // over the drawn address
} // namespace load

// The menu's click areas, each named after the button drawn beneath it.
namespace menu {
inline const ControlSpec &features = controlNamed(forms::Vostrel, "Image1");
inline const ControlSpec &cheats = controlNamed(forms::Vostrel, "Image2");
inline const ControlSpec &weapons = controlNamed(forms::Vostrel, "Image3");
inline const ControlSpec &clothing = controlNamed(forms::Vostrel, "Image4");
inline const ControlSpec &eating = controlNamed(forms::Vostrel, "Image5");
inline const ControlSpec &walkthrough = controlNamed(forms::Vostrel, "Image6");
inline const ControlSpec &gangs = controlNamed(forms::Vostrel, "Image7");
inline const ControlSpec &vehicles = controlNamed(forms::Vostrel, "Image8");
inline const ControlSpec &locations = controlNamed(forms::Vostrel, "Image9");
inline const ControlSpec &overview = controlNamed(forms::Vostrel, "Image10");
inline const ControlSpec &zavev = controlNamed(forms::Vostrel, "Image11");
inline const ControlSpec &exit = controlNamed(forms::Vostrel, "Label1");
} // namespace menu

namespace quillon {
inline const ControlSpec &webView = controlNamed(forms::Quillon, "W");
inline const ControlSpec &close = controlNamed(forms::Quillon, "Image5");
inline const ControlSpec &aboutLine = controlNamed(forms::Quillon, "Label1");
} // namespace quillon

// Every topic page has a text panel, a home-page banner and a Close picture.
namespace overview {
inline const ControlSpec &text = controlNamed(forms::Overview, "Text1");
inline const ControlSpec &banner = controlNamed(forms::Overview, "Image1");
inline const ControlSpec &close = controlNamed(forms::Overview, "Image5");
inline const ControlSpec &pcBoxCover = controlNamed(forms::Overview, "Image2");
} // namespace overview
namespace features {
inline const ControlSpec &text = controlNamed(forms::Features, "Text1");
inline const ControlSpec &banner = controlNamed(forms::Features, "Image6");
inline const ControlSpec &close = controlNamed(forms::Features, "Image5");
} // namespace features
namespace cheats {
inline const ControlSpec &text = controlNamed(forms::Cheats, "Text1");
inline const ControlSpec &banner = controlNamed(forms::Cheats, "Image6");
inline const ControlSpec &close = controlNamed(forms::Cheats, "Image5");
} // namespace cheats
namespace weapons {
inline const ControlSpec &leftText = controlNamed(forms::Weapons, "Weapons");
inline const ControlSpec &rightText = controlNamed(forms::Weapons, "Text1");
inline const ControlSpec &banner = controlNamed(forms::Weapons, "Image42");
inline const ControlSpec &close = controlNamed(forms::Weapons, "Image5");
inline const ControlSpec &knuckleIron = controlNamed(forms::Weapons, "Image4"); // the grid's first picture
} // namespace weapons
namespace clothing {
inline const ControlSpec &text = controlNamed(forms::Clothing, "Text1");
inline const ControlSpec &banner = controlNamed(forms::Clothing, "Image8");
inline const ControlSpec &close = controlNamed(forms::Clothing, "Image7");
inline const ControlSpec &kickbackLogo = controlNamed(forms::Clothing, "Image1");
} // namespace clothing
namespace eating {
inline const ControlSpec &text = controlNamed(forms::Eating, "Text1");
inline const ControlSpec &banner = controlNamed(forms::Eating, "Image6");
inline const ControlSpec &close = controlNamed(forms::Eating, "Image7");
} // namespace eating
namespace walkthrough {
inline const ControlSpec &text = controlNamed(forms::Walkthrough, "Text1");
inline const ControlSpec &banner = controlNamed(forms::Walkthrough, "Image7");
inline const ControlSpec &close = controlNamed(forms::Walkthrough, "Image5");
} // namespace walkthrough
namespace gangs {
inline const ControlSpec &text = controlNamed(forms::Gangs, "Text1");
inline const ControlSpec &banner = controlNamed(forms::Gangs, "Image6");
inline const ControlSpec &close = controlNamed(forms::Gangs, "Image5");
} // namespace gangs
namespace vehicles {
inline const ControlSpec &text = controlNamed(forms::Vehicles, "Text1");
inline const ControlSpec &banner = controlNamed(forms::Vehicles, "Image6");
inline const ControlSpec &close = controlNamed(forms::Vehicles, "Image5");
} // namespace vehicles
namespace locations {
inline const ControlSpec &text = controlNamed(forms::Locations, "Text1");
inline const ControlSpec &banner = controlNamed(forms::Locations, "Image6");
inline const ControlSpec &close = controlNamed(forms::Locations, "Image5");
} // namespace locations

} // namespace vostrel::test
