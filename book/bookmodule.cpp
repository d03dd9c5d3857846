#include "bookmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

#ifndef VOSTREL_BOOK_MODULE
#error "VOSTREL_BOOK_MODULE must name the book's module, relative to the program's folder"
#endif

namespace vostrel::book {

// Looked for relative to the program's own folder, the same way in the build tree and once
// installed, beside the web view module.
BookModule *bookModule(QString *error)
{
    static BookModule *module = nullptr;
    if (module)
        return module;
    const QString path
        = QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(VOSTREL_BOOK_MODULE)));
    QPluginLoader loader(path);
    QObject *instance = loader.instance();
    if (!instance) {
        *error = QStringLiteral("cannot load the book's module %1: %2").arg(path, loader.errorString());
        return nullptr;
    }
    module = qobject_cast<BookModule *>(instance);
    if (!module)
        *error = QStringLiteral("%1 is not the book's module").arg(path);
    return module;
}

} // namespace vostrel::book
