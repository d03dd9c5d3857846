#pragma once

// The one way a feature reaches the windows the runtime builds. A feature (the keyboard, screen
// readers, find, zoom...) lives in a folder of its own beside the runtime and installs an
// Extension on the FormRegistry when the program starts (FormRegistry::install). The runtime then
// tells every installed extension, in the order they were installed, when a window has been
// built, so that the feature can add what it adds to it. The runtime itself knows no feature.

#include <QImage>

#include <optional>
#include <string_view>

namespace vostrel {

class Form;
class TextPanel;

class Extension
{
public:
    virtual ~Extension() = default;

    // The pixels of an embedded picture file (already the twin's name on a denser screen) that
    // this extension decoded before the window showing it was built, as the loaders would have
    // decoded them; nothing if it has none. A window asks before it decodes a picture itself.
    // A failure to decode is thrown from here, as it would have been from the loaders.
    virtual std::optional<QImage> decodedAhead(std::string_view /*file*/) { return std::nullopt; }

    // A text panel of a window has been built, with its font, text and place.
    virtual void textPanelBuilt(TextPanel & /*panel*/) { }

    // A window has been built from its layout with all its controls, hidden; its load handler has
    // not run yet. An exception thrown from here is reported as a failure to show the form.
    virtual void formBuilt(Form & /*form*/) { }
};

} // namespace vostrel
