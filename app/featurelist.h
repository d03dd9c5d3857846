#pragma once

// The features on top of the forms core, as app/CMakeLists.txt lists them.

namespace vostrel {
class FormRegistry;
}

namespace vostrel::app {

// Installs every listed feature on the registry, in the list's order. Call it once the
// QApplication exists, before the first window is shown.
void installFeatures(FormRegistry &registry);

} // namespace vostrel::app
