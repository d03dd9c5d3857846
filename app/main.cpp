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
    vostrel::identity::applyToApplication();

    vostrel::FormRegistry registry(vostrel::forms::table());
    return registry.run();
}
