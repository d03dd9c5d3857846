// The guide has no start procedure of its own: the registry shows the splash and the handlers
// take it from there. The command line may ask for the menu with a page or the find window in
// front instead, only for help or the version, or for the guide written to a file as a book. On a
// Wayland desktop with an X server the guide runs on the X server (platformchoice.h says why).
#include "guide.h"

#include "commandline.h"
#include "featurelist.h"
#include "formregistry.h"
#include "forms.h"
#include "identity.h"
#include "platformchoice.h"
#include "startup.h"

#include <QApplication>
#include <QGuiApplication>

namespace vostrel::app {

namespace {

// Writing a book shows no window: fonts and the PDF writer need Qt's GUI module, not widgets or a
// display.
int exportGuide(int argc, char *argv[], const CommandLine &command)
{
    chooseNoDisplay();
    QGuiApplication application(argc, argv);
    identity::applyToApplication();
    return exportBook(command);
}

} // namespace

int runGuide(int argc, char *argv[])
{
    // Read before Qt connects to a display: help, the version and a mistake need none.
    const QStringList arguments = argumentsOf(argc, argv);
    const CommandLine command = readCommandLine(arguments);
    if (command.action == CommandLine::Action::Export)
        return exportGuide(argc, argv, command);
    if (command.action != CommandLine::Action::Start)
        return answer(command);

    prepareApplication();
    choosePlatform(arguments);
    QApplication application(argc, argv);
    identity::applyToApplication();

    FormRegistry registry(forms::table());
    installFeatures(registry);
    return run(registry, command);
}

} // namespace vostrel::app
