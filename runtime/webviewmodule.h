#pragma once

// The contract between the forms runtime and the web view module. The module is a Qt plugin that
// makes web views, with whatever the browser engine behind them needs; the runtime loads it with
// QPluginLoader when the first WebBrowser control is built, so a session that never shows a web
// view never maps the engine. Only this header is shared: the runtime does not link the engine,
// and the module does not link the runtime.

#include "unreachable.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include <QString>
#include <QUrl>
#include <QtPlugin>

class QWidget;

namespace vostrel {

// One web view made by the module. It is a widget owned by the parent it was made for and is
// destroyed with it; nobody deletes it through this interface.
class WebView
{
public:
    virtual QWidget *widget() = 0;

    // Starts loading the page at the address and returns at once. The page's own outcome
    // (an unreachable server, an error page) is the view's business, never the caller's.
    virtual void load(const QUrl &url) = 0;

    // What the view shows when a page's server can't be reached: the page this makes, or, while
    // none is set, the engine's own error page.
    virtual void setUnreachablePage(UnreachablePage page) = 0;

protected:
    ~WebView() = default;
};

class WebViewModule
{
public:
    virtual ~WebViewModule() = default;

    // Builds a web view as a child of the parent, blank until told to load. Returns null and
    // says why in *error when no view can be made.
    virtual WebView *createView(QWidget *parent, QString *error) = 0;
};

} // namespace vostrel

#define VOSTREL_WEBVIEW_MODULE_IID "Vostrel.WebViewModule/2"
Q_DECLARE_INTERFACE(vostrel::WebViewModule, VOSTREL_WEBVIEW_MODULE_IID)

namespace vostrel {

// Loads a web view module, found at a path relative to the program's own folder: the same in the
// build tree and once installed. Qt keeps it loaded for the rest of the process and hands every
// later loader the same module. Returns null and says why in *error when there is none.
inline WebViewModule *loadWebViewModule(const QString &relativePath, QString *error)
{
    const QString path = QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(relativePath));
    QPluginLoader loader(path);
    QObject *instance = loader.instance();
    if (!instance) {
        *error = QStringLiteral("cannot load the web view module %1: %2").arg(path, loader.errorString());
        return nullptr;
    }
    auto *module = qobject_cast<WebViewModule *>(instance);
    if (!module)
        *error = QStringLiteral("%1 is not a web view module").arg(path);
    return module;
}

} // namespace vostrel
