#include "webbrowser.h"

#include "webviewmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QOpenGLContext>
#include <QPluginLoader>

#include <stdexcept>

// Qt Gui's own hook for the context every OpenGL context of the process shares with; what
// Qt::AA_ShareOpenGLContexts would create when the application starts.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();

#ifndef VOSTREL_WEBVIEW_MODULE
#error "VOSTREL_WEBVIEW_MODULE must name the web view module, relative to the program's folder"
#endif

namespace vostrel {

namespace {

// The module is looked for relative to the program's own folder, the same way in the build
// tree and once installed. It is loaded once and stays loaded for the rest of the process: the
// engine can't be started twice.
WebViewModule *webViewModule(QString *error)
{
    static WebViewModule *module = nullptr;
    if (module)
        return module;
    const QString path = QDir::cleanPath(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(VOSTREL_WEBVIEW_MODULE)));
    // The engine draws through OpenGL contexts shared with one global context. Asking Qt for it
    // at start (Qt::AA_ShareOpenGLContexts) would bring the OpenGL driver up before the splash,
    // doubling the time to the splash and its memory on a real display, for a web view most
    // sessions never open; so it is made here, just before the engine's first use.
    if (!qt_gl_global_share_context()) {
        auto *context = new QOpenGLContext(qApp);
        context->create();
        qt_gl_set_global_share_context(context);
    }
    QPluginLoader loader(path);
    QObject *instance = loader.instance();
    if (!instance) {
        *error = QStringLiteral("cannot load the web view module %1: %2").arg(path, loader.errorString());
        return nullptr;
    }
    module = qobject_cast<WebViewModule *>(instance);
    if (!module)
        *error = QStringLiteral("%1 is not a web view module").arg(path);
    return module;
}

} // namespace

WebBrowser::WebBrowser(QWidget *parent, UnreachablePage unreachablePage)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    if (WebViewModule *module = webViewModule(&m_failure)) {
        m_view = module->createView(this, &m_failure);
        if (m_view) {
            m_view->setUnreachablePage(unreachablePage);
            m_view->widget()->setGeometry(rect());
            setFocusProxy(m_view->widget());
        } else if (m_failure.isEmpty()) {
            m_failure = QStringLiteral("the web view module made no view");
        }
    }
}

void WebBrowser::Navigate(const QString &url)
{
    if (!m_view)
        throw std::runtime_error(QStringLiteral("%1.%2.Navigate failed: %3")
                                     .arg(window()->objectName(), objectName(), m_failure)
                                     .toStdString());
    m_view->load(QUrl(url));
}

void WebBrowser::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_view)
        m_view->widget()->setGeometry(rect());
}

} // namespace vostrel
