// The guide writes nothing: a whole session, every window opened and closed and then Exit, run
// as a program of its own with HOME, the XDG folders and the temporary folder all pointing at
// fresh empty folders, leaves them empty.
#include "guitest.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using vostrel::test::contentsOf;

// Runs the session program in empty folders and checks that it did the whole round and left
// nothing behind, listing whatever it did leave.
void expectAWholeSessionWritesNothing(const QStringList &arguments)
{
    QTemporaryDir home;
    QTemporaryDir temp;
    ASSERT_TRUE(home.isValid() && temp.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
                             "XDG_RUNTIME_DIR"})
        environment.insert(QString::fromLatin1(name), home.path());
    environment.insert(QStringLiteral("TMPDIR"), temp.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess session;
    session.setProcessEnvironment(environment);
    session.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    session.start(QCoreApplication::applicationDirPath() + QStringLiteral("/robustness_session"), arguments);
    ASSERT_TRUE(session.waitForStarted());
    const bool finished = session.waitForFinished(240'000);
    if (!finished) {
        session.kill();
        session.waitForFinished();
    }
    const QString log = QString::fromLocal8Bit(session.readAllStandardOutput());
    ASSERT_TRUE(finished) << log.toStdString();
    EXPECT_EQ(session.exitStatus(), QProcess::NormalExit) << log.toStdString();
    EXPECT_EQ(session.exitCode(), 0) << log.toStdString();

    // Every window of the guide took part: the splash, the menu, and the eleven it opens.
    EXPECT_EQ(log.count(QLatin1String("\nopened ")), 11) << log.toStdString();
    EXPECT_EQ(log.count(QLatin1String("\nclosed ")), 11) << log.toStdString();
    for (const char *step : {"splash\n", "menu\n", "opened Quillon\n", "home page loaded\n", "Exit\n",
                             "ended with status 0\n"})
        EXPECT_TRUE(log.contains(QLatin1String(step))) << step << "\n" << log.toStdString();

    const QStringList written = contentsOf(home.path()) + contentsOf(temp.path());
    EXPECT_TRUE(written.isEmpty()) << "written:\n" << written.join(u'\n').toStdString();
}

TEST(WholeSession, LeavesAnEmptyHomeEmpty)
{
    expectAWholeSessionWritesNothing({});
}

// A page that opens a database makes the engine create scratch folders, even off the record;
// they must not land in the user's home (nor stay in the temporary folder).
TEST(WholeSession, LeavesAnEmptyHomeEmptyWhenThePageOpensADatabase)
{
    expectAWholeSessionWritesNothing({QStringLiteral("--page-database")});
}

} // namespace
