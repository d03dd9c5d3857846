// vostrel --export FILE [--page NAME]: the program run as a user runs it, with no display, its
// home and temporary folders empty: it writes the file and nothing else, says nothing when it
// succeeds, and for each way it can fail says one line, leaves no file and keeps an old one whole.
#include "bookcheck.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using namespace vostrel::test;

// Fresh folders for a run: home (the XDG folders too), the temporary folder and the runtime
// folder, each empty, and the folder the book goes in.
class Folders
{
public:
    Folders()
    {
        for (const char *name : {"home", "tmp", "runtime", "out"})
            QDir(m_root.path()).mkdir(QString::fromLatin1(name));
        QFile::setPermissions(path("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString path(const char *name) const { return m_root.filePath(QString::fromLatin1(name)); }
    QString out(const QString &file) const { return QDir(path("out")).filePath(file); }

    // No display, and Qt asked for the X server's platform: an export must not try it.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = noDisplay();
        for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
            environment.insert(QString::fromLatin1(name), path("home"));
        environment.insert(QStringLiteral("TMPDIR"), path("tmp"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("runtime"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return environment;
    }

    // What is left anywhere but in the book's folder.
    QStringList writtenElsewhere() const
    {
        return contentsOf(path("home")) + contentsOf(path("tmp")) + contentsOf(path("runtime"));
    }

private:
    QTemporaryDir m_root;
};

Finished exportBook(const Folders &folders, const QStringList &arguments)
{
    return run(programPath(), arguments, folders.environment());
}

struct Success {
    QStringList options;
    const char *file;
    const char *starts;
};

void PrintTo(const Success &success, std::ostream *out)
{
    *out << success.options.join(u' ').toStdString() << (success.options.isEmpty() ? "" : " ") << success.file;
}

class ExportSucceeds : public ::testing::TestWithParam<Success>
{
};

TEST_P(ExportSucceeds, WritesTheFileAloneAndSaysNothing)
{
    Folders folders;
    const QString file = folders.out(QString::fromUtf8(GetParam().file));
    const Finished exported = exportBook(folders, GetParam().options + QStringList{QStringLiteral("--export"), file});
    EXPECT_EQ(exported.status, 0) << exported.err.toStdString();
    EXPECT_TRUE(exported.out.isEmpty()) << exported.out.toStdString();
    EXPECT_TRUE(exported.err.isEmpty()) << exported.err.toStdString();
    EXPECT_EQ(contentsOf(folders.path("out")), QStringList{file});
    EXPECT_EQ(folders.writtenElsewhere(), QStringList());
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(4).startsWith(GetParam().starts));
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ExportSucceeds,
    ::testing::Values(Success{{}, "guide.epub", "PK"}, Success{{}, "guide.pdf", "%PDF"},
                      Success{{QStringLiteral("--page"), QStringLiteral("weapons")}, "Weapons.PDF", "%PDF"},
                      Success{{QStringLiteral("--page"), QStringLiteral("Cheats")}, "cheats.Epub", "PK"}));

TEST(Export, ReplacesAnExistingFileWithAWholeNewOne)
{
    Folders folders;
    const QString file = folders.out(QStringLiteral("guide.epub"));
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("an old book") > 0);
    old.close();
    ASSERT_EQ(exportBook(folders, {QStringLiteral("--export"), file}).status, 0);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_TRUE(old.readAll().startsWith("PK\x03\x04"));
    EXPECT_EQ(contentsOf(folders.path("out")), QStringList{file});
}

TEST(Export, AnUnknownExtensionEndsWithStatus2NamingTheFormats)
{
    Folders folders;
    for (const char *name : {"guide.txt", "guide", "guide.epub.bak"}) {
        const Finished exported
            = exportBook(folders, {QStringLiteral("--export"), folders.out(QString::fromUtf8(name))});
        EXPECT_EQ(exported.status, 2) << name;
        EXPECT_TRUE(exported.err.contains(".epub") && exported.err.contains(".pdf")) << exported.err.toStdString();
        EXPECT_EQ(contentsOf(folders.path("out")), QStringList()) << name;
    }
}

TEST(Export, HelpNamesTheOptionAndFindDoesNotGoWithIt)
{
    const Finished help = run(programPath(), {QStringLiteral("--help")});
    EXPECT_TRUE(help.out.contains("--export <file>")) << help.out.toStdString();
    EXPECT_EQ(
        run(programPath(),
            {QStringLiteral("--find"), QStringLiteral("bat"), QStringLiteral("--export"), QStringLiteral("guide.pdf")})
            .status,
        2);
}

// A failure: status 1, one line on standard error naming the file and the reason, and no file
// and no temporary file left in the folder.
void expectOneLineAndNothingLeft(const Finished &exported, const QString &file, const QString &reason,
                                 const QString &folder)
{
    EXPECT_EQ(exported.status, 1) << exported.err.toStdString();
    const QString said = QString::fromLocal8Bit(exported.err);
    EXPECT_EQ(said.count(u'\n'), 1) << said.toStdString();
    EXPECT_TRUE(said.contains(file)) << said.toStdString();
    EXPECT_TRUE(said.contains(reason, Qt::CaseInsensitive)) << said.toStdString();
    EXPECT_EQ(contentsOf(folder), QStringList()) << "left behind";
}

TEST(ExportFails, WhereTheFolderDoesNotExist)
{
    Folders folders;
    const QString file = folders.out(QStringLiteral("missing/guide.pdf"));
    expectOneLineAndNothingLeft(exportBook(folders, {QStringLiteral("--export"), file}), file,
                                QStringLiteral("does not exist"), folders.path("out"));
}

TEST(ExportFails, WhereAFileStandsForTheFolder)
{
    Folders folders;
    const QString notAFolder = folders.out(QStringLiteral("notes"));
    QFile notes(notAFolder);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly) && notes.write("notes") > 0);
    notes.close();
    const QString file = notAFolder + QStringLiteral("/guide.epub");
    const Finished exported = exportBook(folders, {QStringLiteral("--export"), file});
    EXPECT_EQ(exported.status, 1);
    const QString said = QString::fromLocal8Bit(exported.err);
    EXPECT_EQ(said.count(u'\n'), 1) << said.toStdString();
    EXPECT_TRUE(said.contains(file) && said.contains(QLatin1String("not a folder"))) << said.toStdString();
    EXPECT_EQ(contentsOf(folders.path("out")), QStringList{notAFolder});
}

// A folder the user may not write in: as root, the program runs as nobody (root may write
// anywhere); as anyone else, the folder is made read-only.
TEST(ExportFails, WithoutPermissionToWriteInTheFolder)
{
    Folders folders;
    const QString folder = folders.out(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString file = folder + QStringLiteral("/guide.pdf");
    Finished exported;
    if (geteuid() == 0) {
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            GTEST_SKIP() << "setpriv is not installed";
        // Nobody may read the program and the folders above the book's, and owns its own runtime
        // folder; the book's folder is root's. The program and its modules are copied beside the
        // folders, as the build folder may lie where nobody may read (root's home).
        const QString root = QFileInfo(folders.path("out")).absolutePath();
        const QString built = QFileInfo(programPath()).absoluteDir().filePath(QStringLiteral(".."));
        const QString copy = QDir(root).filePath(QStringLiteral("program"));
        ASSERT_TRUE(QDir().mkpath(copy + QStringLiteral("/bin")));
        ASSERT_EQ(
            run(QStringLiteral("cp"), {QStringLiteral("-a"), programPath(), copy + QStringLiteral("/bin/")}).status, 0);
        ASSERT_EQ(run(QStringLiteral("cp"), {QStringLiteral("-a"), built + QStringLiteral("/lib"), copy}).status, 0);
        ASSERT_EQ(run(QStringLiteral("chmod"), {QStringLiteral("-R"), QStringLiteral("o+rX"), copy}).status, 0);
        for (const QString &open : {root, folders.path("out"), folder})
            QFile::setPermissions(open, QFile::permissions(open) | QFile::ReadOther | QFile::ExeOther);
        for (const QString &open : {folders.path("home"), folders.path("tmp")})
            QFile::setPermissions(open,
                                  QFile::permissions(open) | QFile::ReadOther | QFile::ExeOther | QFile::WriteOther);
        ASSERT_EQ(run(QStringLiteral("chown"), {QStringLiteral("nobody"), folders.path("runtime")}).status, 0);
        exported = run(setpriv,
                       {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                        QStringLiteral("--clear-groups"), copy + QStringLiteral("/bin/vostrel"),
                        QStringLiteral("--export"), file},
                       folders.environment());
    } else {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        exported = exportBook(folders, {QStringLiteral("--export"), file});
    }
    expectOneLineAndNothingLeft(exported, file, QStringLiteral("permission denied"), folder);
}

// A full disk: a small file system of the test's own, in a mount namespace of its own (root only).
// A book that was there stays whole.
TEST(ExportFails, OnAFullDiskKeepingTheOldFileWhole)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system needs root";
    Folders folders;
    const QString folder = folders.out(QStringLiteral("small"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString file = folder + QStringLiteral("/guide.pdf");
    // Mounts 200 KiB, puts an old book there, exports, then lists what the folder holds and shows
    // the old book, all inside the namespace.
    const QString script = QStringLiteral("mount -t tmpfs -o size=200k tmpfs \"$1\" || exit 99\n"
                                          "printf 'an old book' > \"$2\"\n"
                                          "\"$3\" --export \"$2\"; status=$?\n"
                                          "ls -A \"$1\"; cat \"$2\"; exit $status\n");
    const Finished exported
        = run(QStringLiteral("unshare"),
              {QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"),
               QStringLiteral("sh"), QStringLiteral("-c"), script, QStringLiteral("sh"), folder, file, programPath()},
              folders.environment());
    if (exported.status == 99 || exported.status == -1 || exported.err.startsWith("unshare:"))
        GTEST_SKIP() << "cannot mount a small file system here: " << exported.err.toStdString();
    EXPECT_EQ(exported.status, 1) << exported.err.toStdString();
    const QString said = QString::fromLocal8Bit(exported.err);
    EXPECT_EQ(said.count(u'\n'), 1) << said.toStdString();
    EXPECT_TRUE(said.contains(file) && said.contains(QLatin1String("No space left"))) << said.toStdString();
    EXPECT_EQ(QString::fromLocal8Bit(exported.out), QStringLiteral("guide.pdf\nan old book"))
        << "only the old book, whole";
}

} // namespace
