// The web engine's scratch folder: where it goes, that it goes with its process, and that a later
// run removes the folders of killed runs and nothing else. Run with --hold, this program is such
// a run itself: it makes its folder, prints its path and keeps it until its input closes.
#include "scratchfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace {

using vostrel::ScratchFolder;

// Sets the runtime and temporary folders for this process until it goes out of scope.
class Folders
{
public:
    Folders(const QString &runtime, const QString &temp)
        : m_runtime(qgetenv("XDG_RUNTIME_DIR"))
        , m_temp(qgetenv("TMPDIR"))
    {
        if (runtime.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
        qputenv("TMPDIR", temp.toLocal8Bit());
    }
    ~Folders()
    {
        qputenv("XDG_RUNTIME_DIR", m_runtime);
        qputenv("TMPDIR", m_temp);
    }

private:
    QByteArray m_runtime;
    QByteArray m_temp;
};

QString nameOf(qint64 pid)
{
    return QStringLiteral("vostrel-web-%1").arg(pid);
}

// Another run of this program holding its scratch folder in runtime.
class Holder
{
public:
    Holder(const QString &runtime, const QString &temp)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.insert(QStringLiteral("TMPDIR"), temp);
        m_process.setProcessEnvironment(environment);
        m_process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold")});
        m_process.waitForStarted();
        pid = m_process.processId();
        while (!m_process.canReadLine() && m_process.waitForReadyRead(10'000)) { }
        path = QString::fromLocal8Bit(m_process.readLine()).trimmed();
    }
    ~Holder() { end(); }
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    void end()
    {
        m_process.closeWriteChannel();
        m_process.waitForFinished();
    }

    qint64 pid = 0;
    QString path;

private:
    QProcess m_process;
};

qint64 pidOfAProcessThatHasEnded()
{
    QProcess process;
    process.start(QStringLiteral("true"), {});
    process.waitForStarted();
    const qint64 pid = process.processId();
    process.waitForFinished();
    return pid;
}

TEST(ScratchFolder, LivesInTheRuntimeFolderOrElseTheTemporaryFolderAndGoesWithItsProcess)
{
    QTemporaryDir runtime;
    QTemporaryDir temp;
    ASSERT_TRUE(runtime.isValid() && temp.isValid());
    const QString mine = nameOf(QCoreApplication::applicationPid());
    struct Case {
        const char *what;
        QString runtime; // null: not set
        QString expected;
    };
    const Case cases[] = {
        {"a runtime folder", runtime.path(), runtime.filePath(mine)},
        {"none", QString(), temp.filePath(mine)},
        {"one that does not exist", runtime.filePath(QStringLiteral("gone")), temp.filePath(mine)},
    };
    for (const Case &c : cases) {
        const Folders folders(c.runtime, temp.path());
        QString made;
        {
            const ScratchFolder scratch;
            made = scratch.path();
            EXPECT_EQ(made, c.expected) << c.what;
            EXPECT_TRUE(QFileInfo(made).isDir()) << c.what;
            EXPECT_EQ(QFileInfo(made).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0) << c.what;
            QFile engineFile(made + QStringLiteral("/kept by the engine"));
            EXPECT_TRUE(engineFile.open(QIODevice::WriteOnly)) << c.what;
        }
        EXPECT_FALSE(QFileInfo::exists(made)) << c.what;
    }
}

TEST(ScratchFolder, RemovesTheFoldersOfKilledRunsAndNothingElse)
{
    QTemporaryDir runtime;
    QTemporaryDir temp;
    ASSERT_TRUE(runtime.isValid() && temp.isValid());
    const QDir base(runtime.path());

    Holder killed(runtime.path(), temp.path());
    Holder running(runtime.path(), temp.path());
    ASSERT_EQ(killed.path, base.filePath(nameOf(killed.pid)));
    ASSERT_EQ(running.path, base.filePath(nameOf(running.pid)));
    QFile(killed.path + QStringLiteral("/IndexedDB")).open(QIODevice::WriteOnly);
    killed.kill();

    // Killed between making its folder and locking it; and one of a run that had no runtime
    // folder, in the temporary folder.
    const QString unlocked = base.filePath(nameOf(pidOfAProcessThatHasEnded()));
    ASSERT_TRUE(QDir().mkdir(unlocked));
    const QString inTemp = QDir(temp.path()).filePath(nameOf(pidOfAProcessThatHasEnded()));
    ASSERT_TRUE(QDir().mkdir(inTemp));

    // Not provably ours or not orphaned: kept, whatever is inside.
    QTemporaryDir elsewhere;
    const qint64 ended = pidOfAProcessThatHasEnded();
    const QStringList keptFolders = {
        nameOf(1),                            // no lock, and its process runs
        QStringLiteral("vostrel-web-Ab3xYz"), // a random name, as earlier versions made
        QStringLiteral("vostrel-web-0"),
        nameOf(ended) + QStringLiteral("-x"),
        QStringLiteral("other-web-%1").arg(ended),
        QStringLiteral("Vostrel-Web-%1").arg(ended),
    };
    for (const QString &name : keptFolders) {
        ASSERT_TRUE(base.mkdir(name));
        QFile(base.filePath(name) + QStringLiteral("/data")).open(QIODevice::WriteOnly);
    }
    const QString fileNamedLikeOne = base.filePath(nameOf(pidOfAProcessThatHasEnded()));
    QFile(fileNamedLikeOne).open(QIODevice::WriteOnly);
    const QString linkNamedLikeOne = base.filePath(nameOf(pidOfAProcessThatHasEnded()));
    QFile(elsewhere.filePath(QStringLiteral("data"))).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(elsewhere.path(), linkNamedLikeOne));

    {
        const Folders folders(runtime.path(), temp.path());
        const ScratchFolder scratch;
        EXPECT_FALSE(QFileInfo::exists(killed.path));
        EXPECT_FALSE(QFileInfo::exists(unlocked));
        EXPECT_FALSE(QFileInfo::exists(inTemp));
        EXPECT_TRUE(QFileInfo::exists(running.path + QStringLiteral("/vostrel.lock")));
        for (const QString &name : keptFolders)
            EXPECT_TRUE(QFileInfo::exists(base.filePath(name) + QStringLiteral("/data"))) << name.toStdString();
        EXPECT_TRUE(QFileInfo(fileNamedLikeOne).isFile());
        EXPECT_TRUE(QFileInfo(linkNamedLikeOne).isSymLink());
        EXPECT_TRUE(QFileInfo::exists(elsewhere.filePath(QStringLiteral("data"))));
    }
    running.end();
    EXPECT_FALSE(QFileInfo::exists(running.path));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--hold") == 0) {
        QCoreApplication app(argc, argv);
        const ScratchFolder scratch;
        std::printf("%s\n", qPrintable(scratch.path()));
        std::fflush(stdout);
        while (std::getchar() != EOF) { }
        return 0;
    }
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
