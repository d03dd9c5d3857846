// The engine's module, loaded by the web view module (webviewplugin.cpp): makes hardened web views.
#include "hardenedview.h"
#include "webviewmodule.h"

#include <QAccessible>
#include <QObject>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace vostrel {

namespace {

// The engine's sandbox refuses to start for the root user and takes the whole process down with
// it. The program never switches the sandbox off itself, so it says so instead of crashing; only
// the environment (as in the tests) can switch it off.
bool sandboxRefusesToStart()
{
#ifdef Q_OS_UNIX
    return geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")
        && !qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").contains("--no-sandbox");
#else
    return false;
#endif
}

// On Linux the engine keeps a page's content from screen readers unless told otherwise (it costs
// time on every page). Tell it when one is listening as the engine starts: the page is all there
// is to read in a web view. (docs/architecture.md lists every variable the program sets.)
void letScreenReadersReadPages()
{
    if (QAccessible::isActive() && !qEnvironmentVariableIsSet("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"))
        qputenv("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");
}

} // namespace

class WebEnginePlugin final : public QObject, public WebViewModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VOSTREL_WEBVIEW_MODULE_IID)
    Q_INTERFACES(vostrel::WebViewModule)

public:
    WebView *createView(QWidget *parent, QString *error) override
    {
        if (sandboxRefusesToStart()) {
            *error = QStringLiteral("the web view can't run as the root user with its sandbox on; "
                                    "start the guide as an ordinary user");
            return nullptr;
        }
        letScreenReadersReadPages();
        try {
            return new HardenedView(parent);
        } catch (const std::exception &failure) {
            *error = QStringLiteral("cannot create a web view: %1").arg(QString::fromLocal8Bit(failure.what()));
            return nullptr;
        }
    }
};

} // namespace vostrel

#include "engineplugin.moc"
