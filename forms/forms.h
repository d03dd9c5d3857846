#pragma once

// The thirteen forms of the guide, one unit each, and the registry's table of them; with the
// controls that code outside their own form names (the menu's keyboard order, the about window's
// web view, the tests), each defined in its form's unit.

#include "formspec.h"

#include <span>

namespace vostrel::forms {

extern const FormSpec Load;    // the splash
extern const FormSpec Vostrel; // the main menu
extern const FormSpec Quillon; // the about window
extern const FormSpec Overview;
extern const FormSpec Features;
extern const FormSpec Cheats;
extern const FormSpec Weapons;
extern const FormSpec Clothing;
extern const FormSpec Eating;
extern const FormSpec Walkthrough;
extern const FormSpec Gangs;
extern const FormSpec Vehicles;
extern const FormSpec Locations;

// The registry's table, in its fixed order; the first entry is the start-up form.
std::span<const FormSpec *const> table();

// The maker's home page, shown in the about window and drawn in the art.
inline constexpr char HomePageUrl[] = "http://www.quillonsoft.example/";

namespace load {
extern const ControlSpec timer;        // Timer1
extern const ControlSpec homePageLine; // Image1, over the home-page line drawn in the splash
} // namespace load

// The menu's click areas, each named after the button drawn beneath it.
namespace menu {
extern const ControlSpec features;    // Image1
extern const ControlSpec cheats;      // Image2
extern const ControlSpec weapons;     // Image3
extern const ControlSpec clothing;    // Image4
extern const ControlSpec eating;      // Image5
extern const ControlSpec walkthrough; // Image6
extern const ControlSpec gangs;       // Image7
extern const ControlSpec vehicles;    // Image8
extern const ControlSpec locations;   // Image9
extern const ControlSpec overview;    // Image10
extern const ControlSpec zavev;       // Image11
extern const ControlSpec exit;        // Label1
} // namespace menu

namespace quillon {
extern const ControlSpec webView;   // W
extern const ControlSpec close;     // Image5
extern const ControlSpec aboutLine; // Label1
} // namespace quillon

// Every topic page has a text panel, a home-page banner and a Close picture.
namespace overview {
extern const ControlSpec text, banner, close;
extern const ControlSpec pcBoxCover; // Image2
} // namespace overview
namespace features {
extern const ControlSpec text, banner, close;
} // namespace features
namespace cheats {
extern const ControlSpec text, banner, close;
} // namespace cheats
namespace weapons {
extern const ControlSpec leftText;  // Weapons, the first half of the catalogue
extern const ControlSpec rightText; // Text1, the second half
extern const ControlSpec banner, close;
extern const ControlSpec knuckleIron; // Image4, the grid's first picture
} // namespace weapons
namespace clothing {
extern const ControlSpec text, banner, close;
extern const ControlSpec kickbackLogo; // Image1
} // namespace clothing
namespace eating {
extern const ControlSpec text, banner, close;
} // namespace eating
namespace walkthrough {
extern const ControlSpec text, banner, close;
} // namespace walkthrough
namespace gangs {
extern const ControlSpec text, banner, close;
} // namespace gangs
namespace vehicles {
extern const ControlSpec text, banner, close;
} // namespace vehicles
namespace locations {
extern const ControlSpec text, banner, close;
} // namespace locations

} // namespace vostrel::forms
