// The web view module that the runtime loads: it makes the process ready for the browser engine,
// then loads the engine's own module (engineplugin.cpp) and has it make every view.
#include "webviewmodule.h"

#include <QCoreApplication>
#include <QOpenGLContext>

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
            // The engine's module lies beside this one.
            m_engine = loadWebViewModule(QStringLiteral(VOSTREL_WEBENGINE_MODULE), error);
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
