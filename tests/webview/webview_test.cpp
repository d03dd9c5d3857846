// The web view from the outside: the program starts without the browser engine, and a whole
// visit to the about window, run as a program of its own, leaves an empty home folder empty.
#include "guitest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using vostrel::test::contentsOf;

QString inBin(const QString &name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

// The environment of a run whose home and XDG folders all point at one folder.
QProcessEnvironment homedIn(const QString &folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name :
         {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"})
        environment.insert(QString::fromLatin1(name), folder);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

// Runs the session program with a test filter, through a wrapper program if one is given;
// returns its exit status and output.
std::pair<int, QString> runSession(const QString &program, const QString &filter, const QString &home,
                                   const QStringList &wrapper = {})
{
    QProcess session;
    session.setProcessEnvironment(homedIn(home));
    session.setProcessChannelMode(QProcess::MergedChannels);
    const QStringList command = wrapper + QStringList{program, QStringLiteral("--gtest_filter=") + filter};
    session.start(command.first(), command.mid(1));
    if (!session.waitForFinished(240'000)) {
        session.kill();
        session.waitForFinished();
        return {-1, QString::fromLocal8Bit(session.readAll()) + QStringLiteral("\n(timed out)")};
    }
    const int status = session.exitStatus() == QProcess::NormalExit ? session.exitCode() : -1;
    return {status, QString::fromLocal8Bit(session.readAll())};
}

// How many tests a GoogleTest run passed; 0 when any was skipped or failed.
int passedTests(const QString &output)
{
    if (output.contains(QLatin1String("[  SKIPPED ]")) || output.contains(QLatin1String("[  FAILED  ]")))
        return 0;
    const auto match = QRegularExpression(QStringLiteral("\\[  PASSED  \\] (\\d+) tests?\\.")).match(output);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QString dependenciesOf(const QString &file)
{
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {file});
    ldd.waitForFinished();
    return QString::fromLocal8Bit(ldd.readAllStandardOutput());
}

TEST(TheProgram, LeavesTheWebEngineToItsModule)
{
    struct Case {
        QString file;
        bool needsEngine;
    };
    // The module the program loads makes the process ready for the engine, then loads the engine's.
    for (const Case &binary :
         {Case{inBin(QStringLiteral("vostrel")), false}, Case{QStringLiteral(VOSTREL_WEBVIEW_MODULE_FILE), false},
          Case{QStringLiteral(VOSTREL_WEBENGINE_MODULE_FILE), true}}) {
        const QString needed = dependenciesOf(binary.file);
        EXPECT_TRUE(needed.contains(QLatin1String("libQt6Gui"))) << binary.file.toStdString() << "\n"
                                                                 << needed.toStdString();
        EXPECT_EQ(needed.contains(QLatin1String("libQt6WebEngine")), binary.needsEngine)
            << binary.file.toStdString() << "\n"
            << needed.toStdString();
    }
}

TEST(TheProgram, StartsWithoutMappingTheWebEngine)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcess program;
    program.setProcessEnvironment(homedIn(home.path()));
    program.start(inBin(QStringLiteral("vostrel")));
    ASSERT_TRUE(program.waitForStarted());
    QFile maps(QStringLiteral("/proc/%1/maps").arg(program.processId()));
    const auto mapped = [&] {
        maps.close();
        return maps.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(maps.readAll()) : QString();
    };

    // The splash is a JPEG picture: once the JPEG decoder is in, the splash is being built.
    const bool splashUp = QTest::qWaitFor([&] { return mapped().contains(QLatin1String("libqjpeg")); }, 20'000);
    QTest::qWait(1000);
    const QString atSplash = mapped();
    const bool running = program.state() == QProcess::Running;
    program.kill();
    program.waitForFinished();

    ASSERT_TRUE(splashUp) << program.readAllStandardError().toStdString();
    ASSERT_TRUE(running);
    EXPECT_TRUE(atSplash.contains(QLatin1String("libQt6Widgets")));
    EXPECT_FALSE(atSplash.contains(QLatin1String("WebEngine")));
    EXPECT_FALSE(atSplash.contains(QLatin1String("vostrel-webview")));
}

TEST(AboutWindowSession, PassesAndLeavesTheHomeFolderEmpty)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const auto [status, output]
        = runSession(inBin(QStringLiteral("webview_session")), QStringLiteral("AboutWindow.*"), home.path());
    EXPECT_EQ(status, 0) << output.toStdString();
    EXPECT_GE(passedTests(output), 1) << output.toStdString();
    const QStringList written = contentsOf(home.path());
    EXPECT_TRUE(written.isEmpty()) << written.join(u'\n').toStdString();
}

TEST(AboutWindowSession, ReportsAMissingModule)
{
    // A copy of the session program in a folder of its own finds no module beside it.
    QTemporaryDir place;
    ASSERT_TRUE(place.isValid());
    ASSERT_TRUE(QDir(place.path()).mkpath(QStringLiteral("bin/home")));
    const QString copy = place.filePath(QStringLiteral("bin/webview_session"));
    ASSERT_TRUE(QFile::copy(inBin(QStringLiteral("webview_session")), copy));
    const auto [status, output]
        = runSession(copy, QStringLiteral("WithoutTheModule.*"), place.filePath(QStringLiteral("bin/home")));
    EXPECT_EQ(status, 0) << output.toStdString();
    EXPECT_EQ(passedTests(output), 1) << output.toStdString();
}

// Run as root, the engine's sandbox refuses to start. Another user runs the session as the root
// of a user namespace of its own, which is root as far as the program can tell.
TEST(AboutWindowSession, AsRootReportsTheSandboxInsteadOfCrashing)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QStringList asRoot = geteuid() == 0
        ? QStringList()
        : QStringList{QStringLiteral(VOSTREL_UNSHARE), QStringLiteral("--user"), QStringLiteral("--map-root-user")};
    const auto [status, output]
        = runSession(inBin(QStringLiteral("webview_session")), QStringLiteral("AsRoot.*"), home.path(), asRoot);
    EXPECT_EQ(status, 0) << output.toStdString();
    EXPECT_EQ(passedTests(output), 1) << output.toStdString();
}

} // namespace
