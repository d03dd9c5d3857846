#pragma once

// The web engine's scratch folder. Even off the record the engine makes folders there (when a
// page opens a database, say); they must never go to the user's home, and never outlive the
// process, not even one that was killed.

#include <QLockFile>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace vostrel {

class ScratchFolder final
{
public:
    // Removes the folders of this program's processes that no longer run, then makes
    // vostrel-web-<pid> in baseFolder(), held by a lock file for the life of the process.
    ScratchFolder();
    // Removes the folder.
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    // Where the engine may write; empty if no folder could be made.
    QString path() const;

    // $XDG_RUNTIME_DIR when it is set (per user, cleared at logout), otherwise the temporary folder.
    static QString baseFolder();

    // Removes, in folder, every vostrel-web-<pid> folder of this user whose process no longer
    // runs: its lock is free, or it has none and no process has that id. Nothing else is touched.
    static void removeOrphans(const QString &folder);

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QTemporaryDir> m_fallback; // when the pid's name is taken by someone else
};

} // namespace vostrel
