#pragma once

// What the robustness tests look at from outside the registry: the guide's live windows as Qt
// sees them, and counts of what a session keeps alive.

#include "form.h"
#include "formregistry.h"

#include <QString>
#include <QWidget>

#include <ostream>
#include <vector>

#include <gtest/gtest.h>

namespace vostrel::test {

// Every window of a form that Qt still has, retired ones included, in no particular order.
std::vector<Form *> formWindows();

// The control a point of a window falls on, or null over the bare form.
const ControlSpec *controlAt(Form *window, QPoint pos);

// The registry's promises for the guide's forms, checked against the windows that exist: each form has at most one
// live window and it is the registry's, a loaded form's window is visible, no unloaded window
// lingers, no window of the guide exists outside the registry, and the program has ended exactly
// when End ran or no form is loaded (then every window is hidden and no timer runs).
::testing::AssertionResult registryMatchesWindows(const FormRegistry &registry, bool endRan);

// What a session keeps alive, counted process-wide; the pictures those of the registry's windows.
struct LiveCounts {
    int windows = 0;      // top-level widgets
    int widgets = 0;      // widgets of every kind
    int timers = 0;       // QTimer objects under the top-level widgets and the application
    int activeTimers = 0; // timers of any kind registered with the event loop by those objects
    int pictures = 0;     // decoded pictures whose pixels are still held somewhere

    bool operator==(const LiveCounts &) const = default;
};
LiveCounts liveCounts(const FormRegistry &registry);
std::ostream &operator<<(std::ostream &out, const LiveCounts &counts);

} // namespace vostrel::test
