#pragma once

#include "formspec.h"

#include <QString>
#include <QWidget>

namespace vostrel {

class Form;
class WebView;

// An embedded web view filling its rectangle; blank until told to navigate. The browser engine
// lives in a module of its own, loaded when the first WebBrowser is built.
class WebBrowser final : public QWidget
{
public:
    WebBrowser(Form &form, const ControlSpec &spec, QWidget *parent);

    // Starts loading the page at the address and returns at once; reports nothing back.
    // A failure to load the module or to create the view is a failure of the program, reported
    // to the user.
    void Navigate(const QString &url);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    Form &m_form;
    WebView *m_view = nullptr; // a child widget: destroyed with this control
    QString m_failure;         // why there is no view
};

} // namespace vostrel
