// The guide's own start path, as app/main.cpp runs it, ending at the splash's first paint.
#include "firstpaint.h"

#include "formregistry.h"
#include "forms.h"
#include "identity.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    vostrel::bench::useOffscreenPlatform();
    vostrel::prepareApplication();
    QApplication app(argc, argv);
    vostrel::identity::applyToApplication();
    vostrel::bench::QuitOnFirstPaint observer;

    vostrel::FormRegistry registry(vostrel::forms::table());
    return registry.run();
}
