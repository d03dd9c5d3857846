#pragma once

// Screen readers see the guide through Qt's accessibility framework. Text panels and the web view
// are standard widgets and are named where they are built; a window and its pictures and click
// areas are our own plain widgets, which a factory presents with what their layout says of them:
// a role (push button, link, graphic, static text), a name, a description and a press action
// that runs the control's Click as a mouse click does.

class QWidget;

namespace vostrel {

class FormRegistry;
struct ControlSpec;

namespace accessibility {
// Presents every window built from now on to screen readers; call it once the QApplication exists.
void install(FormRegistry &registry);
} // namespace accessibility

// Installs the factory; call it once the QApplication exists (a second call does nothing). It
// builds nothing: an interface is made only when an assistive technology asks for a control.
void installAccessibility();

// Gives a standard widget built for a control the name and description its layout sets.
void applyAccessibleText(QWidget *widget, const ControlSpec &spec);

} // namespace vostrel
