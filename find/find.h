#pragma once

// Finding words in the guide: in one text panel (findbar.h, Ctrl+F in the panel) and in every
// page a window leads to at once (findwindow.h, Ctrl+F on the main menu), both with the matching
// of textsearch.h.

#include <QString>

namespace vostrel {

class FindWindow;
class Form;
class FormRegistry;

namespace find {

// Gives every text panel built from now on its find bar, and every window built from now on that
// leads to pages (FormSpec::pages) its find window over them.
void install(FormRegistry &registry);

// Shows the find window of a window that leads to pages, in front, built on first use. Words,
// when given, are searched for.
FindWindow &showFindWindow(Form &owner, const QString &words = QString());

} // namespace find

} // namespace vostrel
