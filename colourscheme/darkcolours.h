#pragma once

// The guide's dark colours, for what shows text when the desktop prefers dark but the application
// palette is light. Text keeps at least 4.5:1 against its ground, the selection and the focus
// frames at least 3:1 against theirs.

#include <QPalette>

namespace vostrel::colourscheme {

QPalette darkColours();

} // namespace vostrel::colourscheme
