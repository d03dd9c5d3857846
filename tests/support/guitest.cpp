#include "guitest.h"

#include "startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDirIterator>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace vostrel::test {

int runGuiTests(int &argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The guide under test never reaches the session bus of the machine, where a desktop would
    // tell it its colour scheme: there is no bus at this address. A test that needs one brings
    // its own.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/vostrel-tests-bring-their-own-bus");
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

void clickAt(QWidget *window, QPoint pos)
{
    // Through the native window, so that Qt itself finds the widget under the pointer.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, pos);
}

bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

QStringList contentsOf(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(it.next());
    return found;
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

MessageBoxAnswerer::MessageBoxAnswerer()
{
    QTimer::singleShot(0, &m_context, [this] { poll(); });
}

void MessageBoxAnswerer::poll()
{
    if (m_answered)
        return;
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
        m_text = box->text();
        m_title = box->windowTitle();
        m_answered = true;
        box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->accept();
        return;
    }
    QTimer::singleShot(10, &m_context, [this] { poll(); });
}

} // namespace vostrel::test
