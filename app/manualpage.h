#pragma once

// The manual page, vostrel.1, written when the program is built from the same options and page
// names as --help, so that the two cannot drift apart.

#include <QString>

namespace vostrel::app {

// The whole page in roff, as man reads it.
QString manualPage();

} // namespace vostrel::app
