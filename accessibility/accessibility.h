#pragma once

// Screen readers see the guide through Qt's accessibility framework. Text panels and the web view
// are standard widgets and are named where they are built; a window and its pictures and click
// areas are our own plain widgets, which a factory presents with what their layout says of them:
// a role (push button, link, graphic, static text), a name, a description and a press action
// that runs the control's Click as a mouse click does.

namespace vostrel {

class FormRegistry;

namespace accessibility {
// Presents every window built from now on to screen readers; call it once the QApplication exists.
// The factory it installs builds nothing until an assistive technology asks for a control.
void install(FormRegistry &registry);
} // namespace accessibility

} // namespace vostrel
