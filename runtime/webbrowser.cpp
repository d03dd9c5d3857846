#include "webbrowser.h"

#include "form.h"
#include "formregistry.h"

namespace vostrel {

WebBrowser::WebBrowser(Form &form, const ControlSpec &, QWidget *parent)
    : QWidget(parent)
    , m_form(form)
{
    setFocusPolicy(Qt::StrongFocus);
}

void WebBrowser::Navigate(const QString &)
{
    m_form.registry().reportFailure(
        QStringLiteral("%1.%2: no web view is available").arg(m_form.objectName(), objectName()));
}

} // namespace vostrel
