#include "platformchoice.h"

namespace vostrel::app {

namespace {

// -platform NAME or --platform NAME, as Qt reads its own option.
bool namesPlatform(const QStringList &arguments)
{
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("-platform") || arguments[i] == QLatin1String("--platform"))
            return true;
    }
    return false;
}

// Where Qt finds Wayland it tries Wayland first.
bool isWaylandSession(const PlatformInputs &inputs)
{
    return !inputs.waylandDisplay.isEmpty() || inputs.sessionType == "wayland";
}

} // namespace

QByteArray platformFor(const PlatformInputs &inputs)
{
    const bool userChose = !inputs.qtPlatform.isEmpty() || namesPlatform(inputs.arguments);
    const bool hasXServer = !inputs.display.isEmpty();
    if (!userChose && isWaylandSession(inputs) && hasXServer)
        return QByteArrayLiteral("xcb");
    return {};
}

void choosePlatform(const QStringList &arguments)
{
    const PlatformInputs inputs{
        .qtPlatform = qgetenv("QT_QPA_PLATFORM"),
        .waylandDisplay = qgetenv("WAYLAND_DISPLAY"),
        .sessionType = qgetenv("XDG_SESSION_TYPE"),
        .display = qgetenv("DISPLAY"),
        .arguments = arguments,
    };
    const QByteArray platform = platformFor(inputs);
    // Qt reads its platform from the environment. (docs/architecture.md lists every variable the
    // program sets.)
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

void chooseNoDisplay()
{
    // Beside the guide's own choice: the one place the program chooses Qt's platform.
    // (docs/architecture.md lists every variable the program sets.)
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
}

} // namespace vostrel::app
