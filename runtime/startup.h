#pragma once

namespace vostrel {

// Settles what must be settled before the QApplication is created: the web view module, loaded
// later, needs OpenGL contexts shared across the application, and no shader cache may be
// written to the user's home folder.
void prepareApplication();

} // namespace vostrel
