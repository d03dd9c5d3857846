#pragma once

namespace vostrel {

// Settles what must be settled before the QApplication is created: no shader cache may be
// written to the user's home folder, whether or not the web view is ever opened.
void prepareApplication();

} // namespace vostrel
