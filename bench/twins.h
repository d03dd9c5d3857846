#pragma once

// The pages measured, each with its hand-written twin: a window written directly with plain Qt
// widgets (QLabel pictures, QPlainTextEdit texts) that shows the same pictures and texts as the
// page, without the forms runtime.

#include "formspec.h"

#include <QString>

#include <span>
#include <string_view>

class QWidget;

namespace vostrel {
class FormRegistry;
}

namespace vostrel::bench {

class PaintWatch;

struct PageCase {
    std::string_view name;
    const FormSpec *form;
    // Builds the twin, hidden; the caller owns it.
    QWidget *(*twin)();
};

// The ten topic pages and the about window without its web view.
std::span<const PageCase> pageCases();

// The about window as the guide builds it, minus the web view and the load handler that drives it.
const FormSpec &aboutWithoutWebView();

// A window that keeps a registry alive while the measured forms come and go (the registry ends
// the program when its last form is unloaded).
extern const FormSpec Keeper;

// Whether the form's window can be built (all its pictures and texts present and sound); if
// not, why.
bool formLoads(const FormSpec &form, QString *why);

// Shows a twin as a program would: centred on the screen, in front, active.
void showTwin(QWidget *twin);

// Opening a window and waiting for its first paint; each returns the milliseconds from the
// start of the opening to the end of the paint, or a negative number if the window never came.
// Closing is not timed: the window is closed and destroyed after the clock has stopped.
double openAndCloseForm(FormRegistry &registry, PaintWatch &watch, const FormSpec &form);
double openAndCloseTwin(PaintWatch &watch, const PageCase &page);

// Lets the program finish what closing windows left for later (deferred deletes, hide events),
// so that none of it lands inside the next measurement.
void settle();

} // namespace vostrel::bench
