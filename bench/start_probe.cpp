// The guide's own start, ending at the splash's first paint: the program's entry point, with the
// observer that ends the run attached to the application as it is made.
#include "firstpaint.h"
#include "guide.h"

#include <QCoreApplication>

namespace {

void watchForTheFirstPaint()
{
    (new vostrel::bench::QuitOnFirstPaint)->setParent(QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForTheFirstPaint)

int main(int argc, char *argv[])
{
    vostrel::bench::useOffscreenPlatform();
    return vostrel::app::runGuide(argc, argv);
}
