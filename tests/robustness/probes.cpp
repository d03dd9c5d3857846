/*
 * Inspects the guide's windows from outside the registry, using only what Qt reports. formWindows
 * collects the top-level widgets that are Form windows, and controlAt maps a point in a window to
 * the ControlSpec whose name matches the widget there. registryMatchesWindows works in two passes:
 * it first sorts those windows into retired and live ones per spec, then checks every spec in
 * forms::table() against the registry, then applies the end-of-program rules. liveCounts walks
 * every top-level widget and the application object together with all their descendants.
 */
#include "probes.h"

#include "assets.h"
#include "forms.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTimer>

#include <map>

namespace vostrel::test {

std::vector<Form *> formWindows()
{
    std::vector<Form *> found;
    // Top-level widgets that are not Form windows make dynamic_cast yield null and are skipped.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *form = dynamic_cast<Form *>(widget))
            found.push_back(form);
    }
    return found;
}

const ControlSpec *controlAt(Form *window, QPoint pos)
{
    QWidget *widget = window->childAt(pos);
    // Climbs from the deepest widget under the point to the window's direct child, so a point on a
    // widget nested inside a control still resolves to that control.
    while (widget && widget->parentWidget() != window)
        widget = widget->parentWidget();
    if (!widget)
        return nullptr;
    // A linear search by object name: the first control whose name matches wins, so a duplicated
    // name always resolves to the earlier spec.
    for (const ControlSpec *control : window->spec().controls) {
        if (QString::fromUtf8(control->name.data(), qsizetype(control->name.size())) == widget->objectName())
            return control;
    }
    return nullptr;
}

namespace {

std::string nameOf(const FormSpec &spec)
{
    return std::string(spec.name);
}

bool anyTimerActive(const Form *window)
{
    const auto timers = window->findChildren<QTimer *>();
    return std::any_of(timers.begin(), timers.end(), [](const QTimer *t) { return t->isActive(); });
}

} // namespace

::testing::AssertionResult registryMatchesWindows(const FormRegistry &registry, bool endRan)
{
    const bool ended = registry.hasEnded();
    std::map<const FormSpec *, std::vector<Form *>> live;
    for (Form *window : formWindows()) {
        const FormSpec *spec = &window->spec();
        // A window whose spec is missing from forms::table() fails the check at once, before any
        // per-spec check runs.
        if (std::find(forms::table().begin(), forms::table().end(), spec) == forms::table().end())
            return ::testing::AssertionFailure() << "a window of " << nameOf(*spec) << " outside the registry";
        if (window->isRetired()) {
            // Unloaded windows are destroyed once their handler has returned; after the end the
            // registry keeps them, hidden and still, until it goes.
            if (!ended)
                return ::testing::AssertionFailure() << "an unloaded window of " << nameOf(*spec) << " lingers";
            if (window->isVisible() || anyTimerActive(window))
                return ::testing::AssertionFailure()
                    << "the window of " << nameOf(*spec) << " still runs after the end";
            continue;
        }
        // Only non-retired windows are collected here; retired ones were checked above and
        // skipped.
        live[spec].push_back(window);
    }

    int loaded = 0;
    for (const FormSpec *spec : forms::table()) {
        // operator[] inserts an empty vector for a form with no window, so every spec in the table
        // gets checked.
        const std::vector<Form *> &windows = live[spec];
        Form *registered = registry.window(*spec);
        if (windows.size() > 1)
            return ::testing::AssertionFailure() << nameOf(*spec) << " has " << windows.size() << " live windows";
        if (ended) {
            if (!windows.empty())
                return ::testing::AssertionFailure() << nameOf(*spec) << " was not retired at the end";
            continue;
        }
        // The registry must hold exactly the one live window, or null when there is none.
        if (registered != (windows.empty() ? nullptr : windows.front()))
            return ::testing::AssertionFailure()
                << "the registry " << (registered ? "holds a window" : "holds no window") << " for " << nameOf(*spec)
                << " but " << windows.size() << " live window(s) exist";
        if (registered) {
            ++loaded;
            if (!registered->isVisible())
                return ::testing::AssertionFailure() << nameOf(*spec) << " is loaded but not visible";
        }
    }

    if (ended && registry.exitCode() != 0)
        return ::testing::AssertionFailure() << "the program ended with status " << registry.exitCode();
    // Without End, an ended program must have no form left in the registry.
    if (ended && !endRan) {
        for (const FormSpec *spec : forms::table()) {
            if (registry.window(*spec))
                return ::testing::AssertionFailure()
                    << "the program ended without End while " << nameOf(*spec) << " is loaded";
        }
    }
    if (endRan && !ended)
        return ::testing::AssertionFailure() << "End ran but the program goes on";
    if (!ended && loaded == 0)
        return ::testing::AssertionFailure() << "no form is loaded but the program goes on";
    // Any open modal widget fails the check, even when everything else agrees.
    if (QApplication::activeModalWidget())
        return ::testing::AssertionFailure() << "a message box is up";
    return ::testing::AssertionSuccess();
}

LiveCounts liveCounts(const FormRegistry &registry)
{
    LiveCounts counts;
    const QWidgetList windows = QApplication::topLevelWidgets();
    counts.windows = int(windows.size());
    counts.widgets = int(QApplication::allWidgets().size());
    QObjectList roots(windows.begin(), windows.end());
    // Adding qApp counts timers parented to the application; a timer whose parent chain reaches
    // neither a top-level widget nor qApp is missed.
    roots.append(qApp);
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    for (QObject *root : roots) {
        QObjectList objects = root->findChildren<QObject *>();
        // findChildren excludes the root itself, so the root is appended to be counted too.
        objects.append(root);
        for (QObject *object : objects) {
            if (qobject_cast<QTimer *>(object))
                ++counts.timers;
            // An active QTimer shows up in both timers and activeTimers, while an inactive one
            // adds only to timers.
            counts.activeTimers += int(dispatcher->registeredTimers(object).size());
        }
    }
    counts.pictures = registry.livePictures();
    return counts;
}

std::ostream &operator<<(std::ostream &out, const LiveCounts &c)
{
    return out << "{windows " << c.windows << ", widgets " << c.widgets << ", timers " << c.timers << ", active timers "
               << c.activeTimers << ", pictures " << c.pictures << "}";
}

} // namespace vostrel::test
