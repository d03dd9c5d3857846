#pragma once

// The thirteen forms of the guide, one unit each, and the registry's table of them.

#include "formspec.h"
#include "maker.h"

#include <span>

namespace vostrel::forms {

extern const FormSpec Load;    // the splash
extern const FormSpec Vostrel; // the main menu; its pages are the ten topic pages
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

// The maker's home page, shown in the about window and named by the splash's link.
inline constexpr char HomePageUrl[] = VOSTREL_HOME_PAGE_URL;

} // namespace vostrel::forms
