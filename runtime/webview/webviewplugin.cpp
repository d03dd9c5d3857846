// The module's entry point: makes hardened web views for the runtime.
#include "hardenedview.h"
#include "webviewmodule.h"

#include <QObject>

namespace vostrel {

// The plugin object QPluginLoader instantiates; its metadata IID is the one loadWebViewModule's
// qobject_cast checks against.
class WebViewPlugin final : public QObject, public WebViewModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VOSTREL_WEBVIEW_MODULE_IID)
    Q_INTERFACES(vostrel::WebViewModule)

public:
    WebView *createView(QWidget *parent, QString *error) override
    {
        // A std::exception from building the view becomes the null-and-reason answer the interface
        // asks for, instead of leaving createView.
        try {
            return new HardenedView(parent);
        } catch (const std::exception &failure) {
            *error = QStringLiteral("cannot create a web view: %1").arg(QString::fromLocal8Bit(failure.what()));
            return nullptr;
        }
    }
};

} // namespace vostrel

#include "webviewplugin.moc"
