// The platform the guide asks Qt for, from the environment and the command line it starts with.
#include "platformchoice.h"

#include <gtest/gtest.h>

namespace vostrel::test {
namespace {

using app::PlatformInputs;

// Each case pairs an environment and command line with the platform name that platformFor must
// return, so any failure is reported per case rather than stopping at the first.
TEST(PlatformChoice, XOnAWaylandDesktopWithAnXServerOtherwiseWhatQtOrTheUserChooses)
{
    // A command line holding only the program name, so no argument can name a platform.
    const QStringList plain{"vostrel"};
    // Fields left out of a designated initializer keep PlatformInputs' defaults. The cases expect
    // a field set to an empty string to count as unset: an empty DISPLAY means no X server, and an
    // empty QT_QPA_PLATFORM means no choice by the user.
    const struct {
        const char *desktop;
        PlatformInputs inputs;
        QByteArray platform; // empty: Qt's own choice
    } cases[] = {
        {"GNOME or Plasma: Wayland with Xwayland",
         {.waylandDisplay = "wayland-0", .display = ":0", .arguments = plain},
         "xcb"},
        {"a Wayland session Qt finds by its type alone",
         {.sessionType = "wayland", .display = ":0", .arguments = plain},
         "xcb"},
        {"Wayland without an X server", {.waylandDisplay = "wayland-0", .arguments = plain}, ""},
        {"Wayland, DISPLAY set but empty", {.waylandDisplay = "wayland-0", .display = "", .arguments = plain}, ""},
        {"X11 alone, where Qt picks X itself", {.sessionType = "x11", .display = ":0", .arguments = plain}, ""},
        {"no display at all", {.arguments = plain}, ""},
        {"the user's QT_QPA_PLATFORM",
         {.qtPlatform = "wayland", .waylandDisplay = "wayland-0", .display = ":0", .arguments = plain},
         ""},
        {"the user's -platform",
         {.waylandDisplay = "wayland-0", .display = ":0", .arguments = {"vostrel", "-platform", "wayland"}},
         ""},
        {"the user's --platform after the guide's own options",
         {.waylandDisplay = "wayland-0",
          .display = ":0",
          .arguments = {"vostrel", "--page", "gangs", "--platform", "wayland"}},
         ""},
        {"an empty QT_QPA_PLATFORM, which Qt ignores",
         {.qtPlatform = "", .waylandDisplay = "wayland-0", .display = ":0", .arguments = plain},
         "xcb"},
        {"-platform with no name after it, which Qt ignores",
         {.waylandDisplay = "wayland-0", .display = ":0", .arguments = {"vostrel", "--page", "gangs", "-platform"}},
         "xcb"},
        {"the word platform to find, not an option",
         {.waylandDisplay = "wayland-0", .display = ":0", .arguments = {"vostrel", "--find", "platform"}},
         "xcb"},
    };
    for (const auto &c : cases) {
        // Labels each failure with the case's description, since every case fails at the same
        // source location.
        SCOPED_TRACE(c.desktop);
        EXPECT_EQ(app::platformFor(c.inputs), c.platform);
    }
}

} // namespace
} // namespace vostrel::test
