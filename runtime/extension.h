#pragma once

// The one way a feature reaches the windows the runtime builds. A feature (the keyboard, screen
// readers, find, zoom...) lives in a folder of its own beside the runtime and installs an
// Extension on the FormRegistry when the program starts (FormRegistry::install), before the first
// window is built. The runtime itself knows no feature.
//
// When the registry has built a window from its layout, it records it (registry.window() returns
// it from then on) and tells every extension of it, one after another in the order they were
// installed: first each of the window's text panels, in the layout's order, then the window
// itself. The window is hidden and its load handler has not run yet; it runs once every extension
// has been told, and the window is shown after it.
//
// The order matters where two extensions work on the same widget: the later one finds what the
// earlier one added, and where both watch the widget's events, Qt asks the event filter installed
// last first. app/CMakeLists.txt lists the program's features in the order they are installed and
// says why.
//
// An exception thrown from either call is reported as a failure to show the form: the extensions
// after it are not told, the window is destroyed without being shown or its load handler run,
// and the program ends with the error report, as for a damaged picture.

namespace vostrel {

class Form;
class TextPanel;

class Extension
{
public:
    virtual ~Extension() = default;

    // A text panel of a window has been built, with its font, text and place.
    virtual void textPanelBuilt(TextPanel & /*panel*/) { }

    // A window has been built from its layout with all its controls, and recorded by its registry.
    virtual void formBuilt(Form & /*form*/) { }
};

} // namespace vostrel
