// The guide writes nothing: a whole session, every window opened and closed and then Exit, run
// as a program of its own with HOME, the XDG folders and the temporary folder all pointing at
// fresh empty folders, leaves them empty, on Qt's offscreen platform and on an X server; so does
// the next run after one that was killed.
#include "guitest.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <unistd.h>

namespace {

using vostrel::test::contentsOf;

// The session program's environment: HOME and the XDG folders in home, the runtime folder in
// runtime (none when empty), the temporary folder in temp.
QProcessEnvironment sessionEnvironment(const QString &home, const QString &runtime, const QString &temp)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        environment.insert(QString::fromLatin1(name), home);
    if (runtime.isEmpty())
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    else
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("TMPDIR"), temp);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

QString sessionProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/robustness_session");
}

// On an X server of its own (xvfb-run), where Qt and Mesa draw with OpenGL and would keep their
// compiled shaders in the home's cache, as Qt's offscreen platform never does.
QProcessEnvironment onAnXServer(QProcessEnvironment environment)
{
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

// Runs the session program, on a virtual X server if its environment asks for one, and checks
// that it did the whole round.
void expectAWholeSession(const QProcessEnvironment &environment, const QStringList &arguments)
{
    QProcess session;
    session.setProcessEnvironment(environment);
    session.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A process group of its own, so that a session that hangs goes with xvfb-run and its X
    // server rather than outliving the test and holding ctest's output open.
    session.setChildProcessModifier([] { setsid(); });
    if (environment.value(QStringLiteral("QT_QPA_PLATFORM")) == QLatin1String("xcb"))
        session.start(QStringLiteral("xvfb-run"),
                      QStringList{QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x1024x24"),
                                  sessionProgram()}
                          + arguments);
    else
        session.start(sessionProgram(), arguments);
    ASSERT_TRUE(session.waitForStarted());
    const bool finished = session.waitForFinished(240'000);
    if (!finished) {
        ::kill(-pid_t(session.processId()), SIGKILL);
        session.waitForFinished();
    }
    const QString log = QString::fromLocal8Bit(session.readAllStandardOutput());
    ASSERT_TRUE(finished) << log.toStdString();
    EXPECT_EQ(session.exitStatus(), QProcess::NormalExit) << log.toStdString();
    EXPECT_EQ(session.exitCode(), 0) << log.toStdString();

    // Every window of the guide took part: the splash, the menu, and the eleven it opens.
    EXPECT_EQ(log.count(QLatin1String("\nopened ")), 11) << log.toStdString();
    EXPECT_EQ(log.count(QLatin1String("\nclosed ")), 11) << log.toStdString();
    for (const char *step :
         {"splash\n", "menu\n", "opened Quillon\n", "home page loaded\n", "Exit\n", "ended with status 0\n"})
        EXPECT_TRUE(log.contains(QLatin1String(step))) << step << "\n" << log.toStdString();
}

// Runs the session program in empty folders and checks that it did the whole round and left
// nothing behind, listing whatever it did leave.
void expectAWholeSessionWritesNothing(const QStringList &arguments, bool xServer = false)
{
    QTemporaryDir home;
    QTemporaryDir temp;
    ASSERT_TRUE(home.isValid() && temp.isValid());
    const QProcessEnvironment environment = sessionEnvironment(home.path(), home.path(), temp.path());
    expectAWholeSession(xServer ? onAnXServer(environment) : environment, arguments);
    const QStringList written = contentsOf(home.path()) + contentsOf(temp.path());
    EXPECT_TRUE(written.isEmpty()) << "written:\n" << written.join(u'\n').toStdString();
}

TEST(WholeSession, LeavesAnEmptyHomeEmpty)
{
    expectAWholeSessionWritesNothing({});
}

TEST(WholeSession, LeavesAnEmptyHomeEmptyOnAnXServer)
{
    expectAWholeSessionWritesNothing({}, true);
}

// A page that opens a database makes the engine create scratch folders, even off the record;
// they must not land in the user's home (nor stay in the temporary folder).
TEST(WholeSession, LeavesAnEmptyHomeEmptyWhenThePageOpensADatabase)
{
    expectAWholeSessionWritesNothing({QStringLiteral("--page-database")});
}

// A run killed while the about window is open cannot remove the engine's scratch folder; the
// next run removes it when its own about window opens, and ends leaving nothing behind, in the
// runtime folder (when there is one) as in the temporary folder.
class KilledSession : public ::testing::TestWithParam<bool>
{
};

TEST_P(KilledSession, LeavesNothingOnceTheNextRunEnds)
{
    const bool withRuntimeFolder = GetParam();
    QTemporaryDir home;
    QTemporaryDir runtime;
    QTemporaryDir temp;
    ASSERT_TRUE(home.isValid() && runtime.isValid() && temp.isValid());
    const QProcessEnvironment environment
        = sessionEnvironment(home.path(), withRuntimeFolder ? runtime.path() : QString(), temp.path());

    QProcess killed;
    killed.setProcessEnvironment(environment);
    killed.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    killed.start(sessionProgram(), {QStringLiteral("--hold-about")});
    ASSERT_TRUE(killed.waitForStarted());
    const qint64 pid = killed.processId();
    QString log;
    QDeadlineTimer deadline(120'000);
    while (!log.contains(QLatin1String("holding\n")) && killed.state() == QProcess::Running && !deadline.hasExpired()) {
        killed.waitForReadyRead(1000);
        log += QString::fromLocal8Bit(killed.readAllStandardOutput());
    }
    const bool holding = log.contains(QLatin1String("holding\n"));
    killed.kill();
    killed.waitForFinished();
    ASSERT_TRUE(holding) << log.toStdString();
    const QString scratchBase = withRuntimeFolder ? runtime.path() : temp.path();
    const QStringList left = QDir(scratchBase).entryList({QStringLiteral("vostrel-web-*")}, QDir::Dirs);
    ASSERT_EQ(left, QStringList{QStringLiteral("vostrel-web-%1").arg(pid)})
        << "the killed run's scratch folder: " << left.join(u' ').toStdString();

    expectAWholeSession(environment, {});
    QStringList written = contentsOf(home.path()) + contentsOf(runtime.path()) + contentsOf(temp.path());
    // Without a runtime folder Qt makes its own stand-in, runtime-<user>, in the temporary folder
    // for any program: that one may stay, empty.
    written.removeIf([&](const QString &path) {
        return !withRuntimeFolder && QFileInfo(path).dir() == QDir(temp.path())
            && QFileInfo(path).fileName().startsWith(QLatin1String("runtime-")) && QDir(path).isEmpty();
    });
    EXPECT_TRUE(written.isEmpty()) << "left:\n" << written.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(RuntimeFolder, KilledSession, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "WithOne" : "WithoutOne"; });

} // namespace
