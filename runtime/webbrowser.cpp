#include "webbrowser.h"

#include "webviewmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

#include <stdexcept>

namespace vostrel {

namespace {

// The module is looked for relative to the program's own folder (runtime/CMakeLists.txt says
// where), the same way in the build tree and once installed. Loaded by the first web view, it
// stays loaded for the rest of the process, and Qt hands every later loader the same module.
WebViewModule *webViewModule(QString *error)
{
    const QString path = QDir::cleanPath(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(VOSTREL_WEBVIEW_MODULE)));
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
