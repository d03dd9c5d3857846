// The main of the high-DPI test programs: the screen scale a program tests is set before the
// application exists, as a user's QT_SCALE_FACTOR is; the rest as in every GUI test program.
#include "guitest.h"

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", VOSTREL_SCREEN_SCALE);
    return vostrel::test::runGuiTests(argc, argv);
}
