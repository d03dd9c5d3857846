// The guide has no start procedure of its own: the registry shows the splash and the handlers
// take it from there. The command line may ask for the menu with a page or the find window in
// front instead, or only for help or the version.
#include "commandline.h"
#include "formregistry.h"
#include "forms.h"
#include "headstart.h"
#include "identity.h"
#include "startup.h"

#include <QApplication>

#include <optional>

int main(int argc, char *argv[])
{
    // Read before Qt connects to a display: help, the version and a mistake need none.
    const vostrel::app::CommandLine command = vostrel::app::readCommandLine(vostrel::app::argumentsOf(argc, argv));
    if (command.action != vostrel::app::CommandLine::Action::Start)
        return vostrel::app::answer(command);

    vostrel::prepareApplication();
    // The splash picture decodes on a worker thread while the application connects to the display.
    std::optional<vostrel::HeadStart> splashPicture;
    if (command.opensOnTheSplash())
        splashPicture.emplace(vostrel::forms::Load);
    QApplication app(argc, argv);
    vostrel::identity::applyToApplication();

    vostrel::FormRegistry registry(vostrel::forms::table());
    return vostrel::app::run(registry, command);
}
