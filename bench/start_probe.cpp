// The guide's own start path, as app/main.cpp runs it, ending at the splash's first paint.
#include "firstpaint.h"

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
    vostrel::bench::useOffscreenPlatform();
    const vostrel::app::CommandLine command = vostrel::app::readCommandLine(vostrel::app::argumentsOf(argc, argv));
    if (command.action != vostrel::app::CommandLine::Action::Start)
        return vostrel::app::answer(command);
    vostrel::prepareApplication();
    std::optional<vostrel::HeadStart> splashPicture;
    if (command.opensOnTheSplash())
        splashPicture.emplace(vostrel::forms::Load);
    QApplication app(argc, argv);
    vostrel::identity::applyToApplication();
    vostrel::bench::QuitOnFirstPaint observer;

    vostrel::FormRegistry registry(vostrel::forms::table());
    return vostrel::app::run(registry, command);
}
