/*
 * Wraps libatspi accessibles in AtspiNode values, whose shared pointer owns one GObject reference
 * and drops it when the last copy goes. Each reader asks the bus anew and turns the library's
 * owned strings and GErrors into plain std::string, so a failed call reads as empty. find and dump
 * walk the tree depth first through children(). application() starts at desktop 0 and picks the
 * program by process id. connectToAccessibilityBus has to succeed before any node is read.
 */
#include "atspitree.h"

#include <atspi/atspi.h>

#include <algorithm>
#include <stdexcept>

namespace vostrel::test {

namespace {

AtspiAccessible *cast(const std::shared_ptr<void> &object)
{
    // Borrows the pointer without adding a reference, so it stays valid only while the node's
    // shared pointer lives.
    return static_cast<AtspiAccessible *>(object.get());
}

// Takes a string the library handed over; errors read as empty.
std::string take(gchar *text, GError *error)
{
    if (error)
        g_error_free(error);
    std::string result = text ? text : "";
    // The text is copied before it is freed, and a null text gives an empty string.
    g_free(text);
    return result;
}

} // namespace

void connectToAccessibilityBus()
{
    if (atspi_init() < 0)
        throw std::runtime_error("libatspi could not start");
}

// Adopts one reference the caller already holds; copies share it, and the last one released calls
// g_object_unref.
AtspiNode::AtspiNode(void *object)
    : m_object(object, [](void *o) { g_object_unref(o); })
{
}

std::string AtspiNode::name() const
{
    GError *error = nullptr;
    // take() frees the string and any error, so a failure reads as an empty name.
    return take(atspi_accessible_get_name(cast(m_object), &error), error);
}

std::string AtspiNode::description() const
{
    GError *error = nullptr;
    return take(atspi_accessible_get_description(cast(m_object), &error), error);
}

std::string AtspiNode::role() const
{
    GError *error = nullptr;
    return take(atspi_accessible_get_role_name(cast(m_object), &error), error);
}

std::string AtspiNode::text() const
{
    // An object without the text interface gets null here and shows no text.
    AtspiText *text = atspi_accessible_get_text_iface(cast(m_object));
    if (!text)
        return {};
    GError *error = nullptr;
    std::string result = take(atspi_text_get_text(text, 0, -1, &error), error);
    g_object_unref(text);
    // Each child stands in its parent's text as one object replacement character, U+FFFC.
    const std::string child = "\xEF\xBF\xBC";
    // Each search restarts at the offset just erased, because the following bytes have moved
    // there; two of these characters in a row at offset 3 are therefore both removed.
    for (std::size_t at = result.find(child); at != std::string::npos; at = result.find(child, at))
        result.erase(at, child.size());
    return result;
}

std::vector<AtspiNode> AtspiNode::children() const
{
    std::vector<AtspiNode> result;
    GError *error = nullptr;
    const gint count = atspi_accessible_get_child_count(cast(m_object), &error);
    // A failed count gives no children rather than a guess.
    if (error) {
        g_error_free(error);
        return result;
    }
    for (gint i = 0; i < count; ++i) {
        if (AtspiAccessible *child = atspi_accessible_get_child_at_index(cast(m_object), i, &error))
            result.push_back(AtspiNode(child));
        // A failed child is skipped, not fatal; the error is reset because each call needs an
        // empty GError slot.
        if (error) {
            g_error_free(error);
            error = nullptr;
        }
    }
    return result;
}

std::vector<std::string> AtspiNode::actions() const
{
    std::vector<std::string> result;
    AtspiAction *action = atspi_accessible_get_action_iface(cast(m_object));
    if (!action)
        return result;
    GError *error = nullptr;
    const gint count = atspi_action_get_n_actions(action, &error);
    // Reading stops at the first failed name and keeps the names read so far; take() gets no
    // error, so the loop can still see it.
    for (gint i = 0; i < count && !error; ++i)
        result.push_back(take(atspi_action_get_action_name(action, i, &error), nullptr));
    if (error)
        g_error_free(error);
    g_object_unref(action);
    return result;
}

bool AtspiNode::doAction(const std::string &name) const
{
    const std::vector<std::string> names = actions();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] != name)
            continue;
        // The index of the first matching name is the action's number; actions() has already
        // released its interface, so it is fetched again.
        AtspiAction *action = atspi_accessible_get_action_iface(cast(m_object));
        GError *error = nullptr;
        const bool done = atspi_action_do_action(action, gint(i), &error);
        if (error)
            g_error_free(error);
        g_object_unref(action);
        return done;
    }
    return false;
}

AtspiNode AtspiNode::find(const std::string &role, const std::string &name) const
{
    // Pre-order search: this node first, then each child's subtree in order, so the first match in
    // reading order wins.
    if (this->role() == role && this->name() == name)
        return *this;
    for (const AtspiNode &child : children()) {
        if (AtspiNode found = child.find(role, name))
            return found;
    }
    return {};
}

std::string AtspiNode::dump(int depth) const
{
    // Two spaces per level, so a line at depth 2 starts with four spaces.
    std::string line(std::size_t(2 * depth), ' ');
    line += "[" + role() + "] '" + name() + "'";
    if (const std::string text = description(); !text.empty())
        line += " description='" + text + "'";
    // A text panel holds a whole page: its start is enough to tell what it is.
    constexpr std::size_t kShown = 100;
    // Text equal to the name is left out so it isn't said twice.
    if (std::string shown = text(); !shown.empty() && shown != name()) {
        if (shown.size() > kShown)
            shown = shown.substr(0, kShown) + "...";
        std::replace(shown.begin(), shown.end(), '\n', ' ');
        line += " text='" + shown + "'";
    }
    if (const std::vector<std::string> names = actions(); !names.empty()) {
        line += " actions=";
        for (std::size_t i = 0; i < names.size(); ++i)
            line += (i ? "," : "") + names[i];
    }
    line += "\n";
    for (const AtspiNode &child : children())
        line += child.dump(depth + 1);
    return line;
}

AtspiNode AtspiNode::application(unsigned pid)
{
    AtspiNode desktop(atspi_get_desktop(0));
    for (const AtspiNode &app : desktop.children()) {
        GError *error = nullptr;
        // Applications whose process id can't be read are skipped.
        const guint appPid = atspi_accessible_get_process_id(cast(app.m_object), &error);
        if (error)
            g_error_free(error);
        else if (appPid == pid) {
            // The library keeps what it read of an application unless told not to; a test
            // watches the tree change under it.
            atspi_accessible_set_cache_mask(cast(app.m_object), ATSPI_CACHE_NONE);
            return app;
        }
    }
    return {};
}

} // namespace vostrel::test
