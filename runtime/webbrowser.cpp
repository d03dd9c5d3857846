/*
 * Builds a web view control that loads the browser engine module on construction and keeps the
 * module's view sized to fill this widget. When the module or its view cannot be had, the reason
 * is kept in m_failure and only surfaces when Navigate is called, as an exception naming the
 * window, control and reason.
 */
#include "webbrowser.h"

#include "webviewmodule.h"

#include <stdexcept>

namespace vostrel {

WebBrowser::WebBrowser(QWidget *parent, UnreachablePage unreachablePage)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Looked for where runtime/CMakeLists.txt puts it; loaded by the first web view.
    if (WebViewModule *module = loadWebViewModule(QStringLiteral(VOSTREL_WEBVIEW_MODULE), &m_failure)) {
        m_view = module->createView(this, &m_failure);
        if (m_view) {
            m_view->setUnreachablePage(unreachablePage);
            m_view->widget()->setGeometry(rect());
            setFocusProxy(m_view->widget());
        } else if (m_failure.isEmpty()) {
            // A module that returns null without a reason still leaves Navigate something to
            // report.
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
