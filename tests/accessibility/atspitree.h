#pragma once

// The accessibility tree of another program, read over the real AT-SPI bus with libatspi, the
// way a screen reader reads it. Plain C++ on the outside: the library's GLib headers and Qt's
// don't mix, so only atspitree.cpp sees them.

#include <memory>
#include <string>
#include <vector>

namespace vostrel::test {

// Connects to the accessibility bus of the session bus that DBUS_SESSION_BUS_ADDRESS names.
// Call once per process, after that bus and its accessibility bus run.
void connectToAccessibilityBus();

// One object of the tree. Every call asks the program anew: nothing is cached.
class AtspiNode
{
public:
    AtspiNode() = default;
    explicit operator bool() const { return bool(m_object); }

    std::string name() const;
    std::string description() const;
    std::string role() const; // as AT-SPI names it: "push button", "image", "frame", ...
    // The text it shows itself (a label's, a paragraph's), without the characters that stand for
    // its children; empty for an object that shows none.
    std::string text() const;
    std::vector<AtspiNode> children() const;
    std::vector<std::string> actions() const;
    // Runs the action of that name; false if there is none or the program refused.
    bool doAction(const std::string &action) const;

    // The first descendant (or this node) with that role and name; a null node if none.
    AtspiNode find(const std::string &role, const std::string &name) const;

    // The tree from here down, one object a line: [role] 'name' description, text (its start),
    // actions.
    std::string dump(int depth = 0) const;

    // The application whose process has that id, once it has joined the bus; a null node if it
    // hasn't (yet).
    static AtspiNode application(unsigned pid);

private:
    explicit AtspiNode(void *object);
    std::shared_ptr<void> m_object; // an AtspiAccessible, released with g_object_unref
};

} // namespace vostrel::test
