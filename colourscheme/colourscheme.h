#pragma once

// Light or dark, as the desktop prefers. What shows text follows the desktop's colour scheme: the
// text panels, the web view (its own page takes matching colours) and every window a form owns
// (the find window), the find bars with their panels. Pictures, form backgrounds and labels keep
// their colours.
//
// The preference is the freedesktop settings portal's (desktoppreference.h), followed while the
// guide runs. Where the desktop says nothing, the application palette speaks for it: a dark Qt or
// GTK theme is dark already. The guide only ever darkens: when the desktop prefers dark while the
// application palette is light, what shows text takes the dark colours of darkcolours.h; in every
// other case it keeps the application's own.

namespace vostrel {

class FormRegistry;

namespace colourscheme {
// Makes every window built from now on follow the desktop's colour scheme.
void install(FormRegistry &registry);
} // namespace colourscheme

} // namespace vostrel
