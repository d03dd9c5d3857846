// The guide has no start procedure of its own: the registry shows the splash and the handlers
// take it from there.
#include "formregistry.h"
#include "forms.h"
#include "identity.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    vostrel::prepareApplication();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(vostrel::identity::ProductName));
    QApplication::setApplicationVersion(QString::fromUtf8(vostrel::identity::Version));
    QApplication::setOrganizationName(QString::fromUtf8(vostrel::identity::Company));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(vostrel::identity::AppId));

    vostrel::FormRegistry registry(vostrel::forms::table());
    return registry.run();
}
