// The guide has no start procedure of its own: the registry shows the splash and the handlers
// take it from there. The command line may ask for the menu with a page or the find window in
// front instead, or only for help or the version. On a Wayland desktop with an X server the guide
// runs on the X server (platformchoice.h says why).
#include "guide.h"

#include "commandline.h"
#include "featurelist.h"
#include "formregistry.h"
#include "forms.h"
#include "identity.h"
#include "platformchoice.h"
#include "startup.h"

#include <QApplication>

namespace vostrel::app {

int runGuide(int argc, char *argv[])
{
    // Read before Qt connects to a display: help, the version and a mistake need none.
    const QStringList arguments = argumentsOf(argc, argv);
    const CommandLine command = readCommandLine(arguments);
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
