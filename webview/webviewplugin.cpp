// The web view module that the runtime loads: it makes the process ready for the browser engine,
// then loads the engine's own module (engineplugin.cpp) and has it make every view.
#include "webviewmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QOpenGLContext>
#include <QPluginLoader>

// Qt Gui's own hook for the context every OpenGL context of the process shares with; what
// Qt::AA_ShareOpenGLContexts would create when the application starts.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();

namespace vostrel {

namespace {

// The engine draws through OpenGL contexts shared with one global context, and looks for that
// context as soon as its libraries are loaded. Asking Qt for it at start (Qt::AA_ShareOpenGLContexts)
// would bring the OpenGL driver up before the splash, doubling the time to the splash and its
// memory on a real display, for a web view most sessions never open; so it is made here, just
// before the engine's module is loaded.
void shareOpenGLContexts()
{
    if (qt_gl_global_share_context())
        return;
    auto *context = new QOpenGLContext(qApp);
    context->create();
    qt_gl_set_global_share_context(context);
}

// The engine's module lies beside this one, found relative to the program's own folder the same
// way in the build tree and once installed. Qt keeps it loaded for the rest of the process: the
// engine can't be started twice.
WebViewModule *loadEngine(QString *error)
{
    const QString path = QDir::cleanPath(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(VOSTREL_WEBENGINE_MODULE)));
    QPluginLoader loader(path);
    QObject *instance = loader.instance();
    if (!instance) {
        *error = QStringLiteral("cannot load the web engine module %1: %2").arg(path, loader.errorString());
        return nullptr;
    }
    auto *engine = qobject_cast<WebViewModule *>(instance);
    if (!engine)
        *error = QStringLiteral("%1 is not a web view module").arg(path);
    return engine;
}

} // namespace

class WebViewPlugin final : public QObject, public WebViewModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VOSTREL_WEBVIEW_MODULE_IID)
    Q_INTERFACES(vostrel::WebViewModule)

public:
    WebView *createView(QWidget *parent, QString *error) override
    {
        if (!m_engine) {
            shareOpenGLContexts();
            m_engine = loadEngine(error);
            if (!m_engine)
                return nullptr;
        }
        return m_engine->createView(parent, error);
    }

private:
    WebViewModule *m_engine = nullptr; // the engine module's own plugin object, which Qt keeps
};

} // namespace vostrel

#include "webviewplugin.moc"
