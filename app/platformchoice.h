#pragma once

// Which of Qt's windowing platforms the guide runs on, settled before the QApplication is made.
//
// Every window of the guide opens centred on the screen, and the splash and the menu have no
// frame. A Wayland client cannot place its own windows: the compositor puts them where it likes.
// So on a Wayland desktop that also runs an X server (GNOME and Plasma run Xwayland) the guide
// runs on the X server, where its windows stand and look as laid out. Where only Wayland is there
// it runs on Wayland; a platform the user names is the one used.

#include <QByteArray>
#include <QStringList>

namespace vostrel::app {

// What the choice depends on: the environment as Qt reads it, and the command line.
struct PlatformInputs {
    QByteArray qtPlatform{};     // QT_QPA_PLATFORM
    QByteArray waylandDisplay{}; // WAYLAND_DISPLAY
    QByteArray sessionType{};    // XDG_SESSION_TYPE
    QByteArray display{};        // DISPLAY
    QStringList arguments{};     // the program's, its own name first
};

// The platform plug-in to ask Qt for, or empty to leave Qt its own choice.
QByteArray platformFor(const PlatformInputs &inputs);

// Reads the environment and the arguments, and asks Qt for the platform platformFor() names.
void choosePlatform(const QStringList &arguments);

// For a command that shows no window (an export): Qt's offscreen platform, which needs no display
// and never connects to the user's, whatever the environment names.
void chooseNoDisplay();

} // namespace vostrel::app
