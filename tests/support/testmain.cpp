// The main of every GUI test program: one QApplication on Qt's offscreen platform, so the tests
// need no display, then GoogleTest.
#include "startup.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    vostrel::prepareApplication();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
