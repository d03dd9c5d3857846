#pragma once

// Finding words in the guide: in one text panel (findbar.h, Ctrl+F in the panel) and in every
// page at once (findwindow.h, Ctrl+F on the main menu), both with the matching of textsearch.h.

namespace vostrel {

class FormRegistry;

namespace find {
// Gives every text panel built from now on its find bar.
void install(FormRegistry &registry);
} // namespace find

} // namespace vostrel
