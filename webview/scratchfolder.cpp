#include "scratchfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <unistd.h>
#endif

Q_LOGGING_CATEGORY(lcScratch, "vostrel.webview.scratch", QtWarningMsg)

namespace vostrel {

namespace {

constexpr auto kPrefix = "vostrel-web-";
constexpr auto kLockName = "vostrel.lock";

QString lockPathIn(const QString &folder)
{
    return folder + QLatin1Char('/') + QLatin1String(kLockName);
}

// Whether a process with this id exists (perhaps one of another user, or one that reuses the
// id of a process of ours that was killed: then its folder stays, untouched, as unprovable).
bool processExists(qint64 pid)
{
#ifdef Q_OS_UNIX
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
#else
    Q_UNUSED(pid);
    return true;
#endif
}

bool ownedByMe(const QFileInfo &entry)
{
#ifdef Q_OS_UNIX
    return entry.ownerId() == ::geteuid();
#else
    Q_UNUSED(entry);
    return true;
#endif
}

// Removes folder if the process that made it has gone. Its lock file, held by that process for
// as long as it ran, is free once it has gone, whatever became of its id since; a folder without
// one was left by a process killed between making it and locking it.
bool removeIfOrphaned(const QString &folder, qint64 pid, bool pidIsMine)
{
    if (QFileInfo::exists(lockPathIn(folder))) {
        QLockFile lock(lockPathIn(folder));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            return false;
    } else if (!pidIsMine && processExists(pid)) {
        return false;
    }
    const bool removed = QDir(folder).removeRecursively();
    qCDebug(lcScratch) << "removed the orphaned" << folder << removed;
    return removed;
}

} // namespace

QString ScratchFolder::baseFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir())
        return QDir::cleanPath(runtime);
    return QDir::tempPath();
}

void ScratchFolder::removeOrphans(const QString &folder)
{
    static const QRegularExpression name(QStringLiteral("^vostrel-web-([1-9][0-9]{0,9})$"));
    const qint64 me = QCoreApplication::applicationPid();
    const QFileInfoList entries
        = QDir(folder).entryInfoList({QLatin1String(kPrefix) + QLatin1Char('*')},
                                     QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden);
    for (const QFileInfo &entry : entries) {
        const QRegularExpressionMatch match = name.match(entry.fileName());
        if (!match.hasMatch() || !ownedByMe(entry))
            continue;
        const qint64 pid = match.captured(1).toLongLong();
        if (pid != me)
            removeIfOrphaned(entry.filePath(), pid, false);
    }
}

ScratchFolder::ScratchFolder()
{
    const QString base = baseFolder();
    removeOrphans(base);
    if (base != QDir::tempPath())
        removeOrphans(QDir::tempPath()); // left by runs that had no runtime folder

    const QString mine
        = base + QLatin1Char('/') + QLatin1String(kPrefix) + QString::number(QCoreApplication::applicationPid());
    // A folder of this name is a killed process's that had the same id as this one.
    if (const QFileInfo old(mine); old.isDir() && !old.isSymLink() && ownedByMe(old))
        removeIfOrphaned(mine, QCoreApplication::applicationPid(), true);
    if (QDir().mkdir(mine, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        auto lock = std::make_unique<QLockFile>(lockPathIn(mine));
        if (lock->tryLock(0)) {
            m_path = mine;
            m_lock = std::move(lock);
            return;
        }
        QDir(mine).removeRecursively();
    }
    // The name is taken (by another user, say): a folder of a random name, which no later run
    // removes for us, but which this process still removes as it ends.
    qCWarning(lcScratch) << "cannot make" << mine << "; using a folder of a random name instead";
    m_fallback = std::make_unique<QTemporaryDir>(base + QLatin1Char('/') + QLatin1String(kPrefix)
                                                 + QString::number(QCoreApplication::applicationPid())
                                                 + QStringLiteral("-XXXXXX"));
    if (m_fallback->isValid())
        m_path = m_fallback->path();
}

ScratchFolder::~ScratchFolder()
{
    if (!m_lock)
        return;
    m_lock.reset(); // removes the lock file; the folder is still this process's while it runs
    QDir(m_path).removeRecursively();
}

QString ScratchFolder::path() const
{
    return m_path;
}

} // namespace vostrel
