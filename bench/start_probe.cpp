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
    QApplication::setApplicationName(QString::fromUtf8(vostrel::identity::ProductName));
    QApplication::setApplicationVersion(QString::fromUtf8(vostrel::identity::Version));
    QApplication::setOrganizationName(QString::fromUtf8(vostrel::identity::Company));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(vostrel::identity::AppId));
    vostrel::bench::QuitOnFirstPaint observer;

    vostrel::FormRegistry registry(vostrel::forms::table());
    return registry.run();
}
