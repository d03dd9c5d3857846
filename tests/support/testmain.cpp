// The main of every GUI test program: one QApplication on Qt's offscreen platform, so the tests
// need no display, then GoogleTest.
#include "startup.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    vostrel::prepareApplication();
    QApplication app(argc, argv);

    // A message box nobody expected (the error report of a failing Show, say) would wait for
    // a click forever: fail the test instead and close it. Tests that expect one answer it sooner.
    QTimer unexpectedBoxes;
    unexpectedBoxes.callOnTimeout([] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ADD_FAILURE() << "unexpected message box: " << box->text().toStdString();
            box->reject();
        }
    });
    unexpectedBoxes.start(2000);
    return RUN_ALL_TESTS();
}
