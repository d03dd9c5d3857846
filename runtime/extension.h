#pragma once

// The one way a feature reaches the windows the runtime builds. A feature (the keyboard, screen
// readers, find, zoom...) lives in a folder of its own beside the runtime and installs an
// Extension on the FormRegistry when the program starts (FormRegistry::install). The runtime then
// tells every installed extension, in the order they were installed, when a window has been
// built, so that the feature can add what it adds to it. The runtime itself knows no feature.

namespace vostrel {

class Form;
class TextPanel;

class Extension
{
public:
    virtual ~Extension() = default;

    // A text panel of a window has been built, with its font, text and place.
    virtual void textPanelBuilt(TextPanel & /*panel*/) { }

    // A window has been built from its layout with all its controls, hidden; its load handler has
    // not run yet. An exception thrown from here is reported as a failure to show the form.
    virtual void formBuilt(Form & /*form*/) { }
};

} // namespace vostrel
