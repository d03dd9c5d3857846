#pragma once

// Find in the guide, as the guide offers it: the pages it searches, in the main menu's order,
// and the find window that belongs to the menu (Ctrl+F there).

#include "formspec.h"

#include <QString>

#include <span>

namespace vostrel {
class FindWindow;
}

namespace vostrel::forms {

// The ten topic pages in the order the menu's buttons read, the left column then the right:
// Features, Clothing, Eating, Gangs, Locations, Cheats, Weapons, Walkthrough, Vehicles, Overview.
std::span<const FormSpec *const> pagesInMenuOrder();

// Shows the menu's find window in front, built on first use. Words, when given, are searched for.
FindWindow &showFindWindow(Form &menu, const QString &words = QString());

// The menu's Ctrl+F.
void openFindWindow(Form &menu);

} // namespace vostrel::forms
