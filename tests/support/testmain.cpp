// The main of every GUI test program: one QApplication on Qt's offscreen platform, so the tests
// need no display, then GoogleTest.
#include "guitest.h"

int main(int argc, char *argv[])
{
    return vostrel::test::runGuiTests(argc, argv);
}
